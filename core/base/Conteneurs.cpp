#include "core/base/Conteneurs.h"

#include "core/base/Comparaisons.h"
#include "core/base/HashMap.h"
#include "core/base/Mapping.h"

#include <algorithm>

namespace qv::conteneurs {

void LeverErreurEtendue() { throw ERangeError("Erreur de vérification d'étendue"); }
void LeverArgumentNonValide() { throw EArgumentException("Argument non valide"); }
void LeverArgumentHorsLimites() { throw EArgumentOutOfRangeException("Argument hors limites"); }
void LeverReaffectationDouble() { throw ENotSupportedException("Réaffectation double non autorisée"); }
void LeverDoublons() { throw EListError("Doublons non autorisés"); }

int32_t ComparerChainesLocale(const std::string& A, const std::string& B) {
  int32_t R = 0;
  ComparerChaines(A, B, R);
  return R;
}

}  // namespace qv::conteneurs

namespace qv::conteneurs {

int32_t CapaciteHachage(int64_t ACapacite) {
  if (ACapacite < 0 || ACapacite > (int64_t{1} << 30)) LeverArgumentHorsLimites();
  if (ACapacite == 0) return 0;
  int32_t C = 4;
  while (C < ACapacite) C *= 2;
  return C;
}

}  // namespace qv::conteneurs

namespace qv::conteneurs {

void LeverInsertionDoublon() { throw EListError("Insertion de doublon"); }
void LeverErreurCoherence() { throw EListError("Erreur de cohérence"); }
void LeverMappingMalParametre() { throw ENotSupportedException("Mapping mal paramétré"); }

int32_t ComparerOrdinalUtf16(std::string_view A, std::string_view B) {
  const size_t N = std::min(A.size(), B.size());
  size_t I = 0;
  while (I < N && A[I] == B[I]) ++I;
  if (I == N) return A.size() == B.size() ? 0 : A.size() < B.size() ? -1 : 1;
  const auto CA = static_cast<unsigned char>(A[I]);
  const auto CB = static_cast<unsigned char>(B[I]);
  // Beyond U+FFFF (4-byte forms) UTF-16 uses surrogates, which come before U+E000..U+FFFF
  // (lead bytes EE and EF), unlike code point order.
  const bool LSuppA = CA >= 0xF0, LSuppB = CB >= 0xF0;
  if (LSuppA != LSuppB && (LSuppA ? CB : CA) >= 0xEE && (LSuppA ? CB : CA) < 0xF0) return LSuppA ? -1 : 1;
  return CA < CB ? -1 : 1;
}

}  // namespace qv::conteneurs
