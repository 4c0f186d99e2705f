#include "core/base/Version.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/base/LigneDeCommande.h"

#ifndef QV_VERSION_MAJEURE
#error "the build gives the program's version (CMake project VERSION)"
#endif

namespace qv {

std::string TypeVersion::EnChaine(std::string_view ASeparateur, size_t ACommencerA) const {
  std::string L;
  for (size_t I = ACommencerA; I < Numeros.size(); ++I) {
    if (I > ACommencerA) L += ASeparateur;
    L += std::to_string(Numeros[I]);
  }
  return L;
}

bool TypeVersion::TryDepuisChaine(std::string_view AChaine, TypeVersion& AVersion) {
  AVersion.Numeros.clear();
  std::vector<uint32_t> LNumeros;
  size_t I = 0;
  while (I < AChaine.size()) {
    if (AChaine[I] < '0' || AChaine[I] > '9') {
      ++I;
      continue;
    }
    uint32_t LValeur = 0;
    size_t LChiffres = 0;
    for (; I < AChaine.size() && AChaine[I] >= '0' && AChaine[I] <= '9'; ++I, ++LChiffres) {
      if (LChiffres >= 9) return false;
      LValeur = LValeur * 10 + static_cast<uint32_t>(AChaine[I] - '0');
    }
    LNumeros.push_back(LValeur);
  }
  AVersion.Numeros = std::move(LNumeros);
  return true;
}

int32_t TypeVersion::ComparerNumeros(std::span<const uint32_t> AGauche, std::span<const uint32_t> ADroite) {
  for (size_t I = 0;; ++I) {
    const bool LFinGauche = I >= AGauche.size(), LFinDroite = I >= ADroite.size();
    if (LFinGauche && LFinDroite) return 0;
    if (LFinGauche) return -1;
    if (LFinDroite) return 1;
    if (AGauche[I] != ADroite[I]) return AGauche[I] < ADroite[I] ? -1 : 1;
  }
}

namespace {
constexpr uint8_t KMarqueFormeLongue = 255;
}

std::vector<uint8_t> TypeVersion::EnOctets() const {
  std::vector<uint8_t> L;
  if (Numeros.empty()) return L;
  bool LCourte = Numeros[0] < KMarqueFormeLongue;
  for (size_t I = 1; LCourte && I < Numeros.size(); ++I) LCourte = Numeros[I] <= 255;
  if (LCourte) {
    for (uint32_t N : Numeros) L.push_back(static_cast<uint8_t>(N));
    return L;
  }
  L.push_back(KMarqueFormeLongue);
  for (uint32_t N : Numeros)
    for (int LDecalage = 24; LDecalage >= 0; LDecalage -= 8) L.push_back(static_cast<uint8_t>(N >> LDecalage));
  return L;
}

TypeVersion TypeVersion::DepuisOctets(std::span<const uint8_t> AOctets) {
  TypeVersion L;
  if (AOctets.empty()) return L;
  if (AOctets[0] != KMarqueFormeLongue) {
    L.Numeros.assign(AOctets.begin(), AOctets.end());
    return L;
  }
  const auto LReste = AOctets.subspan(1);
  if (LReste.size() % 4 != 0) throw Exception("Numéros de version invalides.");
  for (size_t I = 0; I < LReste.size(); I += 4)
    L.Numeros.push_back(uint32_t(LReste[I]) << 24 | uint32_t(LReste[I + 1]) << 16 | uint32_t(LReste[I + 2]) << 8 |
                        uint32_t(LReste[I + 3]));
  return L;
}

namespace {

const TypeVersion& VersionCompilee() {
  static const TypeVersion L{{QV_VERSION_MAJEURE, QV_VERSION_MINEURE, QV_VERSION_CORRECTIVE, QV_VERSION_CONSTRUCTION}};
  return L;
}

[[noreturn]] void LeverLectureVersionImpossible(const std::string& ANomFichier, int ACode) {
  throw Exception(Formater("Impossible de lire les informations de version du fichier %s\r\n%s (%d)",
                           {ANomFichier, std::strerror(ACode), ACode}));
}

bool EstFichierDuProgramme(const std::string& ANomFichier) {
  std::error_code E;
  return std::filesystem::equivalent(ANomFichier, TLigneDeCommande::CheminExecutable(), E) && !E;
}

}  // namespace

bool LireInfosVersionFichier(const std::string& ANomFichier, TypeInfosVersionFichier& AInfos) {
  if (::access(ANomFichier.c_str(), R_OK) != 0) LeverLectureVersionImpossible(ANomFichier, errno);
  if (!EstFichierDuProgramme(ANomFichier)) LeverLectureVersionImpossible(ANomFichier, ENODATA);
  const TypeVersion L = TypeVersion::Create(VersionCompilee(), 4);
  AInfos = TypeInfosVersionFichier{};
  AInfos.VersionFichierMS = L.Numeros[0] << 16 | (L.Numeros[1] & 0xFFFF);
  AInfos.VersionFichierLS = L.Numeros[2] << 16 | (L.Numeros[3] & 0xFFFF);
  AInfos.VersionProduitMS = AInfos.VersionFichierMS;
  AInfos.VersionProduitLS = AInfos.VersionFichierLS;
  AInfos.SystemeFichier = 0x40004;  // VOS_NT_WINDOWS32, as the programs have always declared
  AInfos.TypeFichier = 1;           // VFT_APP
  return true;
}

TypeVersion VersionFichier(const std::string& ANomFichier) {
  TypeInfosVersionFichier L;
  LireInfosVersionFichier(ANomFichier, L);
  return TypeVersion{{L.VersionFichierMS >> 16, L.VersionFichierMS & 0xFFFF, L.VersionFichierLS >> 16,
                      L.VersionFichierLS & 0xFFFF}};
}

TypeVersion VersionModule(const std::string& AModule) {
  return VersionFichier(AModule.empty() ? TLigneDeCommande::CheminExecutable() : AModule);
}

// The compiled-in value is the program file's own version: no read can fail.
TypeVersion VersionApplication() { return VersionCompilee(); }
bool EstProgramme64Bits() { return sizeof(void*) == 8; }
bool AccepteServiceMiseAJour64Bits() { return true; }

}  // namespace qv
