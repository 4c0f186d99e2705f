// One shared place where periodic work polls for its turn on the main thread: a task is
// registered under the main-loop pass or the idle pass and called on each such pass; the
// task itself decides whether it is due.
#pragma once

#include <array>
#include <vector>

#include "core/base/ServicesApplication.h"

namespace qv {

struct ITachePlanifieeMin : IInterface {
  QV_INTERFACE("{9B3D5E72-1A8C-4F04-B6D9-2E7C40A15F86}");
  virtual bool Declencher() = 0;
};

struct IServiceTachesPlanifiees : IServiceVexor {
  QV_INTERFACE("{E15A6C38-4B72-4D9E-8F03-7A2B9C6D1E54}");
  virtual void Ajouter(ITachePlanifieeMin* ATache) = 0;
  virtual void Enlever(ITachePlanifieeMin* ATache) = 0;
};

class TServiceTachesPlanifiees : public TAvecInterfaces<TServiceVexorNonReentrant, IServiceTachesPlanifiees> {
public:
  // The service face of both interface branches.
  bool GetActif() override { return TServiceVexorNonReentrant::GetActif(); }
  void SetActif(bool AActif) override { TServiceVexorNonReentrant::SetActif(AActif); }
  bool Entrer() override { return TServiceVexorNonReentrant::Entrer(); }
  void Sortir() override { TServiceVexorNonReentrant::Sortir(); }

  void Ajouter(ITachePlanifieeMin* ATache) override { FTaches.emplace_back(ATache); }
  void Enlever(ITachePlanifieeMin* ATache) override;
  bool Executer() override;

private:
  std::vector<TRef<ITachePlanifieeMin>> FTaches;
};

class TServicesTachesPlanifiees : public TObjet {
public:
  TServicesTachesPlanifiees();
  ~TServicesTachesPlanifiees() override;
  void Ajouter(ITachePlanifieeMin* ATache, TypeDeclenchementServiceVexor ADeclenchement) {
    FServices[ADeclenchement]->Ajouter(ATache);
  }
  void Enlever(ITachePlanifieeMin* ATache, TypeDeclenchementServiceVexor ADeclenchement) {
    FServices[ADeclenchement]->Enlever(ATache);
  }

private:
  std::array<TRef<IServiceTachesPlanifiees>, 2> FServices;
};

class TSingletonTachesPlanifiees : public TClasseFinalisable {
public:
  static void Ajouter(ITachePlanifieeMin* ATache, TypeDeclenchementServiceVexor ADeclenchement);
  static void Enlever(ITachePlanifieeMin* ATache, TypeDeclenchementServiceVexor ADeclenchement);
  static bool EstCree();
  static void Finaliser();
};

}  // namespace qv
