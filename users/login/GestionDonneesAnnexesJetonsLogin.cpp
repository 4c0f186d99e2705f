#include "users/login/GestionDonneesAnnexesJetonsLogin.h"

#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "model/records/SerialisateurArticle.h"

namespace qv {

QV_DECLARER_CLASSES_SERIALISABLES(TGestionDonneesAnnexesJetonsLogin);

namespace {

bool SansJeton(uint32_t AAutorisations) {
  return (AAutorisations & KAutorisationSansJeton) != 0 ||
         ((AAutorisations & KAutorisationNotification) != 0 && (AAutorisations & KAutorisationNotificationControlee) == 0);
}

[[noreturn]] void RefuserNonAuthentifie() { throw Exception(KMessageAccesInterditNonAuthentifies); }

}  // namespace

void TGestionDonneesAnnexesJetonsLogin::EcrireDonneesAnnexes(IFormatter& F, uint32_t AAutorisations) {
  if (SansJeton(AAutorisations)) return;
  TGUID LJeton;
  if (FMemorisationJeton)
    LJeton = FMemorisationJeton->GetJeton();
  else if (FGestionSessions)
    LJeton = FGestionSessions->ContexteSessionCourante().IdSession;
  if (LJeton.EstNul()) RefuserNonAuthentifie();
  F.EcrireGuid(LJeton);
}

TRef<ITransactionBackendServices> TGestionDonneesAnnexesJetonsLogin::LireDonneesAnnexes(IFormatter& F, uint32_t AAutorisations) {
  if (SansJeton(AAutorisations)) return nullptr;
  // A short or missing token refuses the call as an empty one would.
  TGUID LJeton;
  try {
    LJeton = F.LireGuid();
  } catch (const std::exception&) {
    RefuserNonAuthentifie();
  }
  if (LJeton.EstNul()) RefuserNonAuthentifie();
  return TRef<ITransactionBackendServices>(Creer<TTransactionBackendServicesJetonLogin>(
      this, LJeton, FControleAuthentification && (AAutorisations & KAutorisationSansControleSecurisationCompte) == 0));
}

void TGestionDonneesAnnexesJetonsLogin::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) {
  FControleAuthentification = false;
  FGestionSessions = nullptr;
  TRef<IInterface> L;
  if (const TRef<IContexteSerialisation> C = F.GetContexte()) C->TryGetInterfaceContexte("MemorisationJetonLogin", L);
  FMemorisationJeton = Interroger<IMemorisationJetonLogin>(L);
  if (!FMemorisationJeton) TSingletonDictionnaireExtensions::TryGet(FMemorisationJeton);
}

// ---- One call

TTransactionBackendServicesJetonLogin::TTransactionBackendServicesJetonLogin(TGestionDonneesAnnexesJetonsLogin* AGestion,
                                                                             const TGUID& AJeton, bool AControleAuthentification)
    : TAvecInterfaces(true),
      FGestion(AGestion),
      FGestionObjet(AGestion),
      FJeton(AJeton),
      FControleAuthentification(AControleAuthentification) {}

void TTransactionBackendServicesJetonLogin::Debuter(IJournalInvocationsServices* AJournal) {
  if (IMemorisationJetonLogin* M = FGestionObjet->MemorisationJeton()) {
    FJetonPrecedent = M->GetJeton();
    M->MemoriserJeton(FJeton);
    FDebutee = true;
    return;
  }
  IGestionSessionsUtilisateurs* G = FGestionObjet->GestionSessions();
  if (!G) RefuserNonAuthentifie();
  FContexte = G->ContexteSessionCourante();
  TRef<ISessionUtilisateur> LSession;
  try {
    LSession = G->ActiverSession(FJeton, true);
    if (FControleAuthentification) {
      const TRef<IGestionSecurisationCompteServeur> S = LSession->Extension<IGestionSecurisationCompteServeur>();
      if (S && !S->GetSecurisationValidee()) RefuserNonAuthentifie();
    }
  } catch (...) {
    G->RestaurerContexteSession(FContexte);
    throw;
  }
  FDebutee = true;
  if (AJournal) {
    TQui* Q = LSession->Qui();
    AJournal->JournaliserInformation("Invocation de service pour " + (Q ? Q->Nom(static_cast<TypeModeNomEtPrenom>(5)) : std::string()));
  }
}

void TTransactionBackendServicesJetonLogin::Terminer(bool) {
  if (!FDebutee) return;
  FDebutee = false;
  if (IMemorisationJetonLogin* M = FGestionObjet->MemorisationJeton()) {
    M->MemoriserJeton(FJetonPrecedent);
    return;
  }
  if (IGestionSessionsUtilisateurs* G = FGestionObjet->GestionSessions()) G->RestaurerContexteSession(FContexte);
}

// ---- Composed managers

TRef<IGestionDonneesAnnexes> CreerGestionDonneesAnnexesServeur(TRef<IGestionSessionsUtilisateurs> AGestionSessions) {
  return TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesComposee>(TypeGestionsDonneesAnnexes{
      TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesPreferencesLinguistiques>()),
      TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesJetonsLogin>(std::move(AGestionSessions), true))}));
}

TRef<IGestionDonneesAnnexes> CreerGestionDonneesAnnexesBase(TRef<IBaseDonneesAnnexes> AZurUriz, bool AAvecSessionCourante) {
  const TRef<IGestionSessionsUtilisateurs> LSessions = GestionSessionsUtilisateursApplication();
  const TRef<ISessionCourante> LSessionCourante = AAvecSessionCourante ? Interroger<ISessionCourante>(LSessions) : nullptr;
  return TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesComposee>(TypeGestionsDonneesAnnexes{
      TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesPreferencesLinguistiques>()),
      TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesJetonsLogin>(LSessions, false)),
      TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesZurUriz>(std::move(AZurUriz), LSessionCourante))}));
}

void DeclarerMetaInfoClassesDonneesAnnexes() {
  TSerialisateurArticle::DeclarerMetaInfoClasse();
  TSerialisateurNumeroArticle::DeclarerMetaInfoClasse();
  TSerialisateurNumeroEtGenreArticle::DeclarerMetaInfoClasse();
  TGestionDonneesAnnexesComposee::DeclarerMetaInfoClasse();
  TGestionDonneesAnnexesPreferencesLinguistiques::DeclarerMetaInfoClasse();
  TGestionDonneesAnnexesJetonsLogin::DeclarerMetaInfoClasse();
  TGestionDonneesAnnexesZurUriz::DeclarerMetaInfoClasse();
}

}  // namespace qv
