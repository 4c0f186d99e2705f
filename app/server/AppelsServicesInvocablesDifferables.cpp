#include "app/server/AppelsServicesInvocablesDifferables.h"

#include "core/base/Formater.h"

namespace qv {

void TAppelServiceInvocableDifferable::Executer(IAdminJournalEvenement* AJournal) {
  try {
    ExecuterAppel();
  } catch (const std::exception& E) {
    if (AJournal)
      AJournal->AjouterEvenement({"TRACE"}, 2, Formater("Échec de l'opération %s : erreur : \"%s\"", {NomOperation(), std::string(E.what())}));
    SurErreur(E);
  }
}

TGestionnaireAppelsServicesInvocablesDifferables::TGestionnaireAppelsServicesInvocablesDifferables(
    TBaseXi& ABaseXi, TGestionnaireInvocateursMultiples& AGestionnaireEvenements, TRef<IAdminJournalEvenement> AJournalEvenement,
    TRef<IGestionSessionsUtilisateurs> AGestionSessionsUtilisateurs)
    : FBaseXi(ABaseXi),
      FGestionnaireEvenements(AGestionnaireEvenements),
      FJournalEvenement(std::move(AJournalEvenement)),
      FGestionSessionsUtilisateurs(std::move(AGestionSessionsUtilisateurs)) {
  FBaseXi.ObjetsParClasse().EnregistrerObjet(typeid(TGestionnaireAppelsServicesInvocablesDifferables), this, true);
  FGestionnaireEvenements.GetInvocateur<TEvenementChangementModeExclusif>()->Abonner(Gestionnaire());
}

TGestionnaireAppelsServicesInvocablesDifferables::~TGestionnaireAppelsServicesInvocablesDifferables() {
  FGestionnaireEvenements.GetInvocateur<TEvenementChangementModeExclusif>()->Desabonner(Gestionnaire());
  // Calls still kept would be lost without a word: each one is journalled.
  if (FJournalEvenement)
    for (const auto& A : FAppelsDifferes)
      FJournalEvenement->AjouterEvenement({"TRACE"}, 2, Formater("Opération différée abandonnée à l'arrêt : %s", {A->NomOperation()}));
}

TEvenementChangementModeExclusif TGestionnaireAppelsServicesInvocablesDifferables::Gestionnaire() {
  return TEvenementChangementModeExclusif{
      TEvenementChangementModeExclusif::De<&TGestionnaireAppelsServicesInvocablesDifferables::SurChangementModeExclusif>(this)};
}

TGestionnaireAppelsServicesInvocablesDifferables* TGestionnaireAppelsServicesInvocablesDifferables::DeBase(TBaseXi& ABaseXi) {
  TObjet* L = nullptr;
  return ABaseXi.ObjetsParClasse().TryGet_(typeid(TGestionnaireAppelsServicesInvocablesDifferables), L)
             ? static_cast<TGestionnaireAppelsServicesInvocablesDifferables*>(L)
             : nullptr;
}

bool TGestionnaireAppelsServicesInvocablesDifferables::Traiter(TRef<IAppelServiceInvocableDifferable> AAppel) {
  if (FEnModeExclusif) {
    AAppel->SetSession(FGestionSessionsUtilisateurs ? FGestionSessionsUtilisateurs->AccesseurSessionCourante()->SessionCourante() : nullptr);
    FAppelsDifferes.push_back(std::move(AAppel));
    return false;
  }
  AAppel->Executer(FJournalEvenement.Get());
  return true;
}

void TGestionnaireAppelsServicesInvocablesDifferables::SurChangementModeExclusif(bool AModeExclusif, TypeGenreApplicationVexor AGenre,
                                                                                 bool, TypeActionExclusive, const TGUID&, uint32_t) {
  if (AGenre != DIZ_ServeurDonnees) return;
  FEnModeExclusif = AModeExclusif;
  if (AModeExclusif) return;
  const std::vector<TRef<IAppelServiceInvocableDifferable>> LAppels = std::move(FAppelsDifferes);
  FAppelsDifferes.clear();
  for (const auto& A : LAppels) {
    const TRef<ISessionUtilisateur> LSession = A->GetSession();
    if (LSession && FGestionSessionsUtilisateurs) {
      // The caller's session, when it is still open, is current for the replay.
      TContexteSessionRestaure LContexte(*FGestionSessionsUtilisateurs);
      if (const TGUID LId = IdSessionOuvert(*LSession); !LId.EstNul()) FGestionSessionsUtilisateurs->ActiverSession(LId, false);
      A->Executer(FJournalEvenement.Get());
    } else {
      A->Executer(FJournalEvenement.Get());
    }
  }
}

}  // namespace qv
