#include "comm/tcp/BlackListageClientServeur.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <cmath>

#include "core/base/AdminJournalEvenement.h"
#include "core/base/BaseDeTemps.h"
#include "core/base/Comparaisons.h"
#include "core/base/Formater.h"
#include "core/base/vocabulary/OptionsCommunProduits.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "core/serialisation/ExtensionsApplication.h"

namespace qv {

QV_DECLARER_CLASSES_SERIALISABLES(EErreurMiseEnServiceParametresSecuriteIncorrects);

// ---- genres

TypeParametreSecuriteClientServeur ParametreSecuriteDeNom(const std::string& ANom) {
  TypeParametreSecuriteClientServeur L = ParametreSecurite_Erreur;
  if (!boost::describe::enum_from_string(ANom.c_str(), L)) return ParametreSecurite_Erreur;
  return L;
}

std::string NomParametreSecurite(TypeParametreSecuriteClientServeur AGenre) {
  const char* L = boost::describe::enum_to_string(AGenre, nullptr);
  return L ? L : "";
}

TypeParametreSecuriteClientServeur GenreAdresseDApplication(TypeGenreApplicationVexor AGenre) {
  switch (AGenre) {
    case GAV_Client: return ParametreSecurite_AdresseClient;
    case DIZ_ServeurDonnees: return ParametreSecurite_AdresseServeur;
    case DIZ_Relais: return ParametreSecurite_AdresseRelais;
    case DIZ_ServeurHttp: return ParametreSecurite_AdresseServeurHttp;
    case DIZ_ServiceWeb: return ParametreSecurite_AdresseServiceWeb;
    case GAV_ClientEchangeData: return ParametreSecurite_AdresseClientEchangeData;
    default: return ParametreSecurite_Erreur;
  }
}

TypeParametresSecuriteClientServeur GenresAdressesDApplications(const TypeGenresApplicationsVexor& AGenres) {
  TypeParametresSecuriteClientServeur L;
  for (size_t I = 0; I < TypeGenresApplicationsVexor::NbValeurs; ++I) {
    const auto LGenre = static_cast<TypeGenreApplicationVexor>(I);
    if (!AGenres.Contient(LGenre)) continue;
    const TypeParametreSecuriteClientServeur LAdresse = GenreAdresseDApplication(LGenre);
    if (LAdresse != ParametreSecurite_Erreur) L.Inclure(LAdresse);
  }
  return L;
}

namespace {

template <class T>
int32_t Signe(const T& A, const T& B) {
  return A < B ? -1 : (B < A ? 1 : 0);
}

int32_t ComparerAdresses(const TypeAdresseIP& A, const TypeAdresseIP& B) {
  int LRelation = 0;
  ComparaisonAdresseIP(A, B, LRelation);
  return LRelation;
}

int32_t ComparerGenreEtAdresse(const void* A, const void* B, int32_t AN) {
  const auto& LA = *static_cast<const TypeAdresseIPGenre*>(A);
  const auto& LB = *static_cast<const TypeAdresseIPGenre*>(B);
  if (const int32_t C = Signe(LA.Genre, LB.Genre); C != 0 || AN == 1) return C;
  return ComparerAdresses(LA.IP, LB.IP);
}

int32_t ComparerAdresseSeule(const void* A, const void* B, int32_t) {
  return ComparerAdresses(static_cast<const TypeAdresseIPGenre*>(A)->IP, static_cast<const TypeAdresseIPGenre*>(B)->IP);
}

int32_t ComparerNomsEvenements(const void* A, const void* B, int32_t) {
  int32_t L = 0;
  ComparerChainesSansCasse(static_cast<const TypeBlackListageCSEvenement*>(A)->NomEvenement,
                           static_cast<const TypeBlackListageCSEvenement*>(B)->NomEvenement, L);
  return L;
}

template <class T>
TIndexComparaison<T>* CreerIndex(TXi<T>* AXi, TComparateurContenu_ AComparateur) {
  return Creer<TIndexComparaison<T>>(AXi, std::vector<const TInfoChamp*>{}, std::move(AComparateur), nullptr,
                                     ProcModeIndex(false));
}

uint32_t SoustraireBorne(uint32_t A, uint32_t B) { return A > B ? A - B : 0; }

// The trace journal: one file in the journals folder, each line stamped with its UTC time.
class TJournalTraceBlacklistage : public TCustomJournal {
public:
  explicit TJournalTraceBlacklistage(const std::string& ADossier)
      : TCustomJournal("BlacklistageServeur", ADossier + "/BlacklistageServeur.log", oljParNom, true, true, 0, false) {}
  std::string GetTypeContenu() override { return "text/plain"; }

protected:
  void EcrireTrace(std::string_view ATexte) override {
    EcrireDansFichier(UtcMsVersIso8601(HeureUtcEnMs()) + " : " + ChaineIndentation() + std::string(ATexte));
  }
};

std::string TexteIP(const TypeIPPosteConnecte& A) { return A.IP.EnChaine(); }

// Workstation names come from the peers: they reach the HTML log as text, never as markup.
std::string EchapperHtml(const std::string& ATexte) {
  std::string L;
  L.reserve(ATexte.size());
  for (const char C : ATexte) {
    switch (C) {
      case '<': L += "&lt;"; break;
      case '>': L += "&gt;"; break;
      case '&': L += "&amp;"; break;
      case '"': L += "&quot;"; break;
      default: L += C;
    }
  }
  return L;
}

// "hh:nn:ss" of a local date-time.
std::string HeureDe(double ADate) {
  const int64_t LSecondes = std::llround((ADate - std::floor(ADate)) * 86400.0) % 86400;
  return Formater("%.2d:%.2d:%.2d", {LSecondes / 3600, LSecondes / 60 % 60, LSecondes % 60});
}

}  // namespace

// ---- address rules

TXiAdresseIPGenre::TXiAdresseIPGenre()
    : FIndexParGenre(CreerIndex<TypeAdresseIPGenre>(this, ComparerGenreEtAdresse)),
      FIndexParAdresse(CreerIndex<TypeAdresseIPGenre>(this, ComparerAdresseSeule)) {}

uint32_t TXiAdresseIPGenre::PremierNonInferieur(TypeParametreSecuriteClientServeur AGenre, const TypeAdresseIP& AIP) {
  FCle.Genre = AGenre;
  // Assigned into the key's storage: the check of every read allocates nothing.
  FCle.IP = AIP;
  if (AIP.Prefixe > 0) FCle.IP = AIP.Premier();
  LeafNodeRef L;
  FIndexParGenre->ChercherCle(&FCle, 0, L);
  return L.IsValid() ? L.Value() : 0;
}

bool TXiAdresseIPGenre::Contient(TypeParametreSecuriteClientServeur AGenre, const TypeAdresseIP& AIP) {
  if (AIP.EstVide()) return false;
  const uint32_t N = PremierNonInferieur(AGenre, AIP);
  if (N == 0) return false;
  const TypeAdresseIPGenre& L = Contenu(N);
  return L.Genre == AGenre && Dans(AIP, L.IP);
}

bool TXiAdresseIPGenre::ContientGenre(TypeParametreSecuriteClientServeur AGenre) {
  TypeAdresseIPGenre LCle;
  LCle.Genre = AGenre;
  return FIndexParGenre->NombreDeCle(LCle, 1) > 0;
}

void TXiAdresseIPGenre::Ajouter(TypeParametreSecuriteClientServeur AGenre, const TypeAdresseIP& AIP) {
  const auto LFamille = AIP.GenreIP();
  if (LFamille != TypeAdresseIP::GenreIPv4 && LFamille != TypeAdresseIP::GenreIPv6) return;
  TypeAdresseIPGenre LNouveau{AGenre, AIP.Dernier()};
  for (;;) {
    const uint32_t N = PremierNonInferieur(AGenre, AIP);
    if (N == 0 || Contenu(N).Genre != AGenre) break;
    const TypeAdresseIP LTrouve = Contenu(N).IP;
    if (Dans(LTrouve, AIP)) {
      SupprimerArticle(N);
      continue;
    }
    if (Dans(AIP, LTrouve)) return;
    break;
  }
  TXi<TypeAdresseIPGenre>::Ajouter(LNouveau);
}

void TXiAdresseIPGenre::AjouterPlage(TypeParametreSecuriteClientServeur AGenre, const TypeAdresseIP& ADebut,
                                     const TypeAdresseIP& AFin) {
  for (const TypeAdresseIP& LBloc : ConvertirInterval(ADebut, AFin)) Ajouter(AGenre, LBloc);
}

// ---- declared events

TXiBlackListageCSEvenement::TXiBlackListageCSEvenement()
    : FIndexParNom(CreerIndex<TypeBlackListageCSEvenement>(this, ComparerNomsEvenements)) {}

uint32_t TXiBlackListageCSEvenement::Chercher(const std::string& ANomEvenement) {
  TypeBlackListageCSEvenement LCle;
  LCle.NomEvenement = ANomEvenement;
  return FIndexParNom->NumeroDeCle(LCle);
}

// ---- the black-list

TBlackListageClientServeur::TBlackListageClientServeur(const TypeGenresApplicationsVexor& AServeursControles,
                                                       const TypeGenresApplicationsVexor& AClientsControles,
                                                       const std::string& ARepertoireJournaux)
    : FServeursFiltrables(GenresAdressesDApplications(AServeursControles)),
      FClientsFiltrables(GenresAdressesDApplications(AClientsControles)),
      FTableBlackListageCSEvenement(Creer<TXiBlackListageCSEvenement>()),
      FTableAdresseIPGenre(Creer<TXiAdresseIPGenre>()),
      FTableBlackListageCSIP(Creer<TXiIPPosteConnecte>()),
      FHorloge([] { return static_cast<int64_t>(TickCountCourant()); }) {
  if (!ARepertoireJournaux.empty())
    FJournalBlackListage = TRef<ICustomJournal>(
        InterfaceDe<IAdministrationJournal>(Creer<TJournalTraceBlacklistage>(ARepertoireJournaux)).Get());
}

TBlackListageClientServeur::~TBlackListageClientServeur() = default;

bool TBlackListageClientServeur::EstDuGenre(const TypeAdresseIP& AIP, TypeParametreSecuriteClientServeur AGenre) {
  if (AGenre == ParametreSecurite_AdresseControlee && FGererParInterdiction) return true;
  if (AGenre == ParametreSecurite_AdresseInterdite && !FGererParInterdiction) return true;
  return FTableAdresseIPGenre->Contient(AGenre, AIP);
}

bool TBlackListageClientServeur::EstUneIPAutoriseePourGenre(const std::string& AIp, TypeParametreSecuriteClientServeur AGenre) {
  if (!FFiltrageDesApplications) return true;
  const TypeAdresseIP LIP = TypeAdresseIP::FromString(AIp);
  if (FServeursFiltrables.Contient(AGenre)) return EstDuGenre(LIP, AGenre);
  if (!FClientsFiltrables.Contient(AGenre)) return true;
  for (size_t I = 0; I < TypeParametresSecuriteClientServeur::NbValeurs; ++I) {
    const auto G = static_cast<TypeParametreSecuriteClientServeur>(I);
    if (FServeursFiltrables.Contient(G) && FInterdictionApplication.EstInterdite(AGenre, G) && EstDuGenre(LIP, G)) return false;
  }
  return true;
}

bool TBlackListageClientServeur::ConnexionClientDuGenreAutorisee(TypeGenreApplicationVexor AGenreApplication,
                                                                 const std::string& AAdresseIp) {
  if (AAdresseIp.empty()) return true;
  switch (AGenreApplication) {
    case GAV_Client: return EstUneIPClientAutorise(AAdresseIp);
    case DIZ_ServeurDonnees:
    case DIZ_AdminServeurDonnees: return EstUneIPServeurAutorise(AAdresseIp);
    case DIZ_Relais: return EstUneIPRelaisAutorise(AAdresseIp);
    case DIZ_ServeurHttp:
    case DIZ_AdminServeurHttp: return EstUneIPServeurHttpAutorise(AAdresseIp);
    case DIZ_ServiceWeb:
    case DIZ_AdminServiceWeb: return EstUneIPServiceWebAutorise(AAdresseIp);
    case DIZ_AdminRelais:
    case DIZ_AdminControleur: return true;
    case DIZ_AdminClientEchangeData:
    case GAV_ClientEchangeData: return EstUneIpClientEchangeDataAutorise(AAdresseIp);
    default: return false;
  }
}

void TBlackListageClientServeur::ControlerParametresAvantActivation(const TypeContexteActivation&) {
  if (FGererParInterdiction) return;
  if (FTableAdresseIPGenre->ContientGenre(ParametreSecurite_AdresseControlee) ||
      FTableAdresseIPGenre->ContientGenre(ParametreSecurite_AdressePrivilegiee))
    return;
  throw EErreurMiseEnServiceParametresSecuriteIncorrects(KMessageAucuneAdresseAutorisee, std::string());
}

void TBlackListageClientServeur::EffacerIP() {
  FTableAdresseIPGenre->Vider();
  ++FGenerationRegles;
}

void TBlackListageClientServeur::EffacerBlacklist() {
  FTableBlackListageCSIP.reset(Creer<TXiIPPosteConnecte>());
  FNumeros.clear();
  if (TraceActive()) FJournalBlackListage->Tracer("Effacement de la blacklist");
}

void TBlackListageClientServeur::AutorisationIP(const TypeAdresseIP& AIP, TypeParametreSecuriteClientServeur APrivilege) {
  FTableAdresseIPGenre->Ajouter(APrivilege, AIP);
  ++FGenerationRegles;
}

void TBlackListageClientServeur::AutorisationPlageIP(const TypeAdresseIP& AIPDebut, const TypeAdresseIP& AIPFin,
                                                     TypeParametreSecuriteClientServeur APrivilege) {
  FTableAdresseIPGenre->AjouterPlage(APrivilege, AIPDebut, AIPFin);
  ++FGenerationRegles;
}

void TBlackListageClientServeur::InterdireApplication(TypeParametreSecuriteClientServeur APrivilege,
                                                      TypeParametreSecuriteClientServeur AInterdiction) {
  FInterdictionApplication.DefinirInterdiction(AInterdiction, APrivilege, true);
}

void TBlackListageClientServeur::SetListeIPBlackListage(const TypeListeIPBlackListage& AListe) {
  FListeIPBlackListage = AListe;
  EffacerIP();
  for (const TypeIPBlackListage& L : FListeIPBlackListage) {
    // A genre this version does not know has no effect.
    if (L.Genre == ParametreSecurite_Erreur) continue;
    if (L.IPFin.EstVide())
      AutorisationIP(L.IPDebut, L.Genre);
    else
      AutorisationPlageIP(L.IPDebut, L.IPFin, L.Genre);
  }
}

// ---- scoring

void TBlackListageClientServeur::DeclarerEvenement(const std::string& ANomEvenement, bool AMachine, bool AIp, uint32_t AMalus,
                                                   uint32_t ABonus) {
  const TypeBlackListageCSEvenement L{ANomEvenement, AMachine, AIp, AMalus, ABonus};
  if (const uint32_t N = FTableBlackListageCSEvenement->Chercher(ANomEvenement)) {
    TypeBlackListageCSEvenement LExistant = FTableBlackListageCSEvenement->Contenu(N);
    LExistant.Machine = AMachine;
    LExistant.Ip = AIp;
    LExistant.Malus = AMalus;
    LExistant.Bonus = ABonus;
    FTableBlackListageCSEvenement->Modifier(N, LExistant);
    return;
  }
  FTableBlackListageCSEvenement->Ajouter(L);
}

void TBlackListageClientServeur::CleEnregistrement(const TypeAdresseIP& AIP, const std::string& AIdentifiantMachine,
                                                   std::string& ACle) {
  ACle.assign(reinterpret_cast<const char*>(AIP.Addr.data()), AIP.Addr.size() * sizeof(uint32_t));
  ACle += static_cast<char>(AIP.Prefixe);
  ACle += '|';
  ACle += AIdentifiantMachine;
}

uint32_t TBlackListageClientServeur::ChercherEnregistrement(const TypeAdresseIP& AIP, const std::string& AIdentifiantMachine) {
  CleEnregistrement(AIP, AIdentifiantMachine, FCle);
  const auto I = FNumeros.find(FCle);
  return I == FNumeros.end() ? 0 : I->second;
}

uint32_t TBlackListageClientServeur::AjouterEnregistrement(const TypeIPPosteConnecte& AEnregistrement) {
  const uint32_t N = FTableBlackListageCSIP->Ajouter(AEnregistrement);
  if (N == 0) return 0;
  std::string LCle;
  CleEnregistrement(AEnregistrement.IP, AEnregistrement.IdentifiantMachine, LCle);
  FNumeros[std::move(LCle)] = N;
  return N;
}

bool TBlackListageClientServeur::AutoriserEvenement(const std::string& AIp, const std::string& AIdentifiantMachine,
                                                    int64_t& ADelaiSortie) {
  return AutoriserEvenementIP(TypeAdresseIP::FromString(AIp), AIdentifiantMachine, ADelaiSortie, nullptr);
}

bool TBlackListageClientServeur::AutoriserEvenementIP(const TypeAdresseIP& AIP, const std::string& AIdentifiantMachine,
                                                      int64_t& ADelaiSortie, TypeReglesAdresse* ARegles) {
  const bool L = EstAutorise(AIP, AIdentifiantMachine, ARegles);
  ADelaiSortie = FDelaiSortieBlackList[AIdentifiantMachine.empty() ? EntiteIP : EntiteMachine];
  return L;
}

const TypeReglesAdresse& TBlackListageClientServeur::ReglesDe(const TypeAdresseIP& AIP, TypeReglesAdresse& ARegles) {
  if (ARegles.Generation == FGenerationRegles) return ARegles;
  ARegles.Privilegiee = EstUneIpPrivilegie(AIP);
  ARegles.Interdite = EstUneIpInterdite(AIP);
  ARegles.Autorisee = EstUneIpAutorise(AIP);
  ARegles.Generation = FGenerationRegles;
  return ARegles;
}

bool TBlackListageClientServeur::EstAutorise(const TypeAdresseIP& AIP, const std::string& AIdentifiantMachine,
                                             TypeReglesAdresse* ARegles) {
  static const std::string KAucun;
  TypeReglesAdresse LLocales;
  const TypeReglesAdresse& R = ReglesDe(AIP, ARegles ? *ARegles : LLocales);
  const std::string& LMachine = FModeBlackListageMachine ? AIdentifiantMachine : KAucun;
  if (FGererParInterdiction) {
    const bool A = R.Privilegiee || (!R.Interdite && !EntiteEnBlackListe(AIP, KAucun, EntiteIP));
    if (A && !LMachine.empty()) return !EntiteEnBlackListe(AIP, LMachine, EntiteMachine);
    return A;
  }
  if (R.Privilegiee) return true;
  if (!R.Autorisee) return false;
  if (EntiteEnBlackListe(AIP, KAucun, EntiteIP)) return false;
  return LMachine.empty() || !EntiteEnBlackListe(AIP, LMachine, EntiteMachine);
}

bool TBlackListageClientServeur::EntiteEnBlackListe(const TypeAdresseIP& AIP, const std::string& AIdentifiantMachine,
                                                    TypeGenreEntiteABlacklister AGenre) {
  if (FDesactiverLaBlackListe) return false;
  SupprimerEnregistrementPlusAncien(false);
  const uint32_t N = ChercherEnregistrement(AIP, AGenre == EntiteMachine ? AIdentifiantMachine : std::string());
  if (N == 0) return false;
  const TypeIPPosteConnecte& L = FTableBlackListageCSIP->Contenu(N);
  if (!L.EnBlackListe) return false;
  if (Maintenant() - L.TickcountDernierEvenement <= FDelaiSortieBlackList[AGenre]) return true;
  SortirDeBlackListe(N, true, "Délai de blacklistage dépassé");
  return false;
}

void TBlackListageClientServeur::SortirDeBlackListe(uint32_t ANumero, bool ADateIPMiseAJour, const std::string& ARaison) {
  TypeIPPosteConnecte L = FTableBlackListageCSIP->Contenu(ANumero);
  const TypeGenreEntiteABlacklister LGenre = L.IdentifiantMachine.empty() ? EntiteIP : EntiteMachine;
  const uint32_t LAnciens = L.PointBlackList;
  L.EnBlackListe = false;
  L.PointBlackList = FValeurSortieBlacklistage[LGenre];
  L.TickcountDernierEvenement = Maintenant();
  FTableBlackListageCSIP->Modifier(ANumero, L);
  TracerPoints(L, "Sortie blacklist", false, static_cast<int64_t>(LAnciens) - static_cast<int64_t>(L.PointBlackList));
  if (LGenre == EntiteMachine)
    RetirerPointsDeLIP(L, SoustraireBorne(LAnciens, L.PointBlackList), ADateIPMiseAJour, "Sortie blacklist", ARaison);
  SignalerEvenementSecurite(L, "Déblacklistage", ARaison);
}

void TBlackListageClientServeur::RetirerPointsDeLIP(const TypeIPPosteConnecte& AMachine, uint32_t APoints,
                                                    bool AMettreAJourDate, const std::string& AEvenement,
                                                    const std::string& ARaison) {
  AppliquerPoints(AMachine.IP, std::string(), APoints, false, EntiteIP, AMettreAJourDate, AEvenement, ARaison);
}

void TBlackListageClientServeur::EnregistrerResultatEvenement(const std::string& ANomEvenement, const std::string& AIp,
                                                              const std::string& AIdentifiantMachine, bool AEchec,
                                                              const std::string& ARaison) {
  const uint32_t N = FTableBlackListageCSEvenement->Chercher(ANomEvenement);
  if (N == 0) return;
  const TypeBlackListageCSEvenement LEvenement = FTableBlackListageCSEvenement->Contenu(N);
  const TypeAdresseIP LIP = TypeAdresseIP::FromString(AIp);
  const uint32_t P = AEchec ? LEvenement.Malus : LEvenement.Bonus;
  if (LEvenement.Machine && FModeBlackListageMachine && !AIdentifiantMachine.empty())
    AppliquerSelonMode(LIP, AIdentifiantMachine, P, AEchec, EntiteMachine, ANomEvenement, ARaison);
  if (LEvenement.Ip) AppliquerSelonMode(LIP, std::string(), P, AEchec, EntiteIP, ANomEvenement, ARaison);
}

void TBlackListageClientServeur::AppliquerSelonMode(const TypeAdresseIP& AIP, const std::string& AIdentifiantMachine,
                                                    uint32_t APoints, bool AMalus, TypeGenreEntiteABlacklister AGenre,
                                                    const std::string& AEvenement, const std::string& ARaison) {
  if (!FModeBlackListageMachine) AGenre = EntiteIP;
  AppliquerPoints(AIP, AGenre == EntiteMachine ? AIdentifiantMachine : std::string(), APoints, AMalus, AGenre, true,
                  AEvenement, ARaison);
}

void TBlackListageClientServeur::AppliquerPoints(const TypeAdresseIP& AIP, const std::string& AIdentifiantMachine,
                                                 uint32_t APoints, bool AMalus, TypeGenreEntiteABlacklister AGenre,
                                                 bool AMettreAJourDate, const std::string& AEvenement,
                                                 const std::string& ARaison) {
  const int64_t LMaintenant = Maintenant();
  const uint32_t N = ChercherEnregistrement(AIP, AIdentifiantMachine);
  TypeIPPosteConnecte L;
  if (N != 0) L = FTableBlackListageCSIP->Contenu(N);
  bool LAjoute = false;
  if (EstUneIpPrivilegie(AIP) || FDesactiverLaBlackListe) {
    if (N == 0) {
      L.IP = AIP;
      L.IdentifiantMachine = AIdentifiantMachine;
    }
    L.PointBlackList = 0;
    L.EnBlackListe = false;
    if (AMettreAJourDate) L.TickcountDernierEvenement = LMaintenant;
    if (N != 0)
      FTableBlackListageCSIP->Modifier(N, L);
    else
      LAjoute = AjouterEnregistrement(L) != 0;
    TracerPoints(L, AEvenement, AMalus, APoints);
  } else if (N != 0) {
    if (L.EnBlackListe) return;
    L.PointBlackList = AMalus ? L.PointBlackList + APoints : SoustraireBorne(L.PointBlackList, APoints);
    const bool LSuspendu = L.PointBlackList >= FLimiteBlackListage[AGenre];
    L.EnBlackListe = LSuspendu;
    if (LSuspendu) ++L.NombreSuspension;
    if (AMettreAJourDate) L.TickcountDernierEvenement = LMaintenant;
    FTableBlackListageCSIP->Modifier(N, L);
    if (LSuspendu) SignalerEvenementSecurite(L, "Blacklistage", ARaison);
    TracerPoints(L, AEvenement, AMalus, APoints);
  } else {
    L.IP = AIP;
    L.IdentifiantMachine = AIdentifiantMachine;
    L.PointBlackList = AMalus ? APoints : 0;
    L.EnBlackListe = L.PointBlackList >= FLimiteBlackListage[AGenre];
    L.NombreSuspension = L.EnBlackListe ? 1 : 0;
    if (AMettreAJourDate) L.TickcountDernierEvenement = LMaintenant;
    LAjoute = AjouterEnregistrement(L) != 0;
    if (LAjoute && L.EnBlackListe) SignalerEvenementSecurite(L, "Blacklistage", ARaison);
    TracerPoints(L, AEvenement, AMalus, APoints);
  }
  if (LAjoute && FTableBlackListageCSIP->NombreArticles() > static_cast<uint32_t>(std::max(FLimiteNombreEnregistrementBlackList, 0)))
    SupprimerEnregistrementPlusAncien(true);
}

void TBlackListageClientServeur::SupprimerEnregistrementPlusAncien(bool AForcer) {
  const int64_t LMaintenant = Maintenant();
  auto* LIndex = FTableBlackListageCSIP->IndexParDernierEvenement();
  if (LIndex->Nombre() == 0) return;
  // A running suspension is never cut short by a removal: only its delay ends it.
  auto LSuspensionEnCours = [&](const TypeIPPosteConnecte& A) {
    const TypeGenreEntiteABlacklister LGenre = A.IdentifiantMachine.empty() ? EntiteIP : EntiteMachine;
    return A.EnBlackListe && LMaintenant - A.TickcountDernierEvenement <= FDelaiSortieBlackList[LGenre];
  };
  if (!AForcer) {
    const uint32_t N = LIndex->NiemeNumero(1);
    const TypeIPPosteConnecte& L = FTableBlackListageCSIP->Contenu(N);
    if (LMaintenant - L.TickcountDernierEvenement <= FDelaiDePermanenceDansLaBlackListe || LSuspensionEnCours(L)) return;
    SupprimerEnregistrement(N, "SupprimerEnregistrementPlusAncien ()");
    return;
  }
  const int32_t LNombre = LIndex->Nombre();
  for (int32_t R = 1; R <= LNombre; ++R) {
    const uint32_t N = LIndex->NiemeNumero(R);
    if (LSuspensionEnCours(FTableBlackListageCSIP->Contenu(N))) continue;
    SupprimerEnregistrement(N, "SupprimerEnregistrementPlusAncien (Forcer)");
    return;
  }
}

void TBlackListageClientServeur::SupprimerEnregistrement(uint32_t ANumero, const std::string& ALibelle) {
  const TypeIPPosteConnecte L = FTableBlackListageCSIP->Contenu(ANumero);
  TracerSuppression(L, ALibelle);
  if (!L.IdentifiantMachine.empty()) {
    if (const uint32_t NIP = ChercherEnregistrement(L.IP, std::string())) {
      TypeIPPosteConnecte LIP = FTableBlackListageCSIP->Contenu(NIP);
      LIP.PointBlackList = SoustraireBorne(LIP.PointBlackList, L.PointBlackList);
      FTableBlackListageCSIP->Modifier(NIP, LIP);
      TracerPoints(LIP, ALibelle, false, L.PointBlackList);
    }
  }
  FTableBlackListageCSIP->SupprimerArticle(ANumero);
  CleEnregistrement(L.IP, L.IdentifiantMachine, FCle);
  FNumeros.erase(FCle);
}

void TBlackListageClientServeur::PurgerBlackList() {
  const std::vector<uint32_t> LNumeros = FTableBlackListageCSIP->IndexParDernierEvenement()->Numeros();
  for (uint32_t N : LNumeros) {
    if (!FTableBlackListageCSIP->Existe(N)) continue;
    const TypeIPPosteConnecte& L = FTableBlackListageCSIP->Contenu(N);
    const TypeGenreEntiteABlacklister LGenre = L.IdentifiantMachine.empty() ? EntiteIP : EntiteMachine;
    const int64_t LAge = Maintenant() - L.TickcountDernierEvenement;
    const bool LDelaiEcoule = LAge > FDelaiSortieBlackList[LGenre];
    if (LAge > FDelaiDePermanenceDansLaBlackListe && (!L.EnBlackListe || LDelaiEcoule))
      SupprimerEnregistrement(N, "PurgerBlacklist ()");
    else if (L.EnBlackListe && LDelaiEcoule)
      SortirDeBlackListe(N, false, "Purge de la blacklist");
  }
}

std::vector<TypeIPPosteConnecte> TBlackListageClientServeur::ListeIPPostesConnectes() const {
  return FTableBlackListageCSIP->VersTableau();
}

std::string TBlackListageClientServeur::ProduireChainePourAffichageHTMLBlackListIP() {
  PurgerBlackList();
  std::string L =
      "<TABLE cellspacing=\"0\" cellpadding=\"0\"><TR align=center>"
      "<TD class=titre width=74px>Heure</TD><TD class=titre width=240px>IP</TD><TD class=titre width=34px>Etat</TD>"
      "<TD class=titre width=48px>Nb. sus.</TD><TD class=titreborddroit width=48px>Points</TD></TR>";
  for (uint32_t N : FTableBlackListageCSIP->IndexParDernierEvenement()->Numeros()) {
    const TypeIPPosteConnecte& R = FTableBlackListageCSIP->Contenu(N);
    std::string LIP = EchapperHtml(TexteIP(R));
    if (!R.IdentifiantMachine.empty()) LIP += " - " + EchapperHtml(R.IdentifiantMachine);
    L += "<TR><TD class=contenubordgauche>" + HeureDe(TickVersDateTime(R.TickcountDernierEvenement, false)) + "</TD>";
    L += "<TD class=contenu>" + LIP + "</TD>";
    L += R.EnBlackListe ? "<TD align=\"center\" bgcolor=\"#FF0000\" class=contenu>S</TD>" : "<TD class=contenu>&nbsp;</TD>";
    L += Formater("<TD align=\"center\" class=contenu>%d</TD><TD align=\"center\" class=contenuborddroit>%d</TD></TR>",
                  {R.NombreSuspension, R.PointBlackList});
  }
  return L + "</TABLE>";
}

// ---- journals

void TBlackListageClientServeur::SignalerEvenementSecurite(const TypeIPPosteConnecte& AEnregistrement,
                                                           const std::string& AEvenement, const std::string& ARaison) {
  TRef<IAdminJournalEvenement> LJournal;
  if (!TSingletonDictionnaireExtensions::TryGet(LJournal)) return;
  const std::string C =
      AEnregistrement.IdentifiantMachine.empty()
          ? Formater("ceci concerne l'adresse IP %s", {TexteIP(AEnregistrement)})
          : Formater("ceci concerne la session %s à l'adresse IP %s", {AEnregistrement.IdentifiantMachine, TexteIP(AEnregistrement)});
  LJournal->AjouterEvenement({"SECURITE"}, 1, Formater("%s - %s (%s)", {AEvenement, ARaison, C}));
}

bool TBlackListageClientServeur::TraceActive() const {
  return FJournalBlackListage && GOptionsCommunProduits.ActiverTraceBlacklistage;
}

void TBlackListageClientServeur::TracerPoints(const TypeIPPosteConnecte& AEnregistrement, const std::string& AEvenement,
                                              bool AMalus, int64_t APoints) {
  if (APoints == 0 || !TraceActive()) return;
  const bool LMachine = !AEnregistrement.IdentifiantMachine.empty();
  FJournalBlackListage->FormatterEtTracer(
      "Suite à \"%s\", on a appliqué un %s de %d sur %s \"%s - %s\". Cette entité %s. Son nombre de points de "
      "blacklistage est de %d. Sa date de dernier enregistrement est %s. Elle a été suspendue en tout %d fois",
      {AEvenement, AMalus ? "malus" : "bonus", APoints, LMachine ? "le poste" : "l'IP", TexteIP(AEnregistrement),
       AEnregistrement.IdentifiantMachine, AEnregistrement.EnBlackListe ? "est suspendue" : "n'est pas suspendue",
       AEnregistrement.PointBlackList, TickVersIso8601(AEnregistrement.TickcountDernierEvenement),
       AEnregistrement.NombreSuspension});
}

void TBlackListageClientServeur::TracerSuppression(const TypeIPPosteConnecte& AEnregistrement, const std::string& ALibelle) {
  if (!TraceActive()) return;
  FJournalBlackListage->FormatterEtTracer(
      "Suite à \"%s\", on a supprimé %s \"%s - %s\". Point blacklistage = %d ; Date dernier enregistrement : %s",
      {ALibelle, AEnregistrement.IdentifiantMachine.empty() ? "l'IP" : "le poste", TexteIP(AEnregistrement),
       AEnregistrement.IdentifiantMachine, AEnregistrement.PointBlackList,
       TickVersIso8601(AEnregistrement.TickcountDernierEvenement)});
}

}  // namespace qv
