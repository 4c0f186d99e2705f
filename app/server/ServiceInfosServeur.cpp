#include "app/server/ServiceInfosServeur.h"

#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {

void DeconnecterSessionClient(const TypeCoupureInterlocuteur& ACouper, IGestionSessionsUtilisateurs& ASessions, const TGUID& AIdSession,
                              TypeModeDeconnexionApplicatif AMode) {
  const TRef<ISessionUtilisateur> LSession = AIdSession.EstNul() ? nullptr : ASessions.TrouverSession(AIdSession);
  if (!LSession) return;
  if (const TRef<ICallbackRaisonDeconnexion> LCallback = LSession->Extension<ICallbackRaisonDeconnexion>()) {
    try {
      LCallback->SurDeconnexionParLeServeur(AMode);
    } catch (const std::exception&) {
      // A client that cannot be told is cut all the same.
    }
  }
  if (ACouper) ACouper(LSession->IdInterlocuteur(), AMode);
}

TServiceInfosServeur::TServiceInfosServeur(TListeProxiesServicesInvocables* AListeProxies, TRef<IGestionSessionsUtilisateurs> ASessions,
                                           TypeAppelantCourant AAppelant, TypeCoupureInterlocuteur ACouper,
                                           TRef<IInfosGenreBaseInterlocuteurDistant> AInfosGenreBase,
                                           TRef<IConsultationEtatModeExclusif> AEtatModeExclusif)
    : TAvecInterfaces(AListeProxies, std::move(ASessions), std::move(AAppelant)),
      FCouper(std::move(ACouper)),
      FInfosGenreBase(std::move(AInfosGenreBase)),
      FEtatModeExclusif(std::move(AEtatModeExclusif)) {}

void TServiceInfosServeur::DefinirProxies() {
  DeclarerProxy(TRef<IProxyServiceInvocable>(
      Creer<TProxyGeneriqueServiceInvocable>(TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceInfosServeur>(), -1, false)));
}

void TServiceInfosServeur::GetInfosClientsConnectes(TypeFiltresAffSession AFiltres, TSortie<bool>& AServeurModeExclusif,
                                                    TSortie<TAffUtilisateurConnecteDynArray>& ATableau) {
  VerifierDroitAdministrationMetier();
  AServeurModeExclusif.Valeur = FEtatModeExclusif && FEtatModeExclusif->GetModeExclusifServeur();
  const std::vector<TypeAffichageSession> LSessions = Sessions()->SessionsAffichees(AFiltres);
  ATableau.Valeur.assign(LSessions.size(), TypeAffUtilisateurConnecte{});
  for (size_t I = 0; I < LSessions.size(); ++I) {
    const TypeAffichageSession& S = LSessions[I];
    TypeAffUtilisateurConnecte& R = ATableau.Valeur[I];
    R.ConnexionDirecte = S.ConnexionDirecte;
    R.IdentifiantPasserelle = S.IdentifiantPasserelle;
    R.IdSession = S.IdSession;
    R.IdentUtilisateur = S.IdentUtilisateur;
    R.GenreClient = S.GenreApplication;
    R.Statut = S.Statut;
    R.Produit = S.GenreProduit;
    R.Poste = S.NomPoste;
    R.Espace = S.NomEspace;
    R.StrVersion = S.StrVersion;
    R.StrIdentite = S.StrIdentite;
    if (FInfosGenreBase) FInfosGenreBase->GetGenreBaseDemandee(S.IdInterlocuteur, R.GenreBaseDemandee, R.StrBase);
    R.GenreUtilisateur = S.GetGenreIndividuGUC;
    R.HeureConnexion = S.HeureCreation;
    if (FEtatModeExclusif) {
      R.ModeExclusif = FEtatModeExclusif->GetModeExclusifClients(S.IdSession);
      R.ModeExclusifVerrouille = FEtatModeExclusif->GetVerrouModeExclusifClients(S.IdSession);
    }
  }
}

void TServiceInfosServeur::DeconnecterClientConnecte(const TGUID& AIdSessionUtilisateur, TypeModeDeconnexionApplicatif AMode) {
  VerifierDroitAdministrationMetier();
  DeconnecterSessionClient(FCouper, *Sessions(), AIdSessionUtilisateur, AMode);
}

void TServiceInfosServeur::DemanderInfosClients(const TypeSessionsClients& AClientsSuspects) {
  VerifierDroitAdministrationMetier();
  // Before any notifier is set there is nobody to ask: the call is ignored.
  if (FNotifInfosClients) FNotifInfosClients->DemandeInfosClients(AClientsSuspects);
}

void TServiceInfosServeur::NombreClientsConnectes(TSortie<int32_t>& ANbClients, TSortie<int32_t>& ANbRelais) {
  ANbClients.Valeur = 0;
  ANbRelais.Valeur = 0;
}

void TServiceInfosServeur::GetModeExclusifServeur(TSortie<bool>& AServeurModeExclusif) {
  AServeurModeExclusif.Valeur = TSingletonDictionnaireExtensions::GetDictionnaireExtensions().Get<IConsultationEtatModeExclusif>()->GetModeExclusifServeur();
}

}  // namespace qv
