// The client's login exchange and the handling of the server's disconnection notices.
#include "comm/reseau/GestionnaireLoginClientVexor.h"

#include "core/crypto/ChiffreurDefiLogin.h"

namespace qv {

namespace {

// A scrambled value that holds no text.
bool EstVide(const TypeMotDePasseChiffre& AValeur) {
  if (AValeur.FValeurChiffree.empty()) return true;
  const TTexteSecret L(AValeur.EnClair());
  return L.Texte().empty();
}

void Effacer(TypeOctets& AOctets) {
  EffacerMemoire(AOctets.data(), AOctets.size());
  AOctets.clear();
}

}  // namespace

// ---- Disconnections decided by the server

TGestionDeconnexionApplicatif::TGestionDeconnexionApplicatif(TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                                                             TVxClient* AClient, THook AHook)
    : TAvecInterfaces(true), FGestionnaireEvenements(AGestionnaireEvenements), FClient(AClient), FHook(std::move(AHook)) {}

void TGestionDeconnexionApplicatif::TraiterDeconnexionApplicative(TypeModeDeconnexionApplicatif AMode, int64_t ADelai,
                                                                  bool ADesactiverClient) {
  if (ADesactiverClient && FClient) FClient->Desactiver(TypeContexteDesactivation::Create(MDA_Aucun, false), true);
  if (FHook) FHook(0, FClient ? FClient->GetIdentConnexionDirecte() : 0, AMode, ADelai);
  FGestionnaireEvenements->Invocateur<TEvenementDeconnexionApplicatif>()(AMode, ADelai);
  FGestionnaireEvenements->Invocateur<TEvenementDeconnexionApplicatifBasNiveau>()(
      FClient ? FClient->GetInfoConnexionDepuisIdent(0) : std::string(), AMode, ADelai);
}

void TGestionDeconnexionApplicatif::SurDeconnexionImminente(TypeModeDeconnexionApplicatif aMode) {
  if (FHook) FHook(0, 0, aMode, 0);
  FGestionnaireEvenements->Invocateur<TEvenementDeconnexionApplicatif>()(aMode, 0);
  FGestionnaireEvenements->Invocateur<TEvenementDeconnexionApplicatifBasNiveau>()(std::string(), aMode, 0);
}

void TGestionDeconnexionApplicatif::SurDeconnecteClient(int32_t aIdentConnexion, int32_t, TypeModeDeconnexionApplicatif aMode,
                                                        int64_t ADelaiAvantReconnexionMs) {
  if (!FClient || aIdentConnexion != FClient->GetIdentConnexionDirecte()) return;
  TraiterDeconnexionApplicative(aMode, ADelaiAvantReconnexionMs, true);
}

// ---- The login manager

TGestionnaireLoginClientBase::TGestionnaireLoginClientBase(TypeCollaborateursLoginClient ACollaborateurs)
    : TAvecInterfaces(true), C(std::move(ACollaborateurs)) {
  if (C.GestionnaireSessions) FSourceSession = C.GestionnaireSessions->GetSourceSessionCourante();
}

TGestionnaireLoginClientBase::~TGestionnaireLoginClientBase() {
  FGestionnaireEvenements = nullptr;
  FDernierInfosLogin = nullptr;
}

TypeResultatReponseLogin TGestionnaireLoginClientBase::Loguer(TRef<IInfosLoginVexor> AInfosLogin, bool ARelogin) {
  FDernierInfosLogin = AInfosLogin;
  TypeStatutConnexion LStatutObtenu = TypeStatutConnexion::NonAutorise;
  bool LRetrograde = false;
  const TypeResultatReponseLogin LResultat = Echanger(*AInfosLogin, ARelogin, LStatutObtenu, LRetrograde);
  if (FGestionnaireEvenements)
    FGestionnaireEvenements->Invocateur<TEvenementReponseLoginClient>()(AInfosLogin->GetGenreUtilisateur(), AInfosLogin->GetIdentUtilisateur(),
                                                                          ARelogin, AInfosLogin->GetStatutDemande(), LStatutObtenu,
                                                                          LRetrograde, LResultat, std::string());
  return LResultat;
}

TypeResultatReponseLogin TGestionnaireLoginClientBase::Echanger(IInfosLoginVexor& AInfos, bool ARelogin, TypeStatutConnexion& AStatutObtenu,
                                                                bool& ARetrograde) {
  const TypeLoginChiffre LLogin = AInfos.GetLogin();
  // Both challenge ciphers go when the exchange ends, whatever its outcome.
  const std::unique_ptr<TChiffreurDefiLoginVexor> LChiffreurLogin = TChiffreurDefiLoginVexor::CreateAvecLogin(LLogin);
  const TRef<IInterlocuteur> LInterlocuteur = C.FournisseurInterlocuteurs->GetInterlocuteurObligatoire(KFonctionsInterlocuteurLogin);
  const TRef<IServiceLoginVexor> LService = GetServiceLogin(LInterlocuteur.Get());

  TypeOctets LDonneesOpaques = LService->InitialiserLogin(
      C.InformationApplication->GetGenre(), C.InformationApplication->GetProduit(), AInfos.GetModeLogin(), AInfos.GetMethodeLogin(),
      AInfos.GetGUIDService(), AInfos.GetGenreBaseDemandee(), AInfos.GetIdentifiantBase(),
      C.FournisseurIdentServeur ? C.FournisseurIdentServeur->GetIdentServeurDonnees() : 0);
  if (LDonneesOpaques.empty()) throw Exception(KMessageLoginTemporairementInterdit);

  const TypeReponseIdentificationUtilisateurLoginVexor LIdentification =
      LService->IdentifierUtilisateur(LDonneesOpaques, LChiffreurLogin->Chiffrer(LDonneesOpaques));

  TypeMotDePasseChiffre LEmpreinte = AInfos.GetEmpreinte();
  if (EstVide(LEmpreinte))
    LEmpreinte = CalculerEmpreinteMotDePasse(AInfos.GetMotDePasse(), TypeMotDePasseChiffre::Create(LIdentification.AleaPourEmpreinteMotDePasse),
                                             LIdentification.ModeComparaisonMotDePasse != 0);
  const std::unique_ptr<TChiffreurDefiLoginVexor> LChiffreurEmpreinte =
      TChiffreurDefiLoginVexor::CreateAvecLoginEtEmpreinte(LLogin, LIdentification.ModeComparaisonLogin, LEmpreinte);
  const TypeOctets LReponse = LService->AuthentifierUtilisateur(LDonneesOpaques, LChiffreurEmpreinte->Chiffrer(LDonneesOpaques));

  TypeResultatReponseLogin LResultat = RRL_MotDePasseIncorrect;
  TypeOctets LClair;
  TypeReponseAuthentificationUtilisateur LAuthentification;
  if (!LReponse.empty() && LChiffreurEmpreinte->TryDechiffrer(LReponse, LClair) &&
      TypeReponseAuthentificationUtilisateur::TryLire(LClair, LAuthentification)) {
    Effacer(LClair);
    LResultat = RRL_LoginOk;
    AInfos.SetUtilisateur(LAuthentification.GenreUtilisateur, LAuthentification.IdentUtilisateur);
    try {
      DefinirCleCanalServeur(LInterlocuteur.Get(), LAuthentification.SecretChiffrement);
    } catch (...) {
      LAuthentification.Effacer();
      throw;
    }
    LAuthentification.Effacer();
  }
  Effacer(LClair);
  if (LResultat != RRL_LoginOk) return LResultat;

  TSortie<TypeStatutConnexion> LStatutObtenu;
  TSortie<bool> LRetrograde;
  TSortie<TGUID> LJetonObtenu;
  TSortie<TypeInfosIHMSecurisationCompte> LInfosSecurisation;
  const TGUID LJetonRelogin = ARelogin ? AInfos.GetJetonRelogin() : TGUID{};
  LResultat = LService->SeLoguer(AInfos.GetStatutDemande(), AInfos.GetDemandeJeton(), LJetonRelogin,
                                 FIdentifiantsSourceConnexion.FIdentifiantSysteme, FIdentifiantsSourceConnexion.FAnciensIdentifiantsSysteme,
                                 FIdentifiantsSourceConnexion.FJetonReconnexionDoubleAuth, LDonneesOpaques, LStatutObtenu, LRetrograde,
                                 LJetonObtenu, LInfosSecurisation);
  AStatutObtenu = LStatutObtenu.Valeur;
  ARetrograde = LRetrograde.Valeur;
  if (LResultat != RRL_LoginOk) return LResultat;
  if (C.MemoireJeton) C.MemoireJeton->Memoriser(LJetonObtenu.Valeur, true);
  FIdentifiantsSourceConnexion.AffecterJetonReconnexionDoubleAuth(LInfosSecurisation.Valeur.Infos.FJetonReconnexionDoubleAuth);
  if (!ARelogin) AInfos.SetJetonObtenu(LJetonObtenu.Valeur);

  const bool LSecurisationDemandee = LInfosSecurisation.Valeur.Infos.AuMoinsUneActionEstNecessaire();
  if (C.SecurisationCompte && LSecurisationDemandee) {
    LInfosSecurisation.Valeur.Infos.AffecterValeursSystemes(FIdentifiantsSourceConnexion.FGenreSourceConnexion,
                                                            FIdentifiantsSourceConnexion.FIdentifiantSysteme,
                                                            FIdentifiantsSourceConnexion.FLibelleSysteme);
    LResultat = C.SecurisationCompte->Executer(LInfosSecurisation.Valeur);
    if (LResultat != RRL_LoginOk) {
      AbandonnerLogin(LJetonObtenu.Valeur);
      return LResultat;
    }
  }

  ChargerBaseUtilisateurs(LInterlocuteur.Get());
  if (AInfos.GetGenreUtilisateur() == 0 && LSecurisationDemandee) {
    TypeMotDePasseChiffre LEmpreinteBase;
    if (C.GestionBaseUtilisateurs->TryLireEmpreinteUtilisateur(AInfos.GetIdentUtilisateur(), LEmpreinteBase)) AInfos.SetEmpreinte(LEmpreinteBase);
  }
  CreerSession(ARelogin, LJetonObtenu.Valeur, AInfos.GetStatutDemande(), AStatutObtenu, AInfos.GetGenreUtilisateur(),
               AInfos.GetIdentUtilisateur(), LInterlocuteur.Get());
  return LResultat;
}

void TGestionnaireLoginClientBase::ChargerBaseUtilisateurs(IInterlocuteur* AInterlocuteurLogin) {
  if (!C.GestionBaseUtilisateurs) throw Exception("Gestionnaire de la base des utilisateurs absent !!!");
  C.GestionBaseUtilisateurs->Reinitialiser();
  const TRef<IInterlocuteur> LCible = TrouverInterlocuteurConnecteObligatoire(AInterlocuteurLogin, KFonctionsInterlocuteurBaseUtilisateurs);
  TRef<IInterface> LService = AInterlocuteurLogin->GetListeProxies().GetServiceDeGuid(IServiceRecupBaseUtilisateurs::IID);
  const TRef<ICallbackFinFabricationFlux> LCallback =
      InterfaceDe<ICallbackFinFabricationFlux>(Creer<TCallbackFinFabricationFluxZurUriz>(LCible));
  const TypeOctets LFlux =
      static_cast<IServiceRecupBaseUtilisateurs*>(LService.Get())->RecupererBaseUtilisateurs(LCible->GetIdentifiant(), LCallback);
  C.GestionBaseUtilisateurs->Charger(LFlux);
}

void TGestionnaireLoginClientBase::CreerSession(bool ARelogin, const TGUID& AJeton, TypeStatutConnexion AStatutDemande,
                                                TypeStatutConnexion AStatutObtenu, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                IInterlocuteur* AInterlocuteurLogin) {
  if (C.PartagerJeton && !ARelogin) {
    if (const TRef<IInterlocuteur> LServeur = C.FournisseurInterlocuteurs->GetInterlocuteur(KFonctionsInterlocuteurServeur)) {
      TRef<IInterface> L = LServeur->GetListeProxies().GetServiceDeGuid(IServiceLoginClientsServeursSecondaires::IID);
      static_cast<IServiceLoginClientsServeursSecondaires*>(L.Get())->PartagerJetonLogin(AInterlocuteurLogin->GetIdentifiant(), AJeton);
    }
  }
  if (C.GestionnaireSessions) {
    if (ARelogin) {
      const TGUID LSession = C.GestionnaireSessions->SessionDeJeton(AJeton);
      const TGUID LCourante = FSourceSession ? FSourceSession->GetIdSessionCourante() : TGUID{};
      if (!LSession.EstNul() && !(LSession == LCourante)) C.GestionnaireSessions->TraiterSession(LSession, -1);
    } else {
      TypeCreationSessionLogin L;
      L.GenreProduit = C.InformationApplication->GetProduit();
      L.GenreApplication = C.InformationApplication->GetGenre();
      L.Version = C.InformationApplication->GetVersion();
      L.Jeton = AJeton;
      L.IdInterlocuteur = AInterlocuteurLogin->GetIdentifiant();
      L.Interlocuteur = TRef<IInterlocuteur>(AInterlocuteurLogin);
      L.StatutDemande = AStatutDemande;
      L.StatutObtenu = AStatutObtenu;
      L.GenreUtilisateur = AGenreUtilisateur;
      L.IdentUtilisateur = AIdentUtilisateur;
      C.GestionnaireSessions->CreerSession(L);
    }
  }
  const TRef<IInterlocuteur> LServeur = C.FournisseurInterlocuteurs->GetInterlocuteur(KFonctionsInterlocuteurServeur);
  TRef<IInterface> LSignalement;
  if (LServeur && LServeur->GetListeProxies().TryGetServiceDeGuid(IServiceSignalementCallbackRaisonDeconnexion::IID, LSignalement))
    static_cast<IServiceSignalementCallbackRaisonDeconnexion*>(LSignalement.Get())
        ->FournirCallback(InterfaceDe<ICallbackRaisonDeconnexion>(Creer<TCallbackRaisonDeconnexion>(C.GestionDeconnexion)));
}

TypeResultatReponseLogin TGestionnaireLoginClientBase::Reauthentifier(int32_t AValeur1, int32_t AValeur2) {
  TypeResultatReponseLogin LResultat = RRL_LoginOk;
  if (C.ActionAlternativeSeReloguer && C.ActionAlternativeSeReloguer->Reloguer(AValeur1, AValeur2, LResultat)) return LResultat;
  if (!FDernierInfosLogin) throw Exception("Aucun login précédent à renouveler !!!");
  const TRef<IInfosLoginVexor> L = TInfosLoginVexor::Create(*FDernierInfosLogin, C.GestionBaseUtilisateurs.Get());
  if (L->GetDemandeJeton() == DJ_Oui) L->SetDemandeJeton(DJ_Forcee);
  TypeStatutConnexion LStatut = TypeStatutConnexion::NonAutorise;
  switch (FSourceSession ? FSourceSession->GetStatutObtenuCourant() : TypeStatutConnexion::NonAutorise) {
    case TypeStatutConnexion::AutoriseModif:
      LStatut = TypeStatutConnexion::DemandeModif;
      break;
    case TypeStatutConnexion::AutoriseModifRestreinte:
      LStatut = TypeStatutConnexion::DemandeModifRestreinte;
      break;
    case TypeStatutConnexion::AutoriseConsult:
      LStatut = TypeStatutConnexion::DemandeConsult;
      break;
    default:
      break;
  }
  L->SetStatutDemande(LStatut);
  return Loguer(L, true);
}

void TGestionnaireLoginClientBase::AnnulerLogin(int32_t, int32_t) {
  AbandonnerLogin(FSourceSession ? FSourceSession->GetIdSessionCourante() : TGUID{});
}

void TGestionnaireLoginClientBase::AbandonnerLogin(const TGUID& AIdSession) {
  try {
    if (const TRef<IInterlocuteur> L = C.FournisseurInterlocuteurs->GetInterlocuteur(KFonctionsInterlocuteurLogin))
      GetServiceLogin(L.Get())->SeDeloguer(AIdSession);
  } catch (const std::exception&) {
    // The server may already be gone: the cancellation goes on.
  }
  FIdentifiantsSourceConnexion.SupprimerJetonReconnexionDoubleAuth();
  if (C.MemoireJeton) C.MemoireJeton->Oublier();
  if (C.GestionnaireSessions) C.GestionnaireSessions->Annuler();
  try {
    if (FGestionnaireEvenements) FGestionnaireEvenements->Invocateur<TEvenementAnnulationLoginClient>()();
  } catch (const std::exception&) {
  }
}

void TGestionnaireLoginClientBase::MemoriserInfosLoginService(uint32_t AIdentService, const TypeLoginChiffre& ALogin,
                                                              const TypeMotDePasseChiffre& AEmpreinteNumerique) {
  const TRef<IInterlocuteur> L = C.FournisseurInterlocuteurs->GetInterlocuteurObligatoire(KFonctionsInterlocuteurLogin);
  GetServiceLogin(L.Get())->MemoriserInfosLoginService(AIdentService, ALogin, AEmpreinteNumerique);
}

TRef<IServiceLoginVexor> TGestionnaireLoginClientVexor::GetServiceLogin(IInterlocuteur* AInterlocuteur) {
  TRef<IInterface> L = AInterlocuteur->GetListeProxies().GetServiceDeGuid(IServiceLoginVexor::IID);
  return TRef<IServiceLoginVexor>(static_cast<IServiceLoginVexor*>(L.Get()));
}

TRef<IInfosLoginVexor> TInfosLoginVexor::Create(IInfosLoginVexor& APrecedente, IGestionnaireBaseUtilisateursClient*) {
  auto* L = Creer<TInfosLoginVexor>();
  TRef<IInfosLoginVexor> LRef(L);
  L->ModeLogin = APrecedente.GetModeLogin();
  L->MethodeLogin = APrecedente.GetMethodeLogin();
  L->GUIDService = APrecedente.GetGUIDService();
  L->GenreBaseDemandee = APrecedente.GetGenreBaseDemandee();
  L->IdentifiantBase = APrecedente.GetIdentifiantBase();
  L->StatutDemande = APrecedente.GetStatutDemande();
  L->DemandeJeton = APrecedente.GetDemandeJeton();
  L->JetonRelogin = APrecedente.GetJetonRelogin();
  L->Login = APrecedente.GetLogin();
  L->MotDePasse = APrecedente.GetMotDePasse();
  L->Empreinte = APrecedente.GetEmpreinte();
  L->GenreUtilisateur = APrecedente.GetGenreUtilisateur();
  L->IdentUtilisateur = APrecedente.GetIdentUtilisateur();
  return LRef;
}

}  // namespace qv
