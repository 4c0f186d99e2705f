#include "core/base/Conteneurs.h"

#include "core/base/Comparaisons.h"
#include "core/base/HashMap.h"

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
