// While a published base is in exclusive mode, the parameter sets that may not change then
// carry one more hook that refuses a change when the exclusive-mode state says so; leaving
// exclusive mode takes it off by its name.
#pragma once

#include <functional>
#include <string>

#include "model/records/BaseXi.h"

namespace qv {

inline const std::string KNomRefusModificationEnModeExclusif = "RefusModificationParametreBaseEnME";

class THookRefusModificationEnModeExclusif : public TAvecInterfaces<TObjetInterfacable, IHookModificationParametresBase> {
public:
  // ARefuser: whether the exclusive-mode state refuses the change now.
  THookRefusModificationEnModeExclusif(std::string ANomClasse, std::function<bool()> ARefuser)
      : TAvecInterfaces(true), FNomClasse(std::move(ANomClasse)), FRefuser(std::move(ARefuser)) {}
  std::string Nom() override { return KNomRefusModificationEnModeExclusif; }
  // Raises "Modification impossible en mode exclusif (<set class>)".
  void AvantModification() override;

private:
  std::string FNomClasse;
  std::function<bool()> FRefuser;
};

// On every set of the base that may not change in exclusive mode (a hook of that name is replaced).
void PoserRefusModificationEnModeExclusif(TBaseXi& ABase, const std::function<bool()>& ARefuser);
void RetirerRefusModificationEnModeExclusif(TBaseXi& ABase);

}  // namespace qv
