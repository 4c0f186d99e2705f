// Names proposed for the copy of an item ("Cours - Copie", "Cours - Copie (2)", "Salle (1)")
// within a length limit, and the reading of an enumeration or a set value as a number.
// Lengths count UTF-16 units, as everywhere names are limited.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "core/base/Ensemble.h"

namespace qv {

struct TInfoType;

struct TNomCopie {
  std::string FNomOrigine;
  std::string FNomRepertoire;  // kept for callers that build file names
  std::string FNomExtension;
  int32_t FEssai = 0;
  std::string FChaineCopie;
  int32_t FTailleMaxi = 0;
  int32_t FNombreMaxEssai = 0;
  bool FCommencerParNomIdentique = false;

  void Init(const std::string& ANomOrigine, const std::string& ANomLecteurEtRepertoire, const std::string& ANomExtension,
            int32_t ATailleMaxi, int32_t ANombreMaxEssai, bool AUniquementNumero, bool ACommencerParNomIdentique);
  static TNomCopie Create(const std::string& ANomOrigine, const std::string& ANomLecteurEtRepertoire,
                          const std::string& ANomExtension, int32_t ATailleMaxi, int32_t ANombreMaxEssai,
                          bool AUniquementNumero, bool ACommencerParNomIdentique);
  // The next proposal; empty when none can be made within the limit.
  std::string ProchainNomDestination();
  bool NombreMaximalEssaiAtteint() const { return FEssai >= FNombreMaxEssai; }
};

// AValeur points to a value of the enumeration AType describes. EConvertError for a type that
// is not an enumeration, ERangeError for a value outside it.
void EnumereEnEntier(int32_t& AEntier, const void* AValeur, const TInfoType& AType);
int32_t EnumereEnEntierFonction(const void* AValeur, const TInfoType& AType);

// The members 0 to 31 of a set as bits.
template <class E, E Dernier>
uint32_t EnsembleEnCardinal(const TEnsemble<E, Dernier>& AEnsemble) {
  uint32_t L = 0;
  const auto& LOctets = AEnsemble.Octets();
  // A set smaller than four bytes gives its own bytes only, never what lies beyond it.
  std::memcpy(&L, LOctets.data(), LOctets.size() < sizeof(L) ? LOctets.size() : sizeof(L));
  return L;
}

}  // namespace qv
