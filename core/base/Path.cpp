#include "core/base/Path.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "core/base/Chaines.h"
#include "core/base/Conteneurs.h"
#include "core/base/Formater.h"
#include "core/base/LigneDeCommande.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

bool ContientCaractereInterdit(std::string_view APartie) {
  for (const char C : APartie)
    if (C == '"' || C == '<' || C == '>' || C == '|' || static_cast<unsigned char>(C) < 0x20) return true;
  return false;
}

std::string Absolu(const std::string& AChemin) {
  std::error_code E;
  const fs::path L = fs::absolute(AChemin, E);
  return (E ? fs::path(AChemin) : L).lexically_normal().string();
}

std::string NomSeul(const std::string& AChemin) {
  const size_t L = AChemin.rfind('/');
  return L == std::string::npos ? AChemin : AChemin.substr(L + 1);
}

bool CorrespondAuMotif(const std::string& ANom, const std::string& AMotif) {
  if (AMotif.empty()) return false;
  const bool LDossiers = ANom.find('/') != std::string::npos && AMotif.find('/') != std::string::npos;
  const std::string A = EnMinuscules(LDossiers ? Absolu(ANom) : NomSeul(ANom));
  const std::string B = EnMinuscules(LDossiers ? Absolu(AMotif) : NomSeul(AMotif));
  const auto Differents = [](char CA, char CB) { return CA != '?' && CB != '?' && CA != CB; };
  const size_t LCommun = std::min(A.size(), B.size());
  size_t I = 0;
  bool LEtoile = false;
  for (; I < LCommun; ++I) {
    if (A[I] == '*' || B[I] == '*') {
      LEtoile = true;
      break;
    }
    if (Differents(A[I], B[I])) return false;
  }
  if (!LEtoile && A.size() == B.size()) return true;
  for (size_t JA = A.size(), JB = B.size(); JA > I && JB > I; --JA, --JB) {
    if (A[JA - 1] == '*' || B[JB - 1] == '*') break;
    if (Differents(A[JA - 1], B[JB - 1])) return false;
  }
  return true;
}

}  // namespace

std::string TPath::AvecSeparateurFinal(const std::string& AChemin) {
  return AChemin.empty() || AChemin.back() == '/' ? AChemin : AChemin + '/';
}

std::string TPath::Make(const std::string& ADirectory, const std::string& AFileName, bool AExpand) {
  std::string L = ADirectory.empty() || (!AFileName.empty() && AFileName[0] == '/') ? AFileName
                                                                                    : AvecSeparateurFinal(ADirectory) + AFileName;
  return AExpand && !L.empty() ? Absolu(L) : L;
}

std::string TPath::Combine(const std::vector<std::string>& AChemins) {
  std::string L;
  for (const std::string& LPartie : AChemins) {
    if (LPartie.empty()) continue;
    if (ContientCaractereInterdit(LPartie))
      throw EArgumentException(Formater("%0:s contient des caractères interdits.", {LPartie}));
    if (LPartie[0] == '/')
      L = LPartie;
    else
      L = AvecSeparateurFinal(L) + LPartie;
  }
  return L;
}

bool TPath::Exists(const std::string& APath) {
  struct stat L {};
  return !APath.empty() && ::stat(APath.c_str(), &L) == 0;
}

bool TPath::Correspondent(const std::string& APath1, const std::string& APath2) {
  for (const std::string& LMotif : DecouperChaine(APath2, ";"))
    if (CorrespondAuMotif(APath1, LMotif)) return true;
  return false;
}

std::string TPath::SubstituerVariablesDEnvironnement(const std::string& APath) {
  std::string L;
  size_t I = 0;
  while (I < APath.size()) {
    if (APath[I] != '%') {
      L += APath[I++];
      continue;
    }
    const size_t LFin = APath.find('%', I + 1);
    if (LFin != std::string::npos && LFin > I + 1) {
      if (const char* LValeur = std::getenv(APath.substr(I + 1, LFin - I - 1).c_str())) {
        L += LValeur;
        I = LFin + 1;
        continue;
      }
    }
    // An unknown name stays as written; its closing sign may open the next reference.
    L += '%';
    ++I;
  }
  return L;
}

std::string TPath::RepertoireTemporaire() {
  const char* L = std::getenv("TMPDIR");
  return AvecSeparateurFinal(L && *L ? L : "/tmp");
}

std::string TPath::RepertoireModule() {
  static const std::string L = AvecSeparateurFinal(fs::path(TLigneDeCommande::CheminExecutable()).parent_path().string());
  return L;
}

std::string TPath::SousRepertoireModule(const std::string& AName) { return RepertoireModule() + AName + "/"; }

}  // namespace qv
