#include "app/framework/InformationApplication.h"

#include <array>
#include <cstdlib>
#include <fstream>

#include "core/base/Chaines.h"
#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/base/LigneDeCommande.h"
#include "platform/MagasinParametres.h"

namespace qv {
namespace {

using platform::TMagasinParametres;
using platform::TypePorteeParametres;

constexpr const char* KSuffixeEditionWeb = ".web";
constexpr const char* KCleEnvironnement = "Software\\Vexor Systemes\\EnvironnementDeploiement";
constexpr const char* KVariableEnvironnement = "VX_ENVIRONNEMENT";
// The host of the maker's site is a machine setting; this is its value when none is set.
constexpr const char* KCleSitesWeb = "SOFTWARE\\Vexor Systemes\\SitesWeb";
constexpr const char* KHoteSiteWebParDefaut = "www.vexorsystemes.fr";
// A ".distrib" file holds one short line: anything longer is not one.
constexpr std::streamsize KTailleMaxFichierDistribution = 4096;

struct TGenre {
  const char* Code;
  const char* Avant;  // the words before the product name
  const char* Apres;  // and after it
};

constexpr std::array<TGenre, GAV_ClientEchangeData + 1> KGenres = {{
    {"MONOPOSTE", "", " Monoposte"},
    {"CLIENT", "Client ", ""},
    {"SERVEUR", "Serveur ", ""},
    {"RELAIS", "Relais ", ""},
    {"POINTWEB", "", KSuffixeEditionWeb},
    {"CONTROLEUR", "Contrôleur ", ""},
    {"SERVICEWEB", "Service web ", ""},
    {"ADMINSERVEUR", "Administration Serveur ", ""},
    {"ADMINRELAIS", "Administration Relais ", ""},
    {"ADMINSERVEURHTTP", "Administration ", KSuffixeEditionWeb},
    {"ADMINCONTROLEUR", "Administration Contrôleur ", ""},
    {"ADMINSERVICEWEB", "Administration Service web ", ""},
    {"BRELVIN", "Application ", ""},
    {"INDEFINI", "", ""},
    {"SURVEILLANT", "Surveillant ", ""},
    {"ADMINCLIENTECHANGEDATA", "Administration ", ".data"},
    {"CLIENTECHANGEDATA", "", ".data"},
}};

constexpr std::array<std::string_view, USA + 1> KNomsPays = {"FRANCE", "ITALIE",    "BELGIQUE", "SUISSE", "PAYSBAS",
                                                            "ALLEMAGNE", "ANGLETERRE", "MAROC",  "CANADA", "USA"};

constexpr std::array<const char*, 3> KNomsEnvironnements = {"production", "staging", "development"};

std::string NomPlateforme(uint8_t APlateforme) { return APlateforme % 2 == 1 ? "64bit" : "32bit"; }

}  // namespace

std::string HoteSiteWeb() {
  return TMagasinParametres::Standard(TypePorteeParametres::Machine).LireValeur(KCleSitesWeb, "HoteSiteWeb").value_or(KHoteSiteWebParDefaut);
}

namespace {

std::string UrlRedirection(const std::string& AParametres) { return "https://" + HoteSiteWeb() + "/redirect.php?" + AParametres; }

std::string VersionQuatreNumeros(const TypeVersion& AVersion) { return TypeVersion::Create(AVersion, 4).EnChaine("."); }

// The program file's name with the extension ".distrib", in its folder.
std::string FichierDistributionDuProgramme() {
  std::string L = TLigneDeCommande::CheminExecutable();
  const size_t LPoint = L.find_last_of("./");
  if (LPoint != std::string::npos && L[LPoint] == '.') L.erase(LPoint);
  return L + ".distrib";
}

}  // namespace

std::string TitreGenreApplication(TypeGenreApplicationVexor AGenre, const std::string& ANomProduit) {
  if (AGenre >= KGenres.size()) return ANomProduit;
  return std::string(KGenres[AGenre].Avant) + ANomProduit + KGenres[AGenre].Apres;
}

std::string CodeGenreApplication(TypeGenreApplicationVexor AGenre) {
  return AGenre < KGenres.size() ? KGenres[AGenre].Code : "";
}

uint32_t AnneeVersionProduit(TypeProduitVexorSystemes AProduit, uint32_t ANumero) {
  switch (AProduit) {
    case PVX_QV:
    case PVX_CONSOLEHEBQV: return ANumero >= 4 && ANumero <= 15 ? ANumero + 2002 : ANumero;
    case PVX_ARVENOS:
    case PVX_KRT:
    case PVX_TORVELD: return ANumero >= 24 && ANumero <= 28 ? ANumero + 1989 : ANumero;
    default: return ANumero;
  }
}

std::string NomEnvironnement(TypeEnvironnementDeploiement AEnvironnement) {
  return AEnvironnement < KNomsEnvironnements.size() ? KNomsEnvironnements[AEnvironnement] : KNomsEnvironnements[0];
}

TypeEnvironnementDeploiement EnvironnementDeNom(const std::string& ANom) {
  const std::string L = EnMinuscules(ANom);
  for (size_t I = 0; I < KNomsEnvironnements.size(); ++I)
    if (L == KNomsEnvironnements[I]) return static_cast<TypeEnvironnementDeploiement>(I);
  return EDP_Production;
}

TInformationApplication::TInformationApplication(std::string ANomApplication, TypeProduitVexorSystemes AProduit,
                                                 TypeGenreApplicationVexor AGenre, TypeVersion AVersion, uint8_t APlateforme,
                                                 TypePaysDistribution APays, TypeSourceEnvironnement ASourceEnvironnement)
    : TAvecInterfaces(true),
      FNomApplication(std::move(ANomApplication)),
      FProduit(AProduit),
      FGenre(AGenre),
      FVersion(std::move(AVersion)),
      FPlateforme(APlateforme),
      FPays(APays),
      FSourceEnvironnement(ASourceEnvironnement) {
  if (FGenre == GAV_Indefini) {
    FNomProduit = FTitreApplication = FNomApplication;
  } else {
    FNomProduit = NomProduitDeCode(FProduit);
    FTitreApplication = TitreGenreApplication(FGenre, FNomProduit);
    FCodeGenre = CodeGenreApplication(FGenre);
  }
  FNomProduitEtAnnee = FNomProduit;
  if (!FVersion.Numeros.empty()) {
    FAnneeVersionTexte = AnneeVersionTexte(FVersion.VersionMajeure());
    FNomProduitEtAnnee += " " + FAnneeVersionTexte;
  }
  LireEnvironnement();
}

std::string TInformationApplication::FichierEnvironnement() const {
  return FFichierEnvironnement.empty() ? TMagasinParametres::Standard(TypePorteeParametres::Utilisateur).NomFichier()
                                       : FFichierEnvironnement;
}

void TInformationApplication::SetFichierEnvironnement(std::string ANomFichier) {
  FFichierEnvironnement = std::move(ANomFichier);
  LireEnvironnement();
}

void TInformationApplication::LireEnvironnement() {
  FEnvironnement = EDP_Production;
  if (FSourceEnvironnement == SEN_Registre) {
    const auto L = TMagasinParametres(FichierEnvironnement()).LireValeur(KCleEnvironnement, TLigneDeCommande::CheminExecutable());
    if (L) FEnvironnement = EnvironnementDeNom(*L);
  } else if (FSourceEnvironnement == SEN_VariableEnvironnement) {
    if (const char* L = std::getenv(KVariableEnvironnement)) FEnvironnement = EnvironnementDeNom(L);
  }
}

void TInformationApplication::SetEnvironnement(TypeEnvironnementDeploiement AEnvironnement) {
  FEnvironnement = AEnvironnement < KNomsEnvironnements.size() ? AEnvironnement : EDP_Production;
  if (FSourceEnvironnement != SEN_Registre) return;
  TMagasinParametres LMagasin(FichierEnvironnement());
  LMagasin.EcrireValeur(KCleEnvironnement, TLigneDeCommande::CheminExecutable(), NomEnvironnement(FEnvironnement));
}

std::string TInformationApplication::NomAvecVersion(int32_t ANbNumeros, uint32_t AOptions) {
  return NomAvecVersionComplet(FVersion, ANbNumeros, AOptions, FProduit, FGenre);
}

std::string TInformationApplication::NomAvecVersionDe(const TypeVersion& AVersion, int32_t ANbNumeros, uint32_t AOptions) {
  return NomAvecVersionComplet(AVersion, ANbNumeros, AOptions, FProduit, FGenre);
}

std::string TInformationApplication::NomAvecVersionComplet(const TypeVersion& AVersion, int32_t ANbNumeros, uint32_t AOptions,
                                                           TypeProduitVexorSystemes AProduit,
                                                           TypeGenreApplicationVexor AGenre) {
  std::string L;
  if (AOptions & ONV_SansNom) {
  } else if (AOptions & ONV_AvecTitre) {
    if (AProduit != FProduit)
      L = TitreGenreApplication(AGenre, NomProduitDeCode(AProduit));
    else
      L = AGenre == FGenre ? FTitreApplication : TitreGenreApplication(AGenre, FNomProduit);
  } else {
    L = AProduit == FProduit ? FNomProduit : NomProduitDeCode(AProduit);
  }
  if (ANbNumeros > 0) {
    const uint32_t LAnnee = AnneeVersionDuProduit(AProduit, AVersion.VersionMajeure(), 0);
    if (LAnnee <= 2000) {
      L += " - " + TypeVersion::Create(AVersion, static_cast<size_t>(ANbNumeros)).EnChaine(".");
    } else {
      L += " " + std::to_string(LAnnee);
      const std::string LReste = AVersion.EnChaine(".", 1);
      if (ANbNumeros > 1 && !LReste.empty()) L += " - " + LReste;
    }
  }
  if (AOptions & ONV_AvecPlateforme) L += " (" + NomPlateforme(FPlateforme) + ")";
  return L;
}

uint32_t TInformationApplication::AnneeVersionDuProduit(TypeProduitVexorSystemes AProduit, uint32_t ANumero, int32_t AAjout) {
  return static_cast<uint32_t>(AAjout) + AnneeVersionProduit(AProduit, ANumero);
}

bool PaysDeDistribution(const std::string& ATexte, TypePaysDistribution& APays) {
  std::string L = ATexte.rfind("\xEF\xBB\xBF", 0) == 0 ? ATexte.substr(3) : ATexte;
  L = EnMajuscules(Rogner(L));
  constexpr std::string_view KCle = "PAYSDISTRIBUTION=";
  if (L.rfind(KCle, 0) != 0) return false;
  const std::string LNom = L.substr(KCle.size());
  for (size_t I = 0; I < KNomsPays.size(); ++I)
    if (LNom == KNomsPays[I]) {
      APays = static_cast<TypePaysDistribution>(I);
      return true;
    }
  return false;
}

TInformationApplicationCommuneVexor::TInformationApplicationCommuneVexor(TypeProduitVexorSystemes AProduit,
                                                                         TypeGenreApplicationVexor AGenre, bool ALirePays,
                                                                         TypePaysDistribution APaysParDefaut,
                                                                         TypeSourceEnvironnement ASourceEnvironnement,
                                                                         const std::string& AFichierDistribution)
    : TInformationApplication(ProduitVexorSystemesEnChaine(AProduit), AProduit, AGenre, VersionApplication(),
                              EstProgramme64Bits() ? 1 : 0, APaysParDefaut, ASourceEnvironnement) {
  if (!ALirePays) return;
  std::ifstream LFichier(AFichierDistribution.empty() ? FichierDistributionDuProgramme() : AFichierDistribution,
                         std::ios::binary);
  std::string LTexte(static_cast<size_t>(KTailleMaxFichierDistribution), '\0');
  LFichier.read(LTexte.data(), KTailleMaxFichierDistribution);
  LTexte.resize(static_cast<size_t>(LFichier.gcount()));
  TypePaysDistribution LPays = APaysParDefaut;
  const bool LLu = LFichier.gcount() < KTailleMaxFichierDistribution && PaysDeDistribution(LTexte, LPays);
  SetPays(LLu ? LPays : APaysParDefaut, !LLu);
}

std::string UrlPageProduit(TypeProduitVexorSystemes AProduit, const std::string& APage, const TypeVersion& AVersion,
                           TypePaysDistribution APays, const std::string& ALangue, const std::string& AFlag) {
  const char* LCode = AProduit == PVX_QV ? "qv" : AProduit == PVX_CONSOLEHEBQV ? "consoleqv" : "inconnu";
  std::string L = Formater("produit=%0:s&page=%1:s&version=%2:s&distrib=%3:s&lg=%4:s",
                           {LCode, APage, VersionQuatreNumeros(AVersion), CodePaysDistribution(APays), ALangue});
  if (!AFlag.empty()) L += "&flag=" + AFlag;
  return UrlRedirection(L);
}

std::string UrlTelechargementCible(TypeGenreApplicationVexor AGenre, TypeProduitVexorSystemes AProduit,
                                   TypePaysDistribution APays, const TypeVersion& AVersion, const std::string& AFlag) {
  return UrlRedirection(Formater("composant=%0:s&produit=%1:s&distrib=%2:s&version=%3:s&lg=%4:s&page=TelechargementCible&flag=%5:s",
                                 {CodeGenreApplication(AGenre), ProduitVexorSystemesEnChaine(AProduit),
                                  CodePaysDistribution(APays), AVersion.EnChaine("."), "fr", AFlag}));
}

std::string UrlConsoleHebergement(TypeProduitVexorSystemes AProduit, TypePaysDistribution APays, const std::string& ALangue) {
  if (AProduit != PVX_QV && AProduit != PVX_CONSOLEHEBQV) throw Exception("Non géré");
  return UrlRedirection(
      Formater("produit=%0:s&distrib=%1:s&lg=%2:s&page=ConsoleHebergement", {"QV", CodePaysDistribution(APays), ALangue}));
}

}  // namespace qv
