#include "app/server/ApplicationServeurQV.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/clientmaj/GestionMemorisationServeurPourMaj.h"
#include "app/configuration/AdminServeurJournalEvenement.h"
#include "app/configuration/PersistanceParametresApplicatif.h"
#include "app/files/DossierSpecial.h"
#include "app/framework/Antivirus.h"
#include "app/framework/AttenteApplicationVcl.h"
#include "app/framework/FournisseurFichierTemporaireApplicatif.h"
#include "app/framework/GestionArret.h"
#include "app/framework/GestionInstancesApplication.h"
#include "app/framework/ListeFournisseurLogStatistiques.h"
#include "app/framework/ParametresServiceNT.h"
#include "app/framework/ServiceNTVexor.h"
#include "app/server/ComposantsEnAttente.h"
#include "app/server/GestionEtatModeExclusif.h"
#include "app/server/GestionnaireRepertoireServeur.h"
#include "app/server/InformationsMachineAEtats.h"
#include "app/server/InstanciateurBaseServeur.h"
#include "base/serveur/EmplacementsBaseQV.h"
#include "base/serveur/InstanciateurBaseAuxiliaire.h"
#include "app/server/JournauxServeur.h"
#include "app/server/MachineAEtatsServeurQV.h"
#include "app/server/ModuleServeurDonneesQV.h"
#include "app/server/ServeursDonneesServeur.h"
#include "app/server/NotifFinTraitementServeur.h"
#include "app/server/ServiceInfosServeur.h"
#include "app/server/TraceFormatEchangesServeurTCP.h"
#include "app/server/ServicesApplicationServeur.h"
#include "app/server/SystemeServeur.h"
#include "app/system/MessageSimple.h"
#include "users/login/GestionDonneesAnnexesJetonsLogin.h"
#include "comm/invocation/Interlocuteur.h"
#include "comm/invocation/InvocateursInterlocuteur.h"
#include "comm/reseau/ServeurReseau.h"
#include "comm/transfert/GestionDeconnexions.h"
#include "comm/transfert/ServiceGestionTransfertFlux.h"
#include "comm/invocation/AbonneurInterlocuteur.h"
#include "users/login/ServiceLoginClientsServeursSecondaires.h"
#include "comm/tcp/BlackListageServeurTCP.h"
#include "comm/tcp/SocketTcp.h"
#include "core/base/Attente.h"
#include "core/base/Formater.h"
#include "core/base/LigneDeCommande.h"
#include "core/base/Path.h"
#include "core/crypto/GestionChiffrementRSACertificat.h"
#include "model/domains/Duree.h"
#include "platform/JournalSysteme.h"
#include "platform/MagasinParametres.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

constexpr uint32_t KEstimationTempsArretMs = 120000;

// The settings the administration side keeps for this program (the fingerprints of its
// certificates among them), read from the application's settings file.
class TPersistanceEmpreinteCertificats : public TAvecInterfaces<TObjetInterfacable, IPersistanceEmpreinteCertificats> {
public:
  explicit TPersistanceEmpreinteCertificats(TRef<IPersistanceParametresApplicatif> AParametres) : TAvecInterfaces(true) {
    std::optional<TElementXml> LNoeud;
    bool LModele = false;
    int32_t LVersion = 0;
    if (!AParametres->AtteindreNoeud("EmpreintesCertificats", LNoeud, LModele, LVersion) || LModele) return;
    for (const TElementXml& E : LNoeud->Elements())
      if (E.Nom() == "CertificatChiffrement") FEmpreinteChiffrement = E.Texte();
  }
  std::string GetEmpreinteCertificatChiffrement() override { return FEmpreinteChiffrement; }

private:
  std::string FEmpreinteChiffrement;
};

// Simple messages of the server go to the administration journal: category "TRACE", the
// title, "-" and the text.
TRef<IGestionMessageSimple> GestionMessageJournalAdmin(TRef<IAdminJournalEvenement> AJournal) {
  auto LEcrire = [AJournal](const std::string& AMessage, const std::string& ATitre) {
    try {
      AJournal->AjouterEvenement({"TRACE"}, 0, ATitre + "-" + AMessage);
    } catch (const std::exception&) {
    }
  };
  return InterfaceDe<IGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
      [LEcrire](int32_t, const std::string& M, const std::string& T, uint8_t, uint16_t, void*, bool, bool, bool, uint8_t) {
        LEcrire(M, T);
        return 1;
      },
      [LEcrire](const std::string& M, const std::string& T, int32_t, uint8_t, uint16_t, bool, bool, uint8_t) { LEcrire(M, T); },
      1));
}

std::string DossierJournaux(IDossierSpecial& ADossiers) {
  return TPath::AvecSeparateurFinal((fs::path(ADossiers.DossierDonnees()) / "Journaux").string());
}

}  // namespace

TApplicationServeurQV::TApplicationServeurQV(TRef<IInformationApplication> AInformationApplication,
                                             TRef<IContexteExecution> AContexteExecution, bool AOrdreStrictSuppressions)
    : TApplicationCommuneVexor(std::move(AInformationApplication), std::move(AContexteExecution), AOrdreStrictSuppressions) {}

TApplicationServeurQV::~TApplicationServeurQV() { TObjet::Liberer(std::exchange(FModuleServeurDonnees, nullptr)); }

std::string TApplicationServeurQV::CheminJournalSysteme() const { return CheminJournalSystemeServeur(); }

void TApplicationServeurQV::EnAttente(const char* AClasse, std::initializer_list<TGUID> AGuids) {
  AjouterExtensions(AGuids, InterfaceDe<IInterface>(Creer<TComposantEnAttente>(AClasse)));
}

void TApplicationServeurQV::Initialize() {
  Etape(1);
  TApplicationCommuneVexor::Initialize();
  VerifierIcu();
  Etape(2);
  InitialiserParametresEtFichiers();
  InitialiserVerrouInstance();
  InitialiserSessionsEtBases();
  InitialiserReseau();
  InitialiserModeExclusifMessagesEtLogins();
  InitialiserServiceSysteme();
  InitialiserServicesServeur();
}

// Steps 3 to 7: the settings, the temporary files and the certificates.
void TApplicationServeurQV::InitialiserParametresEtFichiers() {
  const TRef<IDossierSpecial> LDossiers = DossierSpecial();
  const TRef<IInformationApplication> LInformation = InformationApplication();
  const TRef<IListePersistanceParametresApplicatif> LListe =
      DictionnaireExtensions().Get<IListePersistanceParametresApplicatif>();
  Etape(4);
  const std::string LFichierApplication =
      TPath::Combine({LDossiers->DossierDonnees(), Nom() + ".xcfg"});
  FParametres = InterfaceDe<IPersistanceParametresApplicatif>(Creer<TPersistanceParametresApplicatif>(
      LFichierApplication, NDS_Application, LInformation->GetVersion()));
  FParametres->LireFichier();
  LListe->Ajouter(FParametres);
  AjouterExtension(IPersistanceParametresApplicatif::IID, TRef<IInterface>(FParametres.Get()));
  for (const TypeNiveauDossierSpecial LNiveau : {NDS_AppliVersionnee, NDS_Societe}) {
    const std::string LFichier = TPath::Combine({LDossiers->Dossier(RDS_DonneesCommunes, LNiveau, ODS_Creer, ""), "config.xcfg"});
    TRef<IPersistanceParametresApplicatif> L = InterfaceDe<IPersistanceParametresApplicatif>(
        Creer<TPersistanceParametresApplicatif>(LFichier, LNiveau, LInformation->GetVersion()));
    L->LireFichier();
    LListe->Ajouter(L);
  }
  Etape(5);
  FFournisseurFichierTemporaireApplicatif = InterfaceDe<IFournisseurFichierTemporaireApplicatif>(
      Creer<TFournisseurFichierTemporaireApplicatif>(LDossiers, 60, true));
  Etape(6);
  const TRef<IPersistanceEmpreinteCertificats> LEmpreintes =
      InterfaceDe<IPersistanceEmpreinteCertificats>(Creer<TPersistanceEmpreinteCertificats>(FParametres));
  AjouterExtension(IPersistanceEmpreinteCertificats::IID, TRef<IInterface>(LEmpreintes.Get()));
  Etape(7);
  FGestionChiffrementRSACertificat = InterfaceDe<IGestionChiffrementRSACertificat>(
      Creer<TGestionChiffrementRSACertificatServeur>(LEmpreintes, true, true));
}

// Step 8: one server per execution context.
void TApplicationServeurQV::InitialiserVerrouInstance() {
  Etape(8);
  FGestionInstancesApplication = InterfaceDe<IGestionInstancesApplication>(
      Creer<TGestionInstancesApplication>(InformationApplication(), ContexteExecution(), true, 1));
  if (FGestionInstancesApplication->PrendreInstance(1)) return;
  FGestionInstancesApplication = nullptr;
  TSingletonServiceNTVexor::SignalerRaisonArret(RA_ServeurMemeContexteExecution);
  const TRef<IContexteExecution> LContexte = ContexteExecution();
  SignalerAuJournalSysteme(Formater("Un autre serveur fonctionne déjà dans le contexte d'exécution %s.",
                                    {LContexte ? LContexte->Identifiant() : std::string()}));
  SetCodeSortieProcessus(KStatutServeurMemeContexte);
  throw Exception("");
}

// Steps 9 to 24: sessions, tokens, journals and the bases.
void TApplicationServeurQV::InitialiserSessionsEtBases() {
  const TRef<IDossierSpecial> LDossiers = DossierSpecial();
  const TRef<IInformationApplication> LInformation = InformationApplication();
  const std::string LJournaux = DossierJournaux(*LDossiers);
  Etape(10);
  AjouterExtension(IMemorisationJetonLogin::IID, ::qv::EnInterface(Creer<TMemorisationJetonLogin>(0)));
  Etape(11);
  EnAttente("TSessionsClientsHttp", {guid::ISessionsClientsHttp});
  Etape(12);
  EnAttente("TJournalChangementsMdP", {guid::IJournalChangementsMdP});
  Etape(14);
  // The users base and the description of this data server are the base instancier's
  // collaborators: made here, registered at their own steps.
  const TRef<TGestionBaseUtilisateursServeur> LUtilisateurs(Creer<TGestionBaseUtilisateursServeur>());
  LireEcoute();
  if (const std::optional<TGUID> LGuid = TGUID::Lire(ContexteExecution() ? ContexteExecution()->Identifiant() : "")) {
    TypeServeurDonnees LEnregistrement = TServeursDonneesContexte::EnregistrementParDefaut(*LGuid, LDossiers->DossierDonnees());
    LEnregistrement.ParametresPublication.AdresseIPEcoute = FAdresseEcoute;
    LEnregistrement.ParametresPublication.PortTcpEcoute = FPortEcoute;
    LUtilisateurs->Ajouter(std::move(LEnregistrement));
  }
  FUtilisateurs = TRef<IServeursDonneesUtilisateurs>(LUtilisateurs.Get());
  FInfosServeurDonnees = InterfaceDe<IInfosServeurDonneesEnCours>(Creer<TInfosServeurDonneesEnCoursContexte>(
      FUtilisateurs, ContexteExecution() ? ContexteExecution()->Identifiant() : std::string()));
  TypeApplicationZurUriz LApplication;
  LApplication.VersionProduit = LInformation->GetVersion();
  LApplication.Produit = LInformation->GetProduit();
  LApplication.Genre = DIZ_ServeurDonnees;
  TypeComposantsBaseQV LComposants;
  LComposants.InformationApplication = LInformation;
  LComposants.GestionBaseUtilisateurs = TRef<IGestionBaseUtilisateurs>(LUtilisateurs.Get());
  LComposants.InfosServeurDonneesEnCours = FInfosServeurDonnees;
  // The bases read the caller's session through the holder of the current session and tell
  // the session manager when they are put in service.
  const TRef<IAccesseurLectureEcritureSessionCourante> LSessionCourante = CreerGestionSessionCourante();
  const TRef<INotifieurEventImpactantSession> LNotifieurImpact =
      InterfaceDe<INotifieurEventImpactantSession>(Creer<TNotifieurEventImpactantSession>());
  // The slots of the other parts in every base, filled as those parts are made.
  AjouterExtension(IEmplacementsBaseQV::IID, TRef<IInterface>(CreerEmplacementsBaseQV().Get()));
  TypeComposantsInstanciateurServeurQV LInstanciation;
  LInstanciation.MemorisationJetonLogin = DictionnaireExtensions().Get<IMemorisationJetonLogin>();
  LInstanciation.Application = LApplication;
  LInstanciation.ComposantsBase = LComposants;
  LInstanciation.AccesseurSession = LSessionCourante;
  LInstanciation.NotifieurSession = LNotifieurImpact;
  // The interlocutor the published base is reached through, for the program's network functions.
  LInstanciation.InterlocuteurPublic = InterfaceDe<IInterlocuteur>(Creer<TInterlocuteur>(0x800002, nullptr, nullptr, false));
  // Off unless the settings say otherwise: those services let any client create and delete data.
  LInstanciation.ServicesDeTest =
      platform::TMagasinParametres(FichierReglagesServeur()).LireValeur(KCleReglagesEcoute, "ServicesDeTest").value_or("") == "1";
  const TRef<IInstanciateurBase> LInstanciateur = CreerInstanciateurBaseServeur(LInstanciation, &GestionnaireInvocateursMultiples());
  FListeZurUrizs = InterfaceDe<IListeZurUrizs>(Creer<TListeZurUrizs>(LInstanciateur));
  AjouterExtension(IListeZurUrizs::IID, TRef<IInterface>(FListeZurUrizs.Get()));
  FListeZurUrizs->AjouterExtension(
      IFournisseurInstanciateurBaseAuxiliaire::IID,
      Creer<TFournisseurInstanciateurBaseAuxiliaireQV>(nullptr, LInformation, nullptr, LSessionCourante, LNotifieurImpact));
  TUtilZurUriz::AffecterListeZurUrizs(FListeZurUrizs);
  Etape(15);
  EnAttente("TInstanciateurPatienceNotificationsCS", {guid::IInstanciateurProgression});
  FBaseAffichee = InterfaceDe<IGestionnaireZurUrizAffichee>(Creer<TGestionnaireZurUrizAfficheeServeur>(FListeZurUrizs));
  EnAttente("TInstanciateurGestionZurUrizAfficheeServeur", {guid::IInstanciateurGestionZurUrizAffichee});
  Etape(16);
  AjouterExtension(IJournalException::IID, InterfaceDe<IInterface>(Creer<TJournalException>(LJournaux)));
  Etape(17);
  EnAttente("TPersistanceEnvoiMailServeur", {guid::IPersistanceEnvoiMailServeur, guid::IInfosPorteeStockageParametresMessagerie});
  EnAttente("TStockageParametresInternet", {guid::IStockageParametresInternet});
  EnAttente("TPersistanceParamEnvoiSMSServeur", {guid::IPersistanceParamEnvoiSMSServeur});
  Etape(18);
  AjouterExtension(IGestionnaireRepertoire::IID, InterfaceDe<IInterface>(Creer<TGestionnaireRepertoireServeur>(FParametres)));
  Etape(19);
  FJournalClientsMorts = TRef<TJournalHttpPeriodiqueSimple>(Creer<TJournalHttpPeriodiqueSimple>(
      "DeconnexionClientsMorts", LJournaux + "DetectionClientsMorts/.log", fljHorodate, true, false, 0, false, ""));
  Etape(20);
  AjouterExtension(IListeFournisseurLogStatistiques::IID,
                   InterfaceDe<IInterface>(Creer<TListeFournisseurLogStatistiques>(
                       DictionnaireExtensions().Get<IAdminJournalEvenement>(), FFournisseurFichierTemporaireApplicatif,
                       FGestionChiffrementRSACertificat, "Server", LInformation->GetProduit())));
  Etape(21);
  const TRef<IGestionBaseDemarrageServeur> LBaseDemarrage =
      InterfaceDe<IGestionBaseDemarrageServeur>(Creer<TImplGestionBaseDemarrageServeur>(FParametres, FListeZurUrizs));
  AjouterExtension(IGestionBaseDemarrageServeur::IID, TRef<IInterface>(LBaseDemarrage.Get()));
  LBaseDemarrage->Lire();
  Etape(22);
  AjouterExtensions({IGestionBaseUtilisateurs::IID, IServeursDonneesUtilisateurs::IID}, TRef<IInterface>(FUtilisateurs.Get()));
  Etape(23);
  const TRef<IGestionDeconnexions> LDeconnexions =
      InterfaceDe<IGestionDeconnexions>(Creer<TGestionDeconnexions>(DossierSpecial()->DossierDonnees()));
  AjouterExtension(IGestionDeconnexions::IID, TRef<IInterface>(LDeconnexions.Get()));
  AjouterExtension(IGestionJetonsLogin::IID, ::qv::EnInterface(Creer<TGestionJetonsLogin>(LDeconnexions)));
  AjouterExtension(IInfosServeurDonneesEnCours::IID, TRef<IInterface>(FInfosServeurDonnees.Get()));
  EnAttente("TGestionDroitsFonctionnelsBase", {guid::IGestionDroitsFonctionnelsAdmin, IGestionDroitsFonctionnelsBase::IID});
  Etape(24);
  const TRef<INotifieurChangementSession> LNotifieurSessions = InterfaceDe<INotifieurChangementSession>(Creer<TNotifieurChangementSession>());
  AjouterExtension(INotifieurChangementSession::IID, TRef<IInterface>(LNotifieurSessions.Get()));
  AjouterExtension(INotifieurEventImpactantSession::IID, TRef<IInterface>(LNotifieurImpact.Get()));
  auto* LSessions = Creer<TGestionSessionsUtilisateurs>(LInformation, LSessionCourante, LNotifieurSessions, LNotifieurImpact,
                                                        TypeAbonnesCaches{}, LDeconnexions);
  AjouterExtensions({IGestionSessionsUtilisateurs::IID, ISessionCourante::IID}, ::qv::EnInterface(LSessions));
  LSessions->AjouterInstanciateurQui(InterfaceDe<IInstanciateurQui>(Creer<TInstanciateurQuiApplication>(LInformation)));
  DeclarerMetaInfoClassesDonneesAnnexes();
}

// The switch "Port", else the settings, else the embedded default: 127.0.0.1, port 21201.
void TApplicationServeurQV::LireEcoute() {
  const platform::TMagasinParametres LReglages(FichierReglagesServeur());
  FAdresseEcoute = LReglages.LireValeur(KCleReglagesEcoute, "AdresseIPEcoute").value_or("127.0.0.1");
  std::string LPort;
  if (!TLigneDeCommande::ValeurParam("Port", LPort)) LPort = LReglages.LireValeur(KCleReglagesEcoute, "PortTcpEcoute").value_or("");
  FPortEcoute = KPortServeurDonneesParDefaut;
  if (LPort.empty()) return;
  uint32_t LValeur = 0;
  const auto [LFin, LErreur] = std::from_chars(LPort.data(), LPort.data() + LPort.size(), LValeur);
  if (LErreur != std::errc{} || LFin != LPort.data() + LPort.size() || LValeur > 65535)
    throw Exception(Formater("Port d'écoute incorrect : %s", {LPort}));
  FPortEcoute = static_cast<uint16_t>(LValeur);
}

// Steps 25 to 31: the data server's endpoint and what hangs on it.
void TApplicationServeurQV::InitialiserReseau() {
  Etape(25);
  // Inactive until the state machine puts the planning in service.
  FReseau = CreerServeurReseau(Boucle(), InformationApplication(), InterfaceDe<IAttente>(Creer<TAttenteApplicationVcl>(Boucle())),
                               FAdresseEcoute, FPortEcoute, nullptr);
  FServeur = FReseau->Serveur;
  AjouterExtension(IServeur::IID, TRef<IInterface>(static_cast<IServeur*>(FServeur.Get())));
  Etape(26);
  EnAttente("TControleurEtatApplication", {guid::IControleurEtatApplication});
  Etape(28);
  // The components that follow the interlocutors serving a function listen to the server's.
  FAbonneurInterlocuteur = InterfaceDe<IInterface>(
      Creer<TAbonneurInterlocuteur>(TRef<IInterlocuteur>(static_cast<IInterlocuteur*>(FReseau->Interlocuteur.Get()))));
  Etape(29);
  AjouterExtension(IInfosGenreBaseInterlocuteurDistant::IID,
                   InterfaceDe<IInterface>(Creer<TInfosGenreBaseInterlocuteurDistant>(FReseau->Interlocuteur.Get())));
  FSynchronisationSessionsConsoleHeb = InterfaceDe<IInterface>(Creer<TComposantEnAttente>("TSynchronisationSessionsConsoleHeb"));
  Etape(30);
  TypeCollaborateursModuleServeurDonnees LModule;
  LModule.Parametres = FParametres;
  LModule.InfosServeurDonneesEnCours = FInfosServeurDonnees;
  LModule.ListeZurUrizs = FListeZurUrizs;
  LModule.Utilisateurs = FUtilisateurs;
  LModule.Contexte = ContexteExecution();
  LModule.ServeurDonnees = FServeur.Get();
  LModule.BaseAffichee = FBaseAffichee;
  LModule.Poste = InterfaceDe<IPosteLocal>(Creer<TPosteLocal>());
  LModule.PortParDefaut = FPortEcoute;
  FModuleServeurDonnees = Creer<TModuleServeurDonneesQV>(std::move(LModule));
  Etape(31);
  // Switched on by its trace setting (off until the developer settings exist); emptied at each
  // start.
  TVxServeurDonnees* LServeur = FServeur.Get();
  auto LTrace = std::make_unique<TTraceFormatEchangesServeurTCP>(
      TPath::Combine({DossierJournaux(*DossierSpecial()), "FormatEchanges", "FormatEchangesServeur_Clients.traces"}), [LServeur] {
        std::vector<TypeSocketClientServeur> L;
        for (int32_t I = 1; I < LServeur->Serveur().IdentConnexionSuivant(); ++I) {
          uint32_t LNumero;
          TypeClientIP LClient;
          if (LServeur->TrouverClientConnecteDIdent(I, LNumero, LClient) && LClient.SocketClient)
            L.push_back({LClient.SocketClient->Descripteur(), LClient.IdentConnexion});
        }
        return L;
      });
  LTrace->Effacer();
  FServeur->SetTraceFormatEchanges(std::move(LTrace));
}

// Steps 32 to 38: exclusive mode, simple messages, logins and the state machine.
void TApplicationServeurQV::InitialiserModeExclusifMessagesEtLogins() {
  Etape(32);
  const TRef<IGestionSessionsUtilisateurs> LSessions = DictionnaireExtensions().Get<IGestionSessionsUtilisateurs>();
  AjouterExtensions({IManipulationEtatModeExclusif::IID, IConsultationEtatModeExclusif::IID, IConsultationEtatModeExclusifServeur::IID},
                    InterfaceDe<IInterface>(Creer<TGestionEtatModeExclusifServeur>(
                        GestionnaireInvocateursMultiples(), std::vector<TAbonneChangementModeExclusif*>{},
                        DictionnaireExtensions().Get<IInfosGenreBaseInterlocuteurDistant>(), LSessions,
                        DictionnaireExtensions().Get<INotifieurChangementSession>())));
  Etape(33);
  const TRef<IAdminJournalEvenement> LJournal = DictionnaireExtensions().Get<IAdminJournalEvenement>();
  AjouterExtension(IPileGestionMessageSimple::IID,
                   InterfaceDe<IInterface>(Creer<TPileGestionMessageSimple>(GestionMessageJournalAdmin(LJournal))));
  Etape(34);
  EnAttente("TManagerGestionnairesLoginClient", {guid::IManagerGestionnairesLoginClient});
  Etape(35);
  // Subscribed to the server's events and to its interlocutor: an abusive client is refused
  // at accept.
  TypeMiseEnServiceBlackListage LBlackListage;
  LBlackListage.Boucle = &Boucle();
  LBlackListage.InformationApplication = InformationApplication();
  LBlackListage.EvenementsApplication = &GestionnaireInvocateursMultiples();
  LBlackListage.Persistance = FParametres;
  LBlackListage.DossierDonnees = DossierSpecial()->DossierDonnees();
  LBlackListage.ListeLogs = DictionnaireExtensions().Get<IListeFournisseurLogStatistiques>();
  LBlackListage.EvenementsServeur = &FServeur->GetGestionnaireEvenements();
  LBlackListage.Communication = &FServeur->Serveur();
  LBlackListage.Interlocuteur = FReseau->Interlocuteur.Get();
  MettreEnServiceBlackListageServeurTCP(LBlackListage);
  Etape(36);
  EnAttente("TParametresConnexionServiceNTClient", {guid::IParametresConnexionServiceNTClient});
  AjouterExtension(IInformationsMachineAEtats::IID, InterfaceDe<IInterface>(Creer<TInformationsMachineAEtats>(false)));
  const TRef<INotifieurMessagesServeur> LNotifieur = InterfaceDe<INotifieurMessagesServeur>(Creer<TNotifieurMessagesServeur>());
  AjouterExtension(INotifieurMessagesServeur::IID, TRef<IInterface>(LNotifieur.Get()));
  Etape(37);
  TypeCollaborateursMachineAEtats LMachine;
  LMachine.ServeurDonnees = FServeur.Get();
  LMachine.Utilisateurs = FUtilisateurs;
  LMachine.InfosServeurDonneesEnCours = FInfosServeurDonnees;
  LMachine.ListeZurUrizs = FListeZurUrizs;
  LMachine.Contexte = ContexteExecution();
  LMachine.NotifieurMessages = LNotifieur;
  LMachine.Journal = LJournal;
  LMachine.JournalException = DictionnaireExtensions().Get<IJournalException>();
  LMachine.BaseAffichee = FBaseAffichee;
  LMachine.Poste = InterfaceDe<IPosteLocal>(Creer<TPosteLocal>());
  LMachine.DossierDonnees = DossierSpecial()->DossierDonnees();
  LMachine.FichierReglages = FichierReglagesServeur();
  FMachineAEtats = InterfaceDe<IMachineAEtatsServeurQV>(Creer<TMachineAEtatsServeurQV>(std::move(LMachine)));
  AjouterExtension(IMachineAEtatsServeurQV::IID, TRef<IInterface>(FMachineAEtats.Get()));
  Etape(38);
  // The update client of this version reads the same version-level settings. The server
  // has no client object of its own yet: the memorisation watches none.
  const TRef<IStockageConnexionServeurPourMaj> LStockageMaj =
      InterfaceDe<IStockageConnexionServeurPourMaj>(Creer<TStockageConnexionServeurPourMaj>(
          DictionnaireExtensions().Get<IListePersistanceParametresApplicatif>()->ObtenirPourNiveau(NDS_AppliVersionnee)));
  AjouterExtension(guid::IStockageConnexionServeurPourMaj, TRef<IInterface>(LStockageMaj.Get()));
  AjouterExtension(guid::IGestionMemorisationServeurPourMaj,
                   InterfaceDe<IInterface>(Creer<TGestionMemorisationServeurPourMaj>(nullptr, LStockageMaj)));
}

// Steps 39 and 40: the exception handler and the service part (or the console stop).
void TApplicationServeurQV::InitialiserServiceSysteme() {
  Etape(40);
  FGestionArret = InterfaceDe<IGestionArretApp>(Creer<TGestionArretAppGraphique>(Boucle()));
  const TRef<IContexteExecution> LContexte = ContexteExecution();
  const TRef<IParametresServicesNT> LParametres =
      CreerParametresServiceNTServeurDonnees(InformationApplication(), FGestionArret,
                                             LContexte ? LContexte->Identifiant() : std::string(),
                                             TLigneDeCommande::CheminExecutable());
  AjouterExtension(IParametresServicesNT::IID, TRef<IInterface>(LParametres.Get()));
  TSingletonServiceNTVexor::SetCheminJournalSysteme(CheminJournalSysteme());
  TSingletonServiceNTVexor::Demarrer(LParametres, KEstimationTempsArretMs);
  if (!TSingletonServiceNTVexor::EstLance()) InstallerGestionSignauxArret(FGestionArret);
}

// Steps 41 to 65: the services the server offers.
void TApplicationServeurQV::InitialiserServicesServeur() {
  Etape(41);
  FGestionnaireTransfertFlux = InterfaceDe<IGestionnaireTransfertFluxServeur>(Creer<TGestionnaireTransfertFluxServeur>(
      TRef<IInterlocuteur>(static_cast<IInterlocuteur*>(FReseau->Interlocuteur.Get())), DictionnaireExtensions().Get<IGestionDeconnexions>(),
      DictionnaireExtensions().Get<IJournalException>(), FParametres, FFournisseurFichierTemporaireApplicatif,
      DictionnaireExtensions().Get<IGestionnaireRepertoire>()));
  AjouterExtension(IGestionnaireTransfertFluxServeur::IID, TRef<IInterface>(FGestionnaireTransfertFlux.Get()));
  Etape(42);
  EnAttente("TAdminServeurPublicationQV", {guid::IAdministrationGestionPublication});
  Etape(43);
  EnAttente("TStockagePolitiqueRapportErreur", {guid::IStockagePolitiqueRapportErreur});
  EnAttente("TGestionRapportErreurService", {guid::IGestionRapportErreur});
  Etape(44);
  AjouterExtension(IGestionModeExclusifServeur::IID,
                   InterfaceDe<IInterface>(Creer<TGestionModeExclusifServeur>(DictionnaireExtensions().Get<IJournalException>())));
  EnAttente("TImplInfosBasePublieeServeurZurUriz", {guid::IInfosBasePublieeServeur});
  EnAttente("TGestionProfilsMessagerie", {guid::IGestionProfilsMessagerie});
  EnAttente("TGestionDernieresBasesOuvertes", {guid::IGestionDernieresBasesOuvertes});
  Etape(45);
  EnAttente("TClientBasNiveauSvcMajNonGraphiqueAvecBase", {guid::IClientSvcMaj, guid::IClientSvcMajSecondaire});
  Etape(46);
  EnAttente("TGestionTraitementDiffere", {guid::IGestionTraitementDiffere});
  Etape(47);
  const TRef<IInformationApplication> LInformation = InformationApplication();
  const TypeVersion LVersion = LInformation->GetVersion();
  AjouterExtension(IStockageParametresAntivirus::IID,
                   InterfaceDe<IInterface>(Creer<TStockageParametresAntivirus>(
                       FParametres, Formater("%0:s %1:d.%2:d - Client %3:s",
                                             {LInformation->GetNomApplication(), static_cast<int32_t>(LVersion.VersionMajeure()),
                                              static_cast<int32_t>(LVersion.Numeros.size() > 1 ? LVersion.Numeros[1] : 0),
                                              std::string()}))));
  Etape(48);
  EnAttente("TServeurCAS", {guid::IServeurCAS});
  Etape(49);
  InitialiserServicesInvocables();
  Etape(50);
  EnAttente("TGestionBEE", {guid::IGestionBEE});
  Etape(51);
  EnAttente("TGestionEnvoiMailServeur", {guid::IGestionEnvoiMailServeur});
  Etape(52);
  {
    TInterlocuteurReseau* LInterlocuteur = FReseau->Interlocuteur.Get();
    Creer<TServiceLoginClientsServeursSecondaires>(&LInterlocuteur->GetListeProxies(), LInterlocuteur,
                                                   [LInterlocuteur] { return LInterlocuteur->GetIdSourceCourante(); },
                                                   DictionnaireExtensions().Get<IGestionJetonsLogin>(),
                                                   DictionnaireExtensions().Get<IGestionSessionsUtilisateurs>());
  }
  Etape(53);
  EnAttente("TGestionnaireLoginServeurParToken", {guid::IGestionnaireLoginServeurParToken});
  Etape(54);
  {
    TInterlocuteurReseau* LInterlocuteur = FReseau->Interlocuteur.Get();
    FInfosPointWeb = TInvocateurMultiple::Creer<INotifReceptionInfosPointWeb>(geiPoursuivre);
    Creer<TServiceInfosPointWeb>(&LInterlocuteur->GetListeProxies(), [LInterlocuteur] { return LInterlocuteur->GetIdSourceCourante(); },
                                 FInfosPointWeb);
  }
  EnAttente("TInfosCoordonneesServeursConstatees", {guid::IInfosCoordonneesServeursConstatees});
  Etape(55);
  EnAttente("TParametresServiceWebAdmin", {guid::IGestionParametresServiceWebAdmin});
  Etape(56);
  EnAttente("TGestionAdministrationADistanceServeurQV", {guid::IGestionAdministrationADistance});
  Etape(57);
  // The notifications that travel to the clients: declared on the interlocutor's
  // client/server manager, sent through it.
  TInterlocuteurReseau* LInterlocuteur = FReseau->Interlocuteur.Get();
  Creer<TNotifCSFinTraitementServeur>(&LInterlocuteur->GetGestionnaireInvocateursMultiplesCS(),
                                      CreerInvocateurNotificationInterlocuteur(LInterlocuteur, KTypeClientServeurReseau));
  Etape(58);
  EnAttente("TPilotageServeur", {guid::IPilotageServeurCP});
  Etape(59);
  EnAttente("TTraceurEvenementsTcp", {ITraceurEvenementsTcp::IID});
  Etape(60);
  EnAttente("TControleurClientsConnectesAvantDesactivationQVServeur", {guid::IControleurClientsConnectesAvantDesactivation});
  Etape(61);
  EnAttente("TModeleSauvegardeArchivage", {guid::IModeleSauvegardeArchivage});
  EnAttente("TAuxSWGestionFichierBaseQV", {guid::IAuxSWGestionFichierBase});
  EnAttente("TAuxSWPublicationServeur", {guid::IAuxSWPublicationServeur});
  EnAttente("TAuxSWEtatServeurQV", {guid::IAuxSWEtatServeur});
  EnAttente("TInfosSurveillanceServeurDonneesQV", {guid::IInfosSurveillanceServeur});
  Etape(62);
  EnAttente("TGestionStatistiquesHebergement", {guid::IGestionStatistiquesHebergement});
  AjouterExtension(IGestionFormatDuree::IID, InterfaceDe<IInterface>(Creer<TImplGestionFormatDuree>()));
  Etape(65);
  FDiffuseurMajProgrammee = InterfaceDe<IInterface>(Creer<TComposantEnAttente>("TDiffuseurMajProgrammee"));
}

// Step 49: the invocable services, each on the proxy list of the network interlocutor, which
// holds it from then on.
void TApplicationServeurQV::InitialiserServicesInvocables() {
  TInterlocuteurReseau* LInterlocuteur = FReseau->Interlocuteur.Get();
  TListeProxiesServicesInvocables* LProxies = &LInterlocuteur->GetListeProxies();
  const TypeAppelantCourant LAppelant = [LInterlocuteur] { return LInterlocuteur->GetIdSourceCourante(); };
  const TRef<IGestionSessionsUtilisateurs> LSessions = DictionnaireExtensions().Get<IGestionSessionsUtilisateurs>();
  // Every call of these services runs in the session of the token it carries.
  LInterlocuteur->SetGestionDonneesAnnexes(CreerGestionDonneesAnnexesServeur(LSessions));
  Creer<TServiceInfosFichiersServeurCP>(LProxies, LSessions, LAppelant, FListeZurUrizs);
  // A client is cut on the connection its route starts with, told the reason there too.
  TVxServeurDonnees* LServeur = FServeur.Get();
  const TypeCoupureInterlocuteur LCouper = [LInterlocuteur, LServeur](const TGUID& AId, TypeModeDeconnexionApplicatif AMode) {
    std::string LCanal;
    if (!NomCanalItineraire(LInterlocuteur->Itineraire(AId), LCanal)) return;
    if (const int32_t LIdent = IdentConnexionDeCanal(LCanal)) LServeur->DeconnecterClientAvecRaison(LIdent, AMode);
  };
  Creer<TServiceInfosServeur>(LProxies, LSessions, LAppelant, LCouper, DictionnaireExtensions().Get<IInfosGenreBaseInterlocuteurDistant>(),
                              DictionnaireExtensions().Get<IConsultationEtatModeExclusif>());
  Creer<TServiceGestionModeExclusif>(LProxies, LSessions, LAppelant, InformationApplication(),
                                     DictionnaireExtensions().Get<IManipulationEtatModeExclusif>(),
                                     DictionnaireExtensions().Get<IConsultationEtatModeExclusif>());
  Creer<TServiceGestionTransfertFlux>(LProxies, FGestionnaireTransfertFlux, LInterlocuteur);
  Creer<TServiceGestionModeExclusifAsync>(LProxies, LSessions, LAppelant, LInterlocuteur->GetFabriqueInvocateurs(),
                                          DictionnaireExtensions().Get<IConsultationEtatModeExclusifServeur>(),
                                          DictionnaireExtensions().Get<IManipulationEtatModeExclusif>());
  Creer<TServiceDiagnosticPerformancesConnexion>(LProxies);
  Creer<TServiceSecuriteServeurTCP>(LProxies, LSessions, LAppelant, DictionnaireExtensions().Get<IBlackListageServeurTCP>(),
                                    DictionnaireExtensions().Get<IAdminJournalEvenement>());
  Creer<TServiceSignalementChargementBase>(LProxies, LSessions, LAppelant,
                                           DictionnaireExtensions().Get<IInfosGenreBaseInterlocuteurDistant>());
  Creer<TServiceGestionChiffrementRSACertificat>(LProxies, LSessions, LAppelant, FGestionChiffrementRSACertificat);
  Creer<TServiceSignalementCallbackRaisonDeconnexion>(LProxies, LSessions, LAppelant, LInterlocuteur->GetFabriqueInvocateurs());
}

void TApplicationServeurQV::Demarrer() {
  try {
    TApplicationCommuneVexor::Demarrer();
    DictionnaireExtensions().Get<IGestionSessionsUtilisateurs>()->CreerSessionApplicative();
    FMachineAEtats->Demarrer();
    ::setenv("RelanceParSvcMaj", "", 1);
    TSingletonServiceNTVexor::SetStatutDemarre();
    DictionnaireExtensions().Get<IAdminJournalEvenement>()->AjouterEvenement({"HIST"}, 0, "Redémarrage du serveur");
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    SetCodeSortieProcessus(1);
    throw;
  }
}

void TApplicationServeurQV::Arreter() {
  TSingletonServiceNTVexor::SetStatutArretEnCours(KEstimationTempsArretMs);
  // The displayed base is saved before it closes: nobody is left to confirm anything.
  if (FBaseAffichee) {
    try {
      FBaseAffichee->Enregistrer();
    } catch (const std::exception& E) {
      JournaliserException(E, "TApplicationServeurQV.Arreter");
    }
    FBaseAffichee->FermerBaseAvecConfirmation(false);
  }
  if (FListeZurUrizs) FListeZurUrizs->Vider();
  if (FMachineAEtats) FMachineAEtats->Arreter();
  if (FGestionnaireTransfertFlux) FGestionnaireTransfertFlux->ViderGestionsFlux();
  if (TRef<IGestionSessionsUtilisateurs> LSessions; DictionnaireExtensions().TryGet(LSessions)) LSessions->FermerSessionApplicative();
  FGestionInstancesApplication = nullptr;
  if (TRef<IAdminJournalEvenement> LJournal; DictionnaireExtensions().TryGet(LJournal))
    LJournal->AjouterEvenement({"HIST"}, 0, "Arrêt du serveur");
  TApplicationCommuneVexor::Arreter();
}

const std::vector<TGUID>& TApplicationServeurQV::ExtensionsRetireesParFinaliser() {
  static const std::vector<TGUID> L = {
      IGestionFormatDuree::IID, guid::IGestionStatistiquesHebergement, guid::IInfosSurveillanceServeur,
      guid::IAuxSWEtatServeur, guid::IAuxSWPublicationServeur, guid::IAuxSWGestionFichierBase,
      guid::IModeleSauvegardeArchivage, guid::IControleurClientsConnectesAvantDesactivation, ITraceurEvenementsTcp::IID,
      guid::IPilotageServeurCP, guid::IGestionAdministrationADistance, guid::IGestionParametresServiceWebAdmin,
      guid::IInfosCoordonneesServeursConstatees, guid::IGestionnaireLoginServeurParToken, guid::IGestionEnvoiMailServeur,
      guid::IGestionBEE, guid::IServeurCAS, IStockageParametresAntivirus::IID, guid::IGestionTraitementDiffere,
      guid::IClientSvcMaj, guid::IGestionDernieresBasesOuvertes, guid::IGestionProfilsMessagerie,
      guid::IInfosBasePublieeServeur, IGestionModeExclusifServeur::IID, guid::IGestionRapportErreur,
      guid::IStockagePolitiqueRapportErreur, guid::IAdministrationGestionPublication, guid::IAdminGestionArchivageSauvegarde,
      guid::IGestionnaireTransfertFluxServeur,
      // the service parameters
      IParametresServicesNT::IID,
      guid::IGestionMemorisationServeurPourMaj, guid::IStockageConnexionServeurPourMaj, IMachineAEtatsServeurQV::IID,
      INotifieurMessagesServeur::IID, IInformationsMachineAEtats::IID, guid::IParametresConnexionServiceNTClient,
      IBlackListageServeurTCP::IID, guid::IManagerGestionnairesLoginClient, IPileGestionMessageSimple::IID,
      IManipulationEtatModeExclusif::IID, IConsultationEtatModeExclusif::IID, IInfosGenreBaseInterlocuteurDistant::IID,
      // the endpoint
      guid::IControleurEtatApplication, IServeur::IID,
      ISessionCourante::IID, IGestionSessionsUtilisateurs::IID, INotifieurEventImpactantSession::IID, INotifieurChangementSession::IID,
      guid::IGestionDroitsFonctionnelsAdmin, IInfosServeurDonneesEnCours::IID,
      guid::IGestionJetonsLogin, IGestionDeconnexions::IID, IGestionBaseUtilisateurs::IID, IServeursDonneesUtilisateurs::IID,
      IGestionBaseDemarrageServeur::IID, IListeFournisseurLogStatistiques::IID, IGestionnaireRepertoire::IID,
      guid::IPersistanceParamEnvoiSMSServeur, guid::IStockageParametresInternet, guid::IPersistanceEnvoiMailServeur,
      IJournalException::IID, guid::IInstanciateurGestionZurUrizAffichee, guid::IInstanciateurProgression,
      // after the list of bases is freed
      IListeZurUrizs::IID, IEmplacementsBaseQV::IID, guid::IJournalChangementsMdP, guid::ISessionsClientsHttp,
      guid::IMemorisationJetonLogin, IPersistanceEmpreinteCertificats::IID, IGestionnaireRepertoire::IID, IPersistanceParametresApplicatif::IID,
  };
  return L;
}

void TApplicationServeurQV::Finaliser() {
  FFournisseurFichierTemporaireApplicatif = nullptr;
  FGestionChiffrementRSACertificat = nullptr;
  FDiffuseurMajProgrammee = nullptr;
  const std::vector<TGUID>& LRetirees = ExtensionsRetireesParFinaliser();
  size_t I = 0;
  auto RetirerJusqua = [&](const TGUID& AGuid) {
    for (; I < LRetirees.size(); ++I) {
      SupprimerExtension(LRetirees[I]);
      if (LRetirees[I] == AGuid) {
        ++I;
        return;
      }
    }
  };
  RetirerJusqua(guid::IGestionnaireTransfertFluxServeur);
  FGestionnaireTransfertFlux = nullptr;
  FInfosPointWeb = nullptr;
  TSingletonServiceNTVexor::ResetParametresServiceNT();
  RetirerJusqua(IParametresServicesNT::IID);
  if (!TSingletonServiceNTVexor::EstLance()) InstallerGestionSignauxArret(nullptr);
  RetirerJusqua(IInfosGenreBaseInterlocuteurDistant::IID);
  FAbonneurInterlocuteur = nullptr;
  TObjet::Liberer(std::exchange(FModuleServeurDonnees, nullptr));
  FSynchronisationSessionsConsoleHeb = nullptr;
  FMachineAEtats = nullptr;
  RetirerJusqua(IServeur::IID);
  FServeur = nullptr;
  FReseau.reset();
  RetirerJusqua(guid::IInstanciateurProgression);
  TUtilZurUriz::LibererListeZurUrizs();
  FBaseAffichee = nullptr;
  FListeZurUrizs = nullptr;
  FUtilisateurs = nullptr;
  FInfosServeurDonnees = nullptr;
  FJournalClientsMorts = nullptr;
  RetirerJusqua(IPersistanceParametresApplicatif::IID);
  FParametres = nullptr;
  FGestionArret = nullptr;
  TApplicationCommuneVexor::Finaliser();
}

void TApplicationServeurQV::SignalerAuJournalSysteme(const std::string& AMessage) {
  platform::TJournalSysteme(Nom(), CheminJournalSysteme()).Ecrire(platform::TypeGraviteJournal::Erreur, AMessage);
  if (!TSingletonServiceNTVexor::EstLance()) std::fputs((AMessage + "\n").c_str(), stderr);
}

void TApplicationServeurQV::ErreurInitialisation(const std::string& AClasse, const std::string& AMessage) {
  if (AMessage.empty()) return;
  if (CodeSortieProcessus() == 0) SetCodeSortieProcessus(1);
  if (FEtape < 33)
    SignalerAuJournalSysteme(AMessage);
  else
    TApplicationCommuneVexor::ErreurInitialisation(AClasse, AMessage);
}

void TApplicationServeurQV::ErreurExecution(const std::string& AClasse, const std::string& AMessage) {
  if (CodeSortieProcessus() == 0) SetCodeSortieProcessus(1);
  TApplicationCommuneVexor::ErreurExecution(AClasse, AMessage);
}

void TApplicationServeurQV::SurExceptionApplication(const std::string& AClasse, const std::string& AMessage) {
  TRef<IAdminJournalEvenement> LJournal;
  if (!DictionnaireExtensions().TryGet(LJournal)) return;
  try {
    LJournal->AjouterEvenement({"APPLICATION"}, 2, "Application Exception : " + AClasse + " - " + AMessage + " - ");
  } catch (const std::exception&) {
  }
}

}  // namespace qv
