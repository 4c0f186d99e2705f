#include "users/login/GestionnairePersistanceMaileva.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>

#include "core/base/Chaines.h"
#include "core/base/Exceptions.h"
#include "core/base/Guid.h"
#include "core/crypto/Chiffreur.h"
#include "core/crypto/FluxSecurise.h"
#include "core/crypto/IdentifiantsChiffres.h"
#include "core/crypto/RsaInterne.h"
#include "platform/RemplacementFichier.h"

namespace qv {

namespace {

constexpr std::string_view KExtension = ".fme";

std::mutex GVerrouParametres;
TypeParametresPersistanceMaileva GParametres;

std::string DossierConfiguration() {
  if (const char* L = std::getenv("CONFIGURATION_DIRECTORY"); L && *L) {
    const std::string_view LPremier = std::string_view(L).substr(0, std::string_view(L).find(':'));
    return std::string(LPremier);
  }
  if (const char* L = std::getenv("XDG_CONFIG_HOME"); L && *L) return std::string(L) + "/QvServer";
  const char* LMaison = std::getenv("HOME");
  return std::string(LMaison ? LMaison : "") + "/.config/QvServer";
}

// Every missing folder of the path, mode 0700.
void CreerDossiers(const std::string& AChemin) {
  if (AChemin.empty()) return;
  for (size_t P = AChemin.find('/', 1);; P = AChemin.find('/', P + 1)) {
    const std::string LPartie = AChemin.substr(0, P);
    if (!LPartie.empty() && mkdir(LPartie.c_str(), 0700) != 0 && errno != EEXIST)
      throw EWriteError("Impossible de créer le dossier " + LPartie + " : " + std::to_string(errno));
    if (P == std::string::npos) break;
  }
}

std::string Dossier(const std::string& AFichier) {
  const size_t P = AFichier.rfind('/');
  return P == std::string::npos ? std::string() : AFichier.substr(0, P);
}

std::string LireTexte(const std::string& AFichier) {
  std::ifstream F(AFichier, std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(F), {}};
}

// The pass phrase of the file, written first when missing; another process writing it at
// the same moment wins and its phrase is read.
std::string PhraseFichiers(const std::string& AFichier) {
  if (access(AFichier.c_str(), F_OK) != 0) {
    CreerDossiers(Dossier(AFichier));
    const std::string LPhrase = TGUID::Nouveau().EnChaine();
    platform::TRemplacementFichier LNouveau(AFichier);
    if (!(LNouveau.EstOuvert() && LNouveau.Ecrire(LPhrase.data(), LPhrase.size()) && LNouveau.Valider(0600, false)) &&
        errno != EEXIST)
      throw EWriteError("Impossible d'écrire la phrase des factures : " + AFichier);
  }
  const std::string LPhrase = Rogner(LireTexte(AFichier));
  if (LPhrase.size() != 38 || !TGUID::Lire(LPhrase)) throw EReadError("Phrase des factures invalide : " + AFichier);
  return LPhrase;
}

TypeCleRsaInterne CleFactures(const std::string& AFichier) {
  if (access(AFichier.c_str(), F_OK) != 0) {
    CreerDossiers(Dossier(AFichier));
    try {
      GenererFichierCleRsaInterne(AFichier);
    } catch (const Exception&) {
      // Another store created it meanwhile: it is read below, or that read raises.
      if (access(AFichier.c_str(), F_OK) != 0) throw;
    }
  }
  return ChargerCleRsaInterne(AFichier);
}

bool EstChiffreHexaMajuscule(char C) { return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F'); }

// The names the store writes: whole 16-byte blocks in upper-case hexadecimal, ".fme".
bool EstNomFacture(std::string_view ANom) {
  if (!ANom.ends_with(KExtension)) return false;
  const std::string_view LHexa = ANom.substr(0, ANom.size() - KExtension.size());
  return !LHexa.empty() && LHexa.size() % 32 == 0 && std::all_of(LHexa.begin(), LHexa.end(), EstChiffreHexaMajuscule);
}

}  // namespace

void DefinirParametresPersistanceMaileva(const TypeParametresPersistanceMaileva& AParametres) {
  std::lock_guard L(GVerrouParametres);
  GParametres = AParametres;
}

TypeParametresPersistanceMaileva ParametresPersistanceMaileva() {
  std::lock_guard L(GVerrouParametres);
  TypeParametresPersistanceMaileva LResultat = GParametres;
  if (LResultat.FichierCle.empty()) LResultat.FichierCle = DossierConfiguration() + "/factures_maileva.pem";
  if (LResultat.FichierPhrase.empty()) LResultat.FichierPhrase = DossierConfiguration() + "/factures_maileva.phrase";
  return LResultat;
}

TGestionnairePersistanceMaileva::TGestionnairePersistanceMaileva(std::string AChemin) : FChemin(std::move(AChemin)) {
  while (FChemin.size() > 1 && FChemin.back() == '/') FChemin.pop_back();
  const TypeParametresPersistanceMaileva LParametres = ParametresPersistanceMaileva();
  FPhrase = PhraseFichiers(LParametres.FichierPhrase);
  TypeCleRsaInterne LCle = CleFactures(LParametres.FichierCle);
  FFluxSecuriseChiffrement = std::make_unique<TFluxSecuriseChiffrementInterne>(LCle.ExposantPublic, LCle.Modulo);
  FFluxSecuriseDechiffrement = std::make_unique<TFluxSecuriseDechiffrementRSAInterne>(LCle.ExposantPrive, LCle.Modulo);
  EffacerMemoire(LCle.ExposantPrive.data(), sizeof(LCle.ExposantPrive));
}

TGestionnairePersistanceMaileva::~TGestionnairePersistanceMaileva() {
  FFluxSecuriseDechiffrement.reset();
  FFluxSecuriseChiffrement.reset();
}

std::string TGestionnairePersistanceMaileva::NomFichierFacture(std::string_view AIdentifiantFacture) const {
  if (AIdentifiantFacture.empty()) return {};
  const TypeOctets LChiffre = TChiffreurAES128::Create(FPhrase, KModeCBC)->Chiffrer(AIdentifiantFacture);
  static constexpr std::string_view KHexa = "0123456789ABCDEF";
  std::string LNom;
  for (uint8_t O : LChiffre) {
    LNom.push_back(KHexa[O >> 4]);
    LNom.push_back(KHexa[O & 15]);
  }
  return LNom + std::string(KExtension);
}

std::string TGestionnairePersistanceMaileva::CheminFacture(std::string_view AIdentifiantFacture) const {
  if (AIdentifiantFacture.empty()) throw EArgumentInvalide("Identifiant de facture vide");
  return FChemin + "/" + NomFichierFacture(AIdentifiantFacture);
}

void TGestionnairePersistanceMaileva::PersisterFacture(std::string_view AIdentifiantFacture, const TypeOctets& AFacture) {
  const std::string LChemin = CheminFacture(AIdentifiantFacture);
  CreerDossiers(FChemin);
  const TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(AFacture.data()), AFacture.size()));
  FFluxSecuriseChiffrement->ChiffrerDansFichier(LChemin, LFlux, false);
}

TypeOctets TGestionnairePersistanceMaileva::LirePersistanceFacture(std::string_view AIdentifiantFacture) {
  const std::string LChemin = CheminFacture(AIdentifiantFacture);
  struct stat LEtat {};
  if (lstat(LChemin.c_str(), &LEtat) != 0 || !S_ISREG(LEtat.st_mode)) return {};
  return FFluxSecuriseDechiffrement->DechiffrerDepuisFichier(LChemin)->Octets();
}

void TGestionnairePersistanceMaileva::NettoyerPersistance(const std::vector<std::string>& AListeIDFacturesValides) {
  const int LDossier = open(FChemin.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (LDossier < 0) return;
  DIR* LListe = fdopendir(LDossier);
  if (!LListe) {
    close(LDossier);
    return;
  }
  std::vector<std::string> LCandidats;
  while (const dirent* E = readdir(LListe))
    if (EstNomFacture(E->d_name)) LCandidats.emplace_back(E->d_name);
  if (!LCandidats.empty()) {
    std::set<std::string> LValides;
    for (const std::string& LId : AListeIDFacturesValides) LValides.insert(NomFichierFacture(LId));
    for (const std::string& LNom : LCandidats) {
      if (LValides.count(LNom)) continue;
      struct stat LEtat {};
      // Deletion failures are ignored: the next clean-up tries again.
      if (fstatat(LDossier, LNom.c_str(), &LEtat, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(LEtat.st_mode))
        (void)unlinkat(LDossier, LNom.c_str(), 0);
    }
  }
  closedir(LListe);
}

}  // namespace qv
