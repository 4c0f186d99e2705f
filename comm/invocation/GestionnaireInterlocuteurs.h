// The interlocutors a process publishes, each under the functionality bits of its Fonctions,
// so that components ask for "the interlocutor that offers X" rather than hold one; and the
// provider that looks one up, among the published ones or those reachable through one.
#pragma once

#include <cstdint>

#include "comm/invocation/Interlocuteur.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

// Functionalities of the data server's interlocutors.
inline constexpr int32_t KFonctionsInterlocuteurReseau = 0x800002;
inline constexpr int32_t KFonctionsInterlocuteurBase = 0x1000;
inline constexpr int32_t KFonctionsInterlocuteurUtilisateurs = 0x2000;
// What the system's providers search through.
inline constexpr int32_t KFonctionsViaFournisseur = 4;

struct IGestionnaireInterlocuteurs : IInterface {
  QV_INTERFACE("{6AAF7AC2-78F7-4884-A0F7-A18F86661A73}");
  // Refuses an interlocutor that shares a bit with one already published.
  virtual void Publier(TRef<IInterlocuteur> AInterlocuteur) = 0;
  // The first published, in publication order, sharing a bit with AFonctions; nil when none.
  virtual TRef<IInterlocuteur> InterlocuteurPublie(int32_t AFonctions) = 0;
  // Disconnects and forgets every published interlocutor.
  virtual void Vider() = 0;
};

struct IFournisseurInterlocuteur : IInterface {
  QV_INTERFACE("{DDE5A166-768B-4C8D-BD32-E1C247D9630F}");
  virtual TRef<IInterlocuteur> GetInterlocuteurObligatoire(int32_t AFonctions) = 0;
  virtual TRef<IInterlocuteur> GetInterlocuteur(int32_t AFonctions) = 0;
};

class TGestionnaireInterlocuteurs : public TAvecInterfaces<TObjetInterfacable, IGestionnaireInterlocuteurs> {
public:
  TGestionnaireInterlocuteurs() : TAvecInterfaces(true) {}
  ~TGestionnaireInterlocuteurs() override;
  void Publier(TRef<IInterlocuteur> AInterlocuteur) override;
  TRef<IInterlocuteur> InterlocuteurPublie(int32_t AFonctions) override;
  void Vider() override;

private:
  TypeInterlocuteurs FInterlocuteurs;
};

// Through the manager of the process's registry of extensions; nil without a manager.
TRef<IInterlocuteur> InterlocuteurPublic(int32_t AFonctions);
// Raises KMessageInterlocuteurNonTrouve instead of answering nil.
TRef<IInterlocuteur> InterlocuteurPublicObligatoire(int32_t AFonctions);
// The published one, else the first reachable from the one published for AFonctionsVia.
TRef<IInterlocuteur> InterlocuteurPublicOuAccessible(int32_t AFonctions, int32_t AFonctionsVia);
TRef<IInterlocuteur> InterlocuteurPublicOuAccessibleObligatoire(int32_t AFonctions, int32_t AFonctionsVia);

class TFournisseurInterlocuteurPublic : public TAvecInterfaces<TObjetInterfacable, IFournisseurInterlocuteur> {
public:
  explicit TFournisseurInterlocuteurPublic(int32_t AFonctionsVia) : TAvecInterfaces(true), AFonctionsVia(AFonctionsVia) {}
  TRef<IInterlocuteur> GetInterlocuteurObligatoire(int32_t AFonctions) override {
    return InterlocuteurPublicOuAccessibleObligatoire(AFonctions, AFonctionsVia);
  }
  TRef<IInterlocuteur> GetInterlocuteur(int32_t AFonctions) override { return InterlocuteurPublicOuAccessible(AFonctions, AFonctionsVia); }

private:
  int32_t AFonctionsVia;
};

}  // namespace qv
