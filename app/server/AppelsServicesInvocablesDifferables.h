// Operations of the invocable services that must not change the published base while a
// client holds the server-wide exclusive mode: each is a call object handed to the base's
// manager, which runs it at once outside exclusive mode and otherwise keeps it, with the
// session that made it, until the mode ends, when the kept calls run in arrival order.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "app/server/GestionEtatModeExclusif.h"
#include "users/login/BaseXiAvecSession.h"
#include "core/base/AdminJournalEvenement.h"
#include "model/records/BaseXi.h"

namespace qv {

struct IAppelServiceInvocableDifferable : IInterface {
  QV_INTERFACE("{5A78EAC3-AFD4-421F-AF20-7F38614F6E68}");
  // Runs the call; a failure goes to the journal, not to the caller.
  virtual void Executer(IAdminJournalEvenement* AJournal) = 0;
  virtual void ExecuterAppel() = 0;
  virtual std::string NomOperation() = 0;
  virtual void SetSession(TRef<ISessionUtilisateur> ASession) = 0;
  virtual TRef<ISessionUtilisateur> GetSession() = 0;
};

// A concrete call stores its arguments when made and does its work in ExecuterAppel.
class TAppelServiceInvocableDifferable : public TAvecInterfaces<TObjetInterfacable, IAppelServiceInvocableDifferable> {
public:
  TAppelServiceInvocableDifferable() : TAvecInterfaces(true) {}
  void Executer(IAdminJournalEvenement* AJournal) override;
  std::string NomOperation() override { return ClassName(); }
  void SetSession(TRef<ISessionUtilisateur> ASession) override { FSession = std::move(ASession); }
  TRef<ISessionUtilisateur> GetSession() override { return FSession; }

protected:
  virtual void SurErreur(const std::exception& /*E*/) {}

private:
  TRef<ISessionUtilisateur> FSession;
};

class TGestionnaireAppelsServicesInvocablesDifferables : public TObjet {
public:
  // Registers itself among the base's objects by class (the base then owns it).
  TGestionnaireAppelsServicesInvocablesDifferables(TBaseXi& ABaseXi, TGestionnaireInvocateursMultiples& AGestionnaireEvenements,
                                                   TRef<IAdminJournalEvenement> AJournalEvenement,
                                                   TRef<IGestionSessionsUtilisateurs> AGestionSessionsUtilisateurs);
  ~TGestionnaireAppelsServicesInvocablesDifferables() override;

  // True when the call ran now, False when it was kept.
  bool Traiter(TRef<IAppelServiceInvocableDifferable> AAppel);
  bool EnModeExclusif() const { return FEnModeExclusif; }
  size_t NombreAppelsDifferes() const { return FAppelsDifferes.size(); }

  // The manager the base holds, nil when it has none.
  static TGestionnaireAppelsServicesInvocablesDifferables* DeBase(TBaseXi& ABaseXi);

private:
  void SurChangementModeExclusif(bool AModeExclusif, TypeGenreApplicationVexor AGenre, bool, TypeActionExclusive, const TGUID&, uint32_t);
  TEvenementChangementModeExclusif Gestionnaire();

  TBaseXi& FBaseXi;
  TGestionnaireInvocateursMultiples& FGestionnaireEvenements;
  TRef<IAdminJournalEvenement> FJournalEvenement;
  TRef<IGestionSessionsUtilisateurs> FGestionSessionsUtilisateurs;
  bool FEnModeExclusif = false;
  std::vector<TRef<IAppelServiceInvocableDifferable>> FAppelsDifferes;
};

}  // namespace qv
