#include "core/base/Langues.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "core/base/Chaines.h"
#include "core/base/ErreurSysteme.h"
#include "core/base/LigneDeCommande.h"
#include "core/base/Utf16.h"
#include "platform/MagasinParametres.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

std::mutex GVerrouProcessus;
TypeLangues GLanguesProcessus;
thread_local TypeLangues GLanguesThread;

void AjouterSansDoublon(TypeLangues& AListe, uint16_t ALangue) {
  if (ALangue != 0 && std::find(AListe.begin(), AListe.end(), ALangue) == AListe.end()) AListe.push_back(ALangue);
}

void AjouterAvecNeutre(TypeLangues& AListe, uint16_t ALangue) {
  AjouterSansDoublon(AListe, ALangue);
  AjouterSansDoublon(AListe, LangueNeutre(ALangue));
}

// One section of the language file: its name and its keys in file order.
struct TypeSectionIni {
  std::string Nom;
  std::map<std::string, std::string> Valeurs;
};

std::vector<TypeSectionIni> LireIni(const std::string& ANomFichier) {
  std::ifstream F(ANomFichier, std::ios::binary);
  std::vector<TypeSectionIni> LSections;
  std::string LLigne;
  while (std::getline(F, LLigne)) {
    if (LSections.empty() && LLigne.rfind("\xEF\xBB\xBF", 0) == 0) LLigne.erase(0, 3);
    LLigne = Rogner(LLigne);
    if (LLigne.empty() || LLigne[0] == ';') continue;
    if (LLigne.front() == '[' && LLigne.back() == ']') {
      LSections.push_back({LLigne.substr(1, LLigne.size() - 2), {}});
      continue;
    }
    const size_t LEgal = LLigne.find('=');
    if (LEgal == std::string::npos || LSections.empty()) continue;
    LSections.back().Valeurs[EnMinuscules(Rogner(LLigne.substr(0, LEgal)))] = Rogner(LLigne.substr(LEgal + 1));
  }
  return LSections;
}

std::string Valeur(const TypeSectionIni& ASection, const std::string& ACle) {
  const auto I = ASection.Valeurs.find(EnMinuscules(ACle));
  return I == ASection.Valeurs.end() ? std::string() : I->second;
}

uint16_t LangueDeTexte(const std::string& ATexte) {
  try {
    const unsigned long V = std::stoul(Rogner(ATexte));
    return V <= 0xFFFF ? static_cast<uint16_t>(V) : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

std::string LocaleDeLangue(uint16_t AIdLangue) {
  char LNom[85] = {};
  UErrorCode S = U_ZERO_ERROR;
  const int32_t N = uloc_getLocaleForLCID(AIdLangue, LNom, sizeof LNom, &S);
  if (U_FAILURE(S) || N <= 0 || S == U_STRING_NOT_TERMINATED_WARNING)
    throw Exception(FormaterMessageErreurSysteme(KFormatErreurSysteme, 87, "GetLocaleInfo"));
  return LNom;
}

}  // namespace

void DefinirLanguesPrefereesProcessus(const TypeLangues& ALangues) {
  {
    std::lock_guard L(GVerrouProcessus);
    GLanguesProcessus = ALangues;
  }
  DefinirLanguesPrefereesThread(ALangues);
}

void DefinirLanguesPrefereesThread(const TypeLangues& ALangues) { GLanguesThread = ALangues; }

TypeLangues GetLanguesUIPrefereesThread() { return GLanguesThread; }

uint16_t LangueUtilisateurParDefaut() { return static_cast<uint16_t>(uloc_getLCID(uloc_getDefault())); }

TypeLangues GetLanguesUIPreferees() {
  TypeLangues LSource = GLanguesThread;
  if (LSource.empty()) {
    std::lock_guard L(GVerrouProcessus);
    LSource = GLanguesProcessus;
  }
  TypeLangues LResultat;
  for (uint16_t Id : LSource) AjouterAvecNeutre(LResultat, Id);
  AjouterAvecNeutre(LResultat, LangueUtilisateurParDefaut());
  return LResultat;
}

std::string NomLocale(uint16_t AIdLangue, TypeNomLocale AType) {
  const std::string LLocale = LocaleDeLangue(AIdLangue);
  UChar LNom[256] = {};
  UErrorCode S = U_ZERO_ERROR;
  int32_t N = AType == nlNomLangueNatif ? uloc_getDisplayLanguage(LLocale.c_str(), LLocale.c_str(), LNom, 255, &S)
                                        : uloc_getDisplayName(LLocale.c_str(), LLocale.c_str(), LNom, 255, &S);
  if (AType == nlNomAffichageNatif && (U_FAILURE(S) || N <= 0)) {
    S = U_ZERO_ERROR;
    N = uloc_getDisplayLanguage(LLocale.c_str(), LLocale.c_str(), LNom, 255, &S);
  }
  if (U_FAILURE(S) || N <= 0) throw Exception(FormaterMessageErreurSysteme(KFormatErreurSysteme, 87, "GetLocaleInfo"));
  return PremiereMajuscule(EnUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(LNom), static_cast<size_t>(N))));
}

TChangementDeLangue::TChangementDeLangue(const std::string& ANomFichierLangues, const std::string& AExecutable,
                                         const platform::TMagasinParametres* AParametresUtilisateur,
                                         const platform::TMagasinParametres* AParametresMachine) {
  const std::vector<TypeSectionIni> LSections = LireIni(ANomFichierLangues);
  std::string LMiseAJourDll;
  const bool LSansMiseAJour =
      TLigneDeCommande::ValeurParam("MettreAJourDll", LMiseAJourDll) && EnMinuscules(LMiseAJourDll) == "faux";
  for (const TypeSectionIni& S : LSections)
    if (!LSansMiseAJour && EnMinuscules(S.Nom) == "configuration") FCheminMiseAJour = Valeur(S, "CheminMiseAJour");

  const fs::path LDossier = fs::path(ANomFichierLangues).parent_path();
  const TypeSectionIni* LModule = nullptr;
  for (const TypeSectionIni& S : LSections) {
    if (S.Nom.rfind("Module_", 0) != 0) continue;
    const std::string LFichier = Valeur(S, "Fichier");
    // The library is named relative to the language file's folder and never leaves it.
    if (LFichier.empty() || LFichier.find('/') != std::string::npos || LFichier.find("..") != std::string::npos) continue;
    if (fs::exists(LDossier / LFichier) || !FCheminMiseAJour.empty()) {
      LModule = &S;
      FNomFichierDll = (LDossier / LFichier).string();
      break;
    }
  }
  if (!LModule) throw Exception("Module de ressource introuvable");

  std::string LLocale;
  if (TLigneDeCommande::ValeurParam("Locale", LLocale)) FLangueChoisie = LangueDeTexte(LLocale);
  for (const platform::TMagasinParametres* M : {AParametresUtilisateur, AParametresMachine}) {
    if (FLangueChoisie != 0 || !M) continue;
    if (const auto V = M->LireValeur(KCleLocales, AExecutable)) FLangueChoisie = LangueDeTexte(*V);
  }
  if (FLangueChoisie == 0) FLangueChoisie = LangueDeTexte(Valeur(*LModule, "LangueParDefaut"));
  if (FLangueChoisie != 0) DefinirLanguesPrefereesProcessus({FLangueChoisie});

  // The encoded list form ends each element with its separator; the file's last one has none.
  std::string LLangues = Valeur(*LModule, "Langues");
  if (!LLangues.empty()) LLangues += ',';
  std::vector<std::string> LElements;
  try {
    LElements = DecoderListe(LLangues, u',', u'\\');
  } catch (const Exception&) {
  }
  for (const std::string& LTexte : LElements) {
    TypeDefinitionLangue D;
    D.IdLangue = LangueDeTexte(LTexte);
    if (D.IdLangue == 0) continue;
    D.IdLangueNeutre = LangueNeutre(D.IdLangue);
    D.Actif = D.IdLangue == FLangueChoisie;
    FDefinitionsLangues.push_back(D);
  }
  for (TypeDefinitionLangue& D : FDefinitionsLangues) {
    D.SeuleLangueDeCetteLangueNeutre =
        std::count_if(FDefinitionsLangues.begin(), FDefinitionsLangues.end(),
                      [&](const TypeDefinitionLangue& A) { return A.IdLangueNeutre == D.IdLangueNeutre; }) == 1;
    D.Description = NomLocale(D.IdLangue, D.SeuleLangueDeCetteLangueNeutre ? nlNomLangueNatif : nlNomAffichageNatif);
  }
}

TChangementDeLangue& GetChangementDeLangue() {
  static std::unique_ptr<TChangementDeLangue, TLibererObjet> LInstance = [] {
    const std::string LExecutable = TLigneDeCommande::CheminExecutable();
    const platform::TMagasinParametres LUtilisateur =
        platform::TMagasinParametres::Standard(platform::TypePorteeParametres::Utilisateur);
    const platform::TMagasinParametres LMachine =
        platform::TMagasinParametres::Standard(platform::TypePorteeParametres::Machine);
    return std::unique_ptr<TChangementDeLangue, TLibererObjet>(
        Creer<TChangementDeLangue>(LExecutable + ".lng", LExecutable, &LUtilisateur, &LMachine));
  }();
  return *LInstance;
}

TypeDefinitionsLangues DefinitionsLangues() { return GetChangementDeLangue().DefinitionsLangues(); }

}  // namespace qv
