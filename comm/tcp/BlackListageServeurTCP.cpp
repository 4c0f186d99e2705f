#include "comm/tcp/BlackListageServeurTCP.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <unordered_map>

#include "comm/invocation/AbonneInterlocuteur.h"
#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/invocation/Interlocuteur.h"
#include "comm/tcp/CommunicationTcpServeur.h"
#include "comm/tcp/EnvoiHost.h"
#include "comm/tcp/EvenementsBlacklistage.h"
#include "core/base/BaseDeTemps.h"
#include "core/base/Chaines.h"
#include "core/base/Fichiers.h"
#include "core/base/FluxFichier.h"
#include "core/base/Horodatage.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "core/serialisation/XMLUtils.h"
#include "model/domains/Calendrier.h"
#include "platform/MinuterieBoucle.h"

namespace qv {

namespace fs = std::filesystem;

// ---- exceptions of the peers

QV_DECLARER_CLASSES_SERIALISABLES(EExceptionDeconnexionClient);

void EExceptionDeconnexionClient::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireShortInt(static_cast<int8_t>(FModeDeconnexion));
}

void EExceptionDeconnexionClient::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
  const auto L = static_cast<uint8_t>(AFormateur.LireShortInt());
  FModeDeconnexion = L <= MDA_Reserve11 ? static_cast<TypeModeDeconnexionApplicatif>(L) : MDA_Aucun;
}

// ---- channel routines

int32_t IdentConnexionDeCanal(const std::string& ADescription) {
  const nlohmann::json L = nlohmann::json::parse(ADescription, nullptr, false);
  if (!L.is_object()) return 0;
  const std::string LId = L.value("cnxid", std::string());
  if (LId.size() < 2 || LId[0] != '#' || LId.size() > 11) return 0;
  int64_t N = 0;
  for (size_t I = 1; I < LId.size(); ++I) {
    if (LId[I] < '0' || LId[I] > '9') return 0;
    N = N * 10 + (LId[I] - '0');
  }
  return N <= std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(N) : 0;
}

namespace {

bool EstCanalTcp(const std::string& ADescription) {
  const nlohmann::json L = nlohmann::json::parse(ADescription, nullptr, false);
  return L.is_object() && L.value("type", std::string()) == "tcp";
}

// The workstation of a host message: its machine and its session, empty when neither is known.
std::string IdentifiantPosteDe(const TEnvoiHostClient& AHost) {
  if (AHost.FIdPoste.empty() && AHost.FIdSession.empty()) return {};
  return AHost.FIdPoste + "-" + AHost.FIdSession;
}

template <class TEvenement, auto Methode, class C>
TEvenement Gestionnaire(C* AObjet) {
  return TEvenement{TEvenement::template De<Methode>(AObjet)};
}

// ---- subscriptions

class TControleurBlacklistageAvantActivation {
public:
  TControleurBlacklistageAvantActivation(TGestionnaireInvocateursMultiples& AServeur, TBlackListageClientServeur& ABlackListe)
      : FServeur(AServeur), FBlackListe(ABlackListe) {
    FServeur.GetInvocateur<TEvenementQueryActivation>()->Abonner(Handler());
  }
  ~TControleurBlacklistageAvantActivation() { FServeur.GetInvocateur<TEvenementQueryActivation>()->Desabonner(Handler()); }
  void SurQueryActivation(const TypeContexteActivation& AContexte) { FBlackListe.ControlerParametresAvantActivation(AContexte); }

private:
  TEvenementQueryActivation Handler() {
    return Gestionnaire<TEvenementQueryActivation, &TControleurBlacklistageAvantActivation::SurQueryActivation>(this);
  }
  TGestionnaireInvocateursMultiples& FServeur;
  TBlackListageClientServeur& FBlackListe;
};

class TAbonnementBlacklistageServeur : public TAvecInterfaces<TObjetInterfacable, IAbonnementBlacklistage> {
public:
  TAbonnementBlacklistageServeur(TBlackListageServeurTCP& AService, TGestionnaireInvocateursMultiples& AServeur)
      : TAvecInterfaces(true), FService(&AService), FServeur(&AServeur) {
    Abonner(true);
    FControleur = std::make_unique<TControleurBlacklistageAvantActivation>(AServeur, AService.BlackListe());
  }
  ~TAbonnementBlacklistageServeur() override { Desabonner(); }
  void Desabonner() override {
    if (!FServeur) return;
    FControleur.reset();
    Abonner(false);
    FServeur = nullptr;
  }

  void SurOuverture(std::string AAdresseIp, bool& AAcceptee) { FService->SurOuvertureCanal(AAdresseIp, AAcceptee); }
  void SurLecture(std::string ANomCanal, bool& AAcceptee, int32_t& ADureeRefusMs) {
    FService->SurLectureDonnees(ANomCanal, AAcceptee, ADureeRefusMs);
  }
  void SurMauvaisFormat(std::string ANomCanal, std::string ARaison) { FService->SurMauvaisFormat(ANomCanal, ARaison); }
  void SurDeconnexion(std::string ANomCanal) { FService->SurDeconnexion(ANomCanal); }
  void SurHostClient(std::string ANomCanal, const TEnvoiHostClient& AHost, bool) { FService->SurReceptionHostClient(ANomCanal, AHost); }
  void SurAnnonceRelais(std::string AAdresseIp, bool& AAutorise) { FService->SurAnnonceRelais(AAdresseIp, AAutorise); }

private:
  template <class TEvenement>
  void Basculer(bool AAbonner, TEvenement AGestionnaire) {
    if (AAbonner)
      FServeur->GetInvocateur<TEvenement>()->Abonner(AGestionnaire);
    else
      FServeur->GetInvocateur<TEvenement>()->Desabonner(AGestionnaire);
  }
  void Abonner(bool AAbonner) {
    using T = TAbonnementBlacklistageServeur;
    Basculer(AAbonner, TEvenementBlacklistageSurOuvertureCanal::De<&T::SurOuverture>(this));
    Basculer(AAbonner, TEvenementBlacklistageSurLectureDonnees::De<&T::SurLecture>(this));
    Basculer(AAbonner, TEvenementMauvaisFormatEchangeDonnees::De<&T::SurMauvaisFormat>(this));
    Basculer(AAbonner, Gestionnaire<TEvenementDeconnexionServeur, &T::SurDeconnexion>(this));
    Basculer(AAbonner, Gestionnaire<TEvenementReceptionHostClientBrut, &T::SurHostClient>(this));
    Basculer(AAbonner, Gestionnaire<TEvenementBlacklistageSurAnnonceRelais, &T::SurAnnonceRelais>(this));
  }

  TBlackListageServeurTCP* FService;
  TGestionnaireInvocateursMultiples* FServeur;
  std::unique_ptr<TControleurBlacklistageAvantActivation> FControleur;
};

class TAbonnementBlacklistageInterlocuteur
    : public TAvecInterfaces<TObjetInterfacable, IAbonneInterlocuteur, IAbonnementBlacklistage> {
public:
  TAbonnementBlacklistageInterlocuteur(TBlackListageServeurTCP& AService, IInterlocuteur* AInterlocuteur)
      : TAvecInterfaces(true), FService(&AService), FInterlocuteur(AInterlocuteur) {}

  void Desabonner() override {
    if (!FInterlocuteur) return;
    TRef<IInterlocuteur> L = std::move(FInterlocuteur);
    L->Desabonner(this);
  }
  void SurConnexion(IInterlocuteur*) override {}
  void SurDeconnexion(IInterlocuteur*) override {}
  void SurTrace(const std::string&) override {}
  void SurErreur(IInterlocuteur*, const std::string&) override {}
  void SurEnvoiNotification(IInterlocuteur*, const TGUID&, int32_t, bool&) override {}

  void SurAjoutIdentifiantImage(const TGUID& AIdentifiant) override {
    std::string LCanal;
    if (!FInterlocuteur || !NomCanalItineraire(FInterlocuteur->Itineraire(AIdentifiant), LCanal)) return;
    const TypeInfoCanal* L = FService->InfoCanal(LCanal, false);
    if (!L || !L->HostRecu || L->IdentifiantPoste.empty()) return;
    FCanaux[AIdentifiant] = LCanal;
    FService->SurIdentificationMachine(AIdentifiant, LCanal);
  }
  void SurSuppressionIdentifiantImage(const TGUID& AIdentifiant) override {
    const auto I = FCanaux.find(AIdentifiant);
    if (I == FCanaux.end()) return;
    const std::string LCanal = std::move(I->second);
    FCanaux.erase(I);
    FService->SurSuppressionIdentifiant(LCanal);
  }
  void SurVerificationContraintesApplicatives(const TGUID& AIdInterlocuteurImage) override {
    std::string LCanal;
    const bool LTrouve = FInterlocuteur && NomCanalItineraire(FInterlocuteur->Itineraire(AIdInterlocuteurImage), LCanal);
    FService->VerifierContraintesApplicatives(LCanal, LTrouve);
  }

private:
  TBlackListageServeurTCP* FService;
  TRef<IInterlocuteur> FInterlocuteur;
  std::unordered_map<TGUID, std::string, HachageGuid> FCanaux;
};

// ---- the security level

struct TypeReglagesNiveau {
  int64_t DelaiIP;
  int64_t DelaiMachine;
  int64_t Permanence;
  int32_t NombreMax;
  uint32_t LimiteMachine;
  uint32_t ValeurSortie;
  uint32_t K;
};
constexpr TypeReglagesNiveau KReglages[3] = {{119'000, 59'000, 1'860'000, 1000, 500, 300, 1},
                                             {119'000, 59'000, 1'860'000, 1000, 300, 200, 2},
                                             {600'000, 300'000, 660'000, 500, 300, 200, 5}};

void AppliquerNiveauBlackListe(TBlackListageClientServeur& B, int32_t ANiveau) {
  if (ANiveau < 1 || ANiveau > 4) return;
  const bool LNiveau1 = ANiveau == 1;
  uint32_t K = 0;
  if (LNiveau1) {
    B.SetDesactiverLaBlackliste(true);
    B.SetDelaiDePermanenceDansLaBlackListe(3'540'000);
  } else {
    const TypeReglagesNiveau& R = KReglages[ANiveau - 2];
    B.SetDesactiverLaBlackliste(false);
    B.SetDelaiSortieBlackList(EntiteIP, R.DelaiIP);
    B.SetDelaiSortieBlackList(EntiteMachine, R.DelaiMachine);
    B.SetDelaiDePermanenceDansLaBlackListe(R.Permanence);
    B.SetLimiteNombreEnregistrementBlackList(R.NombreMax);
    B.SetLimiteBlackListage(EntiteMachine, R.LimiteMachine);
    B.SetValeurSortieBlacklistage(EntiteIP, R.ValeurSortie);
    B.SetValeurSortieBlacklistage(EntiteMachine, R.ValeurSortie);
    K = R.K;
  }
  const uint32_t LCent = LNiveau1 ? 0 : 100;
  B.DeclarerEvenement("Connexion", false, true, K, 0);
  B.DeclarerEvenement("IdentificationMachine", false, true, 0, K);
  B.DeclarerEvenement("Identification", true, true, LCent, 0);
  B.DeclarerEvenement("Authentification", true, true, LCent, 0);
  B.DeclarerEvenement("VerificationCodePIN", true, true, LCent, 0);
  B.DeclarerEvenement("VerificationCodeReinitPIN", true, true, LCent, 0);
  B.DeclarerEvenement("EchangeDonnées", true, true, LNiveau1 ? 0 : 500, 0);
  const uint32_t LLimiteMachine = B.GetLimiteBlackListage(EntiteMachine);
  if (B.ModeBlackListageMachine()) {
    B.SetLimiteBlackListage(EntiteIP, LLimiteMachine * 10);
  } else {
    B.SetLimiteBlackListage(EntiteIP, LLimiteMachine);
    B.SetDelaiSortieBlackList(EntiteIP, B.GetDelaiSortieBlackList(EntiteMachine));
    B.SetValeurSortieBlacklistage(EntiteIP, B.GetValeurSortieBlacklistage(EntiteMachine));
  }
  if (B.ModePasDeBlacklistage()) {
    B.SetLimiteBlackListage(EntiteIP, B.GetLimiteBlackListage(EntiteIP) * 1000);
    B.SetLimiteBlackListage(EntiteMachine, B.GetLimiteBlackListage(EntiteMachine) * 1000);
  }
}

// ---- settings: the former text form

TypeParametreSecuriteClientServeur GenreVersion1(const std::string& ANom) {
  static const char* const KNoms[] = {
      "ParametreSecuriteClientServeur_Aucune",           "ParametreSecuriteClientServeur_AdresseControlee",
      "ParametreSecuriteClientServeur_AdressePrivilegiee", "ParametreSecuriteClientServeur_AdresseInderdite",
      "ParametreSecuriteClientServeur_AdresseServeur",   "ParametreSecuriteClientServeur_AdresseServeurHttp",
      "ParametreSecuriteClientServeur_AdresseRelais",    "ParametreSecuriteClientServeur_AdresseServiceWeb",
      "ParametreSecuriteClientServeur_AdresseClient"};
  for (size_t I = 0; I < std::size(KNoms); ++I)
    if (ANom == KNoms[I]) return static_cast<TypeParametreSecuriteClientServeur>(I + 1);
  return ParametreSecurite_Erreur;
}

int32_t EntierOuDefaut(const std::string& ATexte, int32_t ADefaut) {
  const std::string L = Rogner(ATexte);
  if (L.empty() || L.size() > 11) return ADefaut;
  size_t P = L[0] == '-' || L[0] == '+' ? 1 : 0;
  if (P == L.size()) return ADefaut;
  int64_t N = 0;
  for (; P < L.size(); ++P) {
    if (L[P] < '0' || L[P] > '9') return ADefaut;
    N = N * 10 + (L[P] - '0');
  }
  if (L[0] == '-') N = -N;
  return N < std::numeric_limits<int32_t>::min() || N > std::numeric_limits<int32_t>::max() ? ADefaut : static_cast<int32_t>(N);
}

const char* const KEnTeteLog =
    "<HEAD><STYLE type=\"text/css\">"
    ".titre {border-left: 1px solid black; border-top: 1px solid black; border-bottom: 1px solid black}"
    ".titreborddroit {border: 1px solid black}"
    ".contenu {border-bottom: 1px solid #999999; border-left: 1px solid grey}"
    ".contenuborddroit {border-bottom: 1px solid #999999; border-left: 1px solid grey; border-right: 1px solid black}"
    ".contenubordgauche {border-bottom: 1px solid #999999; border-left: 1px solid black}"
    ".body, .titre, .titreborddroit, .contenu, .contenuborddroit, .contenubordgauche "
    "{font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 10px}"
    "</STYLE></HEAD>";

}  // namespace

// ---- settings

TStockageParametresSecurite::TStockageParametresSecurite(TRef<IPersistanceParametresApplicatif> APersistance,
                                                         TBlackListageClientServeur& ABlackListe, int32_t& ANiveauSecurite)
    : FPersistance(std::move(APersistance)), FBlackListe(ABlackListe), FNiveauSecurite(ANiveauSecurite) {}

void TStockageParametresSecurite::Ecrire() {
  if (!FPersistance) return;
  std::optional<TElementXml> LAncien;
  bool LModele = false;
  int32_t LVersion = 0;
  if (FPersistance->AtteindreNoeud(KSectionAncienne, LAncien, LModele, LVersion) && LAncien && !LModele) LAncien->Supprimer();
  TElementXml LSection = FPersistance->AjouterNoeud(KSection, KVersion, true);
  TXMLUtils::AjouterNoeudInt(LSection, "NiveauSecurite", FNiveauSecurite);
  TXMLUtils::AjouterNoeudBool(LSection, "FiltrageDesApplications", FBlackListe.FiltrageDesApplications());
  TXMLUtils::AjouterNoeudBool(LSection, "GererParInterdiction", FBlackListe.GererParInterdiction());
  TXMLUtils::AjouterNoeudCard(LSection, "InterdictionApplication", FBlackListe.InterdictionApplication().FValeur);
  TXMLUtils::AjouterNoeudBool(LSection, "ModePasDeBlacklistage", FBlackListe.ModePasDeBlacklistage());
  TXMLUtils::AjouterNoeudBool(LSection, "ActiverModeMachine", FBlackListe.ModeBlackListageMachine());
  TElementXml LAdresses = TXMLUtils::AjouterNoeudFils(LSection, "AdressesIPBlacklistage");
  for (const TypeIPBlackListage& R : FBlackListe.ListeIPBlackListage()) {
    if (R.Genre == ParametreSecurite_Erreur) continue;
    TElementXml LIP = TXMLUtils::AjouterNoeudFils(LAdresses, "IP");
    TXMLUtils::AffecterAttribut(LIP, "genre", NomParametreSecurite(R.Genre));
    if (R.IPFin.EstVide()) {
      TXMLUtils::AffecterAttribut(LIP, "adresse", R.IPDebut.EnChaine());
    } else {
      TXMLUtils::AffecterAttribut(LIP, "debut", R.IPDebut.EnChaine());
      TXMLUtils::AffecterAttribut(LIP, "fin", R.IPFin.EnChaine());
    }
  }
  FPersistance->EcrireFichier();
}

void TStockageParametresSecurite::Lire() {
  if (!FPersistance) return;
  std::optional<TElementXml> LSection;
  bool LModele = false;
  int32_t LVersion = 0;
  if (!FPersistance->AtteindreNoeud(KSection, LSection, LModele, LVersion) &&
      !FPersistance->AtteindreNoeud(KSectionAncienne, LSection, LModele, LVersion))
    return;
  if (!LSection) return;
  TBlackListageClientServeur& B = FBlackListe;
  if (LVersion == 1) {
    if (const auto LTous = TXMLUtils::SelectionnerNoeudXPath(*LSection, "TOUSPARAMETRES"))
      LireTexteVersion1(TXMLUtils::ValeurTexte(*LTous, "", ""));
    const std::string LNom = EnMajuscules("ModePasDeBlacklistage");
    if (TXMLUtils::ExisteNoeudXPath(*LSection, LNom))
      B.SetModePasDeBlacklistage(TXMLUtils::ValeurBool(*LSection, LNom, B.ModePasDeBlacklistage()));
  } else if (LVersion == KVersion) {
    FNiveauSecurite = TXMLUtils::ValeurInt(*LSection, "NiveauSecurite", FNiveauSecurite);
    B.SetFiltrageDesApplications(TXMLUtils::ValeurBool(*LSection, "FiltrageDesApplications", B.FiltrageDesApplications()));
    B.SetGererParInterdiction(TXMLUtils::ValeurBool(*LSection, "GererParInterdiction", B.GererParInterdiction()));
    TypeParametreInterdictionApplication LInterdiction;
    LInterdiction.FValeur = TXMLUtils::ValeurCardinal(*LSection, "InterdictionApplication", B.InterdictionApplication().FValeur);
    B.SetModePasDeBlacklistage(TXMLUtils::ValeurBool(*LSection, "ModePasDeBlacklistage", B.ModePasDeBlacklistage()));
    B.SetModeBlackListageMachine(TXMLUtils::ValeurBool(*LSection, "ActiverModeMachine", B.ModeBlackListageMachine()));
    TypeListeIPBlackListage LListe;
    for (TElementXml LIP : TXMLUtils::SelectionnerNoeudsXPath(*LSection, "AdressesIPBlacklistage/IP")) {
      TypeIPBlackListage R;
      R.Genre = ParametreSecuriteDeNom(TXMLUtils::ValeurAttribut(LIP, "genre"));
      R.IPDebut = TypeAdresseIP::FromString(TXMLUtils::ValeurTexte(LIP, "@adresse | @debut", ""));
      if (TXMLUtils::ExisteNoeudXPath(LIP, "@fin")) R.IPFin = TypeAdresseIP::FromString(TXMLUtils::ValeurAttribut(LIP, "fin"));
      LListe.push_back(std::move(R));
    }
    B.SetInterdictionApplication(LInterdiction);
    B.SetListeIPBlackListage(LListe);
  }
  // A section of a later version is left as it stands: rewriting it would lose what this
  // version cannot read.
  if (LModele || LVersion == 1) Ecrire();
}

void TStockageParametresSecurite::LireTexteVersion1(const std::string& ATexte) {
  TBlackListageClientServeur& B = FBlackListe;
  B.SetListeIPBlackListage({});
  std::string LReste = ATexte;
  if (ExtraireJusquA(LReste, u';') != "version 1.0") return;
  // The rules of the former form join the declared ones, so that the form written next
  // keeps them.
  TypeListeIPBlackListage LListe;
  while (!LReste.empty()) {
    std::string LElement = ExtraireJusquA(LReste, u';');
    const std::string LGenreElement = ExtraireJusquA(LElement, u':');
    if (LGenreElement == "IP") {
      const std::string LDebut = ExtraireJusquA(LElement, u':');
      const std::string LFin = ExtraireJusquA(LElement, u':');
      const TypeParametreSecuriteClientServeur LGenre = GenreVersion1(ExtraireJusquA(LElement, u':'));
      const TypeParametreSecuriteClientServeur LRefuse = GenreVersion1(ExtraireJusquA(LElement, u':'));
      if (!LDebut.empty() || !LFin.empty())
        LListe.push_back({LGenre, TypeAdresseIP::FromString(LDebut), TypeAdresseIP::FromString(LFin)});
      else
        B.InterdireApplication(LGenre, LRefuse);
    } else if (LGenreElement == "BOOLEAN") {
      const std::string LNom = ExtraireJusquA(LElement, u':');
      const bool LValeur = EntierOuDefaut(ExtraireJusquA(LElement, u':'), 0) != 0;
      if (LNom == "GererParInterdiction") B.SetGererParInterdiction(LValeur);
      if (LNom == "FiltrageDesApplications") B.SetFiltrageDesApplications(LValeur);
    } else if (LGenreElement == "NiveauSecurite") {
      FNiveauSecurite = EntierOuDefaut(LElement, FNiveauSecurite);
    }
  }
  // A range read with one bound only stands for that one address.
  for (TypeIPBlackListage& R : LListe) {
    if (R.IPDebut.EstVide()) std::swap(R.IPDebut, R.IPFin);
    if (R.IPDebut == R.IPFin) R.IPFin = {};
  }
  std::erase_if(LListe, [](const TypeIPBlackListage& R) { return R.IPDebut.EstVide(); });
  B.SetListeIPBlackListage(LListe);
}

// ---- connection log

TGestionLogBlackListage::TGestionLogBlackListage(platform::TBouclePrincipale* ABoucle, TBlackListageServeurTCP& AService,
                                                 std::string ARepertoire, std::string ASousRepertoire)
    : TAvecInterfaces(false), FService(AService), FRepertoire(std::move(ARepertoire)), FSousRepertoire(std::move(ASousRepertoire)) {
  if (ABoucle) FTimer = std::make_unique<platform::TMinuterieBoucle>(*ABoucle, FIntervalle, [this] { EcrireSuivi(); });
}

TGestionLogBlackListage::~TGestionLogBlackListage() = default;

void TGestionLogBlackListage::AppliquerNiveau(int32_t ANiveau) {
  if (ANiveau < 1 || ANiveau > 4) return;
  FActif = ANiveau != 1;
  FIntervalle = ANiveau == 4 ? 600'000 : 1'800'000;
  if (!FTimer) return;
  FTimer->SetIntervalle(FIntervalle);
  FTimer->SetActive(FActif);
}

std::string TGestionLogBlackListage::CheminFichier(double ADate) const {
  return (fs::path(FRepertoire) / FSousRepertoire / (FormaterDate(ADate, "yyyy-mm-dd") + ".log")).string();
}

void TGestionLogBlackListage::EcrireSuivi() {
  const double LMaintenant = Maintenant();
  const std::string LChemin = CheminFichier(LMaintenant);
  CreerDossiers(fs::path(LChemin).parent_path().string());
  std::unique_ptr<TFluxFichier, TLibererObjet> LFichier(Creer<TFluxFichier>(LChemin, TypeModeFluxFichier::OuvrirOuCreer));
  LFichier->SetPosition(LFichier->Taille());
  std::string L;
  auto Ligne = [&L](const std::string& A) { L += A + "\r\n"; };
  if (LFichier->Taille() == 0) {
    L = "\xEF\xBB\xBF";
    Ligne("<HTML>");
    Ligne(KEnTeteLog);
    Ligne("<BODY class=body>");
    Ligne(Formater("Suivi des connexions du %s<BR><BR>", {FormaterDate(LMaintenant, "yyyy-mm-dd")}));
  }
  Ligne("<br><hr align=\"left\" width=\"800px\">" + FormaterDate(LMaintenant, "hh:nn:ss") + "<br>");
  Ligne(FService.Limitation().ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence());
  Ligne("<table><tr><td width=440px class=body valign=\"top\">Adresses IP connectées");
  Ligne(FService.BlackListe().ProduireChainePourAffichageHTMLBlackListIP() + "</td><td class=body valign=\"top\">");
  Ligne("Postes connectés identifiés");
  Ligne("</td></tr></table>");
  LFichier->Ecrire(L.data(), static_cast<int64_t>(L.size()));
}

std::vector<std::string> TGestionLogBlackListage::FichiersATransferer(const std::string&) {
  const std::string L = CheminFichier(Maintenant() - 1);
  std::error_code E;
  if (!fs::exists(L, E)) return {};
  return {L};
}

// ---- the service

TBlackListageServeurTCP::TBlackListageServeurTCP(TRef<IInformationApplication> AInformationApplication,
                                                 TGestionnaireInvocateursMultiples* AEvenements,
                                                 TRef<IPersistanceParametresApplicatif> APersistance,
                                                 const TypeGenresApplicationsVexor& AServeursControles,
                                                 const TypeGenresApplicationsVexor& AClientsControles,
                                                 const std::string& ARepertoireJournaux, const std::string& ASousRepertoireLog,
                                                 TRef<IListeFournisseurLogStatistiques> AListeLogs, platform::TBouclePrincipale* ABoucle)
    : TAvecInterfaces(true),
      FInformationApplication(std::move(AInformationApplication)),
      FEvenements(AEvenements),
      FBlackListe(AServeursControles, AClientsControles, ARepertoireJournaux),
      FStockage(std::make_unique<TStockageParametresSecurite>(std::move(APersistance), FBlackListe, FNiveauSecurite)),
      FLog(Creer<TGestionLogBlackListage>(ABoucle, *this, ARepertoireJournaux, ASousRepertoireLog)),
      FListeLogs(std::move(AListeLogs)) {
  if (FListeLogs) FListeLogs->AjouterFournisseur(InterfaceDe<IFournisseurLogStatistiques>(FLog.get()));
  AbonnerLogins(true);
  FNiveauSecurite = KNiveauSecuriteParDefaut;
  FStockage->Lire();
  AppliquerNiveauBlackListe(FBlackListe, FNiveauSecurite);
  FLimitation.AppliquerNiveauSecurite(FNiveauSecurite);
  FLog->AppliquerNiveau(FNiveauSecurite);
}

TBlackListageServeurTCP::~TBlackListageServeurTCP() {
  for (const TRef<IAbonnementBlacklistage>& L : FAbonnements) L->Desabonner();
  FAbonnements.clear();
  AbonnerLogins(false);
  if (FListeLogs) FListeLogs->RetirerFournisseur(FLog.get());
}

void TBlackListageServeurTCP::AbonnerLogins(bool AAbonner) {
  if (!FEvenements) return;
  using T = TBlackListageServeurTCP;
  auto Basculer = [&](auto AGestionnaire) {
    using E = decltype(AGestionnaire);
    if (AAbonner)
      FEvenements->GetInvocateur<E>()->Abonner(AGestionnaire);
    else
      FEvenements->GetInvocateur<E>()->Desabonner(AGestionnaire);
  };
  Basculer(Gestionnaire<TEvenementReponseIdentificationServeur, &T::SurReponseIdentification>(this));
  Basculer(Gestionnaire<TEvenementReponseAuthentificationServeur, &T::SurReponseAuthentification>(this));
  Basculer(Gestionnaire<TEvenementVerificationCodePIN, &T::SurVerificationCodePIN>(this));
  Basculer(Gestionnaire<TEvenementVerificationCodeReinitPIN, &T::SurVerificationCodeReinitPIN>(this));
}

void TBlackListageServeurTCP::AbonnerServeur(TGestionnaireInvocateursMultiples& AEvenementsServeur,
                                             TCommunicationTcpServeur* ACommunication) {
  FAbonnements.push_back(InterfaceDe<IAbonnementBlacklistage>(Creer<TAbonnementBlacklistageServeur>(*this, AEvenementsServeur)));
  if (ACommunication) FCommunications.push_back(ACommunication);
}

void TBlackListageServeurTCP::AbonnerInterlocuteurs(IInterlocuteur* AInterlocuteur) {
  if (!AInterlocuteur) return;
  auto* L = Creer<TAbonnementBlacklistageInterlocuteur>(*this, AInterlocuteur);
  FAbonnements.push_back(InterfaceDe<IAbonnementBlacklistage>(L));
  AInterlocuteur->Abonner(InterfaceDe<IAbonneInterlocuteur>(L));
}

std::vector<TypeIPPosteConnecte> TBlackListageServeurTCP::GetListePostesConnectes() {
  std::vector<TypeIPPosteConnecte> L = FBlackListe.ListeIPPostesConnectes();
  std::erase_if(L, [](const TypeIPPosteConnecte& P) { return P.IP.EstVide(); });
  return L;
}

void TBlackListageServeurTCP::GetParametres(int32_t& ANiveau, bool& AFiltrageDesApplications, bool& AGererParInterdiction,
                                            uint32_t& AInterdictionApplication, TypeListeIPBlackListage& AListe) {
  ANiveau = FNiveauSecurite;
  AFiltrageDesApplications = FBlackListe.FiltrageDesApplications();
  AGererParInterdiction = FBlackListe.GererParInterdiction();
  AInterdictionApplication = FBlackListe.InterdictionApplication().FValeur;
  AListe = FBlackListe.ListeIPBlackListage();
}

void TBlackListageServeurTCP::AppliquerNiveauSecurite() { AppliquerNiveauBlackListe(FBlackListe, FNiveauSecurite); }

void TBlackListageServeurTCP::SetModePasDeBlackListage(bool AValeur) {
  FBlackListe.SetModePasDeBlacklistage(AValeur);
  FBlackListe.EffacerBlacklist();
  AppliquerNiveauSecurite();
  Enregistrer();
}

void TBlackListageServeurTCP::SetModeBlackListageMachine(bool AValeur) {
  FBlackListe.SetModeBlackListageMachine(AValeur);
  FBlackListe.EffacerBlacklist();
  AppliquerNiveauSecurite();
  Enregistrer();
}

void TBlackListageServeurTCP::SetNiveauSecurite(int32_t ANiveau) {
  FNiveauSecurite = ANiveau;
  FLimitation.AppliquerNiveauSecurite(ANiveau);
  FBlackListe.EffacerBlacklist();
  AppliquerNiveauSecurite();
  FLog->AppliquerNiveau(ANiveau);
  Enregistrer();
}

void TBlackListageServeurTCP::SetOptionsSecurite(bool AFiltrageDesApplications, bool AGererParInterdiction) {
  FBlackListe.SetFiltrageDesApplications(AFiltrageDesApplications);
  FBlackListe.SetGererParInterdiction(AGererParInterdiction);
  Enregistrer();
}

void TBlackListageServeurTCP::SetInterdictionApplication(uint32_t AValeur) {
  FBlackListe.SetInterdictionApplication({AValeur});
  Enregistrer();
}

void TBlackListageServeurTCP::AjouterIPBlackListage(const TypeAdresseIP& AAdresse, TypeParametreSecuriteClientServeur AGenre) {
  const TypeAdresseIP LPremier = AAdresse.Premier();
  const TypeAdresseIP LDernier = AAdresse.Dernier();
  for (const TypeIPBlackListage& R : FBlackListe.ListeIPBlackListage()) {
    if (R.Genre != AGenre || R.IPDebut.Addr.size() != AAdresse.Addr.size() || !(R.IPDebut.Premier() <= LPremier)) continue;
    const TypeAdresseIP LFin = R.IPFin.EstVide() ? R.IPDebut.Dernier() : R.IPFin.Dernier();
    if (LFin.Addr.size() == LDernier.Addr.size() && LFin >= LDernier) return;
  }
  TypeListeIPBlackListage L = FBlackListe.ListeIPBlackListage();
  L.push_back({AGenre, AAdresse, {}});
  FBlackListe.SetListeIPBlackListage(L);
  Enregistrer();
}

void TBlackListageServeurTCP::SupprimerIPBlackListage(const TypeAdresseIP& AAdresse, TypeParametreSecuriteClientServeur AGenre) {
  TypeListeIPBlackListage L = FBlackListe.ListeIPBlackListage();
  const auto I = std::find_if(L.begin(), L.end(), [&](const TypeIPBlackListage& R) {
    return R.Genre == AGenre && R.IPDebut == AAdresse && R.IPDebut.Prefixe == AAdresse.Prefixe &&
           (R.IPFin.EstVide() || R.IPFin == AAdresse);
  });
  if (I == L.end()) return;
  L.erase(I);
  FBlackListe.SetListeIPBlackListage(L);
  Enregistrer();
}

void TBlackListageServeurTCP::SetListeIPBlackListage(const TypeListeIPBlackListage& AListe) {
  FBlackListe.SetListeIPBlackListage(AListe);
  Enregistrer();
  AppliquerNiveauSecurite();
}

// ---- channels

TypeInfoCanal* TBlackListageServeurTCP::InfoCanal(const std::string& ANomCanal, bool APointsARecuperer) {
  if (const auto I = FCanaux.find(ANomCanal); I != FCanaux.end()) return &I->second;
  std::string LAdresse;
  if (!TryAdresseDistanteCanal(ANomCanal, LAdresse)) return nullptr;
  TypeInfoCanal L;
  L.NomCanal = ANomCanal;
  L.AdresseIp = LAdresse;
  L.IP = TypeAdresseIP::FromString(LAdresse);
  L.Tcp = EstCanalTcp(ANomCanal);
  L.PointsARecuperer = APointsARecuperer;
  return &FCanaux.emplace(ANomCanal, std::move(L)).first->second;
}

const TypeInfoCanal* TBlackListageServeurTCP::CanalConnu(const std::string& ANomCanal) const {
  const auto I = FCanaux.find(ANomCanal);
  return I == FCanaux.end() ? nullptr : &I->second;
}

void TBlackListageServeurTCP::SurOuvertureCanal(const std::string& AAdresseIp, bool& AAcceptee) {
  if (!AAcceptee) return;
  int64_t LDelai = 0;
  AAcceptee = FBlackListe.AutoriserEvenement(AAdresseIp, std::string(), LDelai);
  if (AAcceptee) FBlackListe.EnregistrerResultatEvenement("Connexion", AAdresseIp, std::string(), true, "Connexion Client");
}

void TBlackListageServeurTCP::SurLectureDonnees(const std::string& ANomCanal, bool& AAcceptee, int32_t& ADureeRefusMs) {
  if (!AAcceptee) return;
  TypeInfoCanal* L = InfoCanal(ANomCanal, true);
  if (!L) {
    AAcceptee = false;
    return;
  }
  int64_t LDelai = 0;
  AAcceptee = FBlackListe.AutoriserEvenementIP(L->IP, L->IdBlacklistage, LDelai, &L->Regles);
  ADureeRefusMs = static_cast<int32_t>(std::clamp<int64_t>(LDelai, 0, std::numeric_limits<int32_t>::max()));
}

void TBlackListageServeurTCP::SurMauvaisFormat(const std::string& ANomCanal, const std::string& ARaison) {
  const bool LConnu = FCanaux.contains(ANomCanal);
  const TypeInfoCanal* L = InfoCanal(ANomCanal, false);
  if (!L) return;
  FBlackListe.EnregistrerResultatEvenement("EchangeDonnées", L->AdresseIp, L->IdBlacklistage, true, ARaison);
  // The server closes a malformed connection before telling of it: an entry made here would
  // outlive its channel.
  if (!LConnu) FCanaux.erase(ANomCanal);
}

void TBlackListageServeurTCP::SurReceptionHostClient(const std::string& ANomCanal, const TEnvoiHostClient& AHostClient) {
  TypeInfoCanal* L = InfoCanal(ANomCanal, true);
  if (!L) return;
  L->HostRecu = true;
  L->IdentifiantPoste = IdentifiantPosteDe(AHostClient);
  L->GenreApplication = AHostClient.FGenreApplication;
  L->Version = AHostClient.FVersion;
}

void TBlackListageServeurTCP::SurAnnonceRelais(const std::string& AAdresseIp, bool& AAutorise) {
  if (AAutorise) AAutorise = !AAdresseIp.empty() && FBlackListe.EstUneIPRelaisAutorise(AAdresseIp);
}

void TBlackListageServeurTCP::SurIdentificationMachine(const TGUID&, const std::string& ANomCanal) {
  TypeInfoCanal* L = InfoCanal(ANomCanal, false);
  if (!L || L->IdentifiantPoste.empty()) return;
  const bool LRecuperer = L->PointsARecuperer;
  L->IdBlacklistage = L->IdentifiantPoste;
  L->PointsARecuperer = false;
  if (LRecuperer)
    FBlackListe.EnregistrerResultatEvenement("IdentificationMachine", L->AdresseIp, L->IdBlacklistage, false,
                                             "Identification machine");
}

void TBlackListageServeurTCP::VerifierContraintesApplicatives(const std::string& ANomCanal, bool ACanalTrouve) {
  const TypeInfoCanal* L = ACanalTrouve ? InfoCanal(ANomCanal, false) : nullptr;
  bool LAccepte = L && L->HostRecu;
  if (LAccepte) {
    const TypeVersion LServeur = FInformationApplication ? FInformationApplication->GetVersion() : VersionApplication();
    LAccepte = TypeVersion::Create(L->Version, 2) == TypeVersion::Create(LServeur, 2);
  }
  // A TCP channel always names its peer: without an address it is not allowed.
  if (LAccepte && L->Tcp && L->AdresseIp.empty()) LAccepte = false;
  if (LAccepte) LAccepte = FBlackListe.ConnexionClientDuGenreAutorisee(L->GenreApplication, L->AdresseIp);
  if (!LAccepte) throw EExceptionDeconnexionClient(MDA_AdresseIpInterditeACeTypeDeClient);
}

// ---- logins

void TBlackListageServeurTCP::SignalerLogin(const std::string& ANomCanal, bool AConnexionDirecte, const std::string& AEvenement,
                                            bool AEchec, const std::string& ARaison) {
  if (!AConnexionDirecte) return;
  const TypeInfoCanal* L = CanalConnu(ANomCanal);
  if (!L) return;
  FBlackListe.EnregistrerResultatEvenement(AEvenement, L->AdresseIp, L->IdBlacklistage, AEchec, ARaison);
}

void TBlackListageServeurTCP::SurReponseIdentification(std::string ANomCanal, TGUID, bool AConnexionDirecte, std::string,
                                                       TypeResultatReponseLogin AResultat) {
  SignalerLogin(ANomCanal, AConnexionDirecte, "Identification", AResultat != RRL_LoginOk, "Identification");
}

void TBlackListageServeurTCP::SurReponseAuthentification(std::string ANomCanal, TGUID, bool AConnexionDirecte,
                                                         TypeResultatReponseLogin AResultat) {
  SignalerLogin(ANomCanal, AConnexionDirecte, "Authentification", AResultat != RRL_LoginOk, "Authentification");
  if (AResultat != RRL_LoginOk || !AConnexionDirecte) return;
  // A client that logged in may send frames up to the protocol's maximum.
  const int32_t LIdent = IdentConnexionDeCanal(ANomCanal);
  if (LIdent == 0) return;
  for (TCommunicationTcpServeur* C : FCommunications)
    if (C->GetInfoConnexionDepuisIdent(LIdent) == ANomCanal) C->MarquerConnexionAuthentifiee(LIdent);
}

void TBlackListageServeurTCP::SurVerificationCodePIN(std::string ANomCanal, TGUID, bool AConnexionDirecte, bool ASucces) {
  SignalerLogin(ANomCanal, AConnexionDirecte, "VerificationCodePIN", !ASucces, "Vérification code PIN");
}

void TBlackListageServeurTCP::SurVerificationCodeReinitPIN(std::string ANomCanal, TGUID, bool AConnexionDirecte, bool ASucces) {
  SignalerLogin(ANomCanal, AConnexionDirecte, "VerificationCodeReinitPIN", !ASucces, "Vérification code réinitialisation PIN");
}

// ---- composition root

TRef<IBlackListageServeurTCP> MettreEnServiceBlackListageServeurTCP(const TypeMiseEnServiceBlackListage& P) {
  const std::string LJournaux = P.DossierDonnees.empty() ? std::string() : (fs::path(P.DossierDonnees) / "Journaux").string();
  auto* LService = Creer<TBlackListageServeurTCP>(
      P.InformationApplication, P.EvenementsApplication, P.Persistance,
      TypeGenresApplicationsVexor{DIZ_ServeurHttp, DIZ_ServiceWeb, GAV_ClientEchangeData}, TypeGenresApplicationsVexor{GAV_Client},
      LJournaux, "connexions_serveur", P.ListeLogs, P.Boucle);
  TRef<IBlackListageServeurTCP> L = InterfaceDe<IBlackListageServeurTCP>(LService);
  TSingletonDictionnaireExtensions::AjouterExtensions({IBlackListageServeurTCP::IID}, L);
  if (P.EvenementsServeur) L->AbonnerServeur(*P.EvenementsServeur, P.Communication);
  L->AbonnerInterlocuteurs(P.Interlocuteur);
  return L;
}

void RetirerBlackListageServeurTCP() { TSingletonDictionnaireExtensions::SupprimerExtension(IBlackListageServeurTCP::IID); }

}  // namespace qv
