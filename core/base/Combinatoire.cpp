#include "core/base/Combinatoire.h"

#include <limits>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/base/Liste.h"

namespace qv {
namespace {

void Permuter(const TypeListe<int32_t>& ARestants, std::vector<int32_t>& AArrangement, const TProcedureArrangement& AProcedure) {
  const int32_t M = ARestants.Count();
  if (M == 0) {
    AProcedure(AArrangement);
    return;
  }
  for (int32_t I = 0; I < M; ++I) {
    TypeListe<int32_t> LSuite = ARestants;
    LSuite.Delete(I);
    AArrangement[static_cast<size_t>(M - 1)] = ARestants.GetValue(I);
    Permuter(LSuite, AArrangement, AProcedure);
  }
}

void Combiner(int32_t AProfondeur, int32_t APlusPetite, int32_t n, std::vector<int32_t>& AArrangement,
              const TProcedureArrangement& AProcedure) {
  if (AProfondeur == static_cast<int32_t>(AArrangement.size())) {
    AProcedure(AArrangement);
    return;
  }
  for (int32_t V = APlusPetite; V < n; ++V) {
    AArrangement[static_cast<size_t>(AProfondeur)] = V;
    Combiner(AProfondeur + 1, V + 1, n, AArrangement, AProcedure);
  }
}

void VerifierPositif(int32_t AValeur, const char* ANom) {
  if (AValeur < 0) throw ERangeError(Formater("Argument négatif : %s = %d", {ANom, AValeur}));
}

}  // namespace

int64_t Factorielle(int32_t n) {
  if (n > 20) throw ERangeError(Formater("Factorielle trop grande : %d", {n}));
  int64_t R = 1;
  for (int32_t I = 2; I <= n; ++I) R *= I;
  return R;
}

int32_t NbCombinaisons(int32_t k, int32_t n) {
  VerifierPositif(k, "k");
  VerifierPositif(n, "n");
  if (k == 0) return 0;
  if (k == 1) return n;
  if (k > n) return 0;
  // C(n, i+1) = C(n, i) × (n − i) / (i + 1) is exact at each step; 128 bits hold the product.
  __int128 R = 1;
  for (int32_t I = 0; I < k; ++I) {
    R = R * (n - I) / (I + 1);
    if (R > std::numeric_limits<int32_t>::max())
      throw ERangeError(Formater("Nombre de combinaisons trop grand : %d parmi %d", {k, n}));
  }
  return static_cast<int32_t>(R);
}

void EnumererPermutations(int32_t n, const TProcedureArrangement& AProcedure) {
  VerifierPositif(n, "n");
  TypeListe<int32_t> LRestants;
  for (int32_t I = 0; I < n; ++I) LRestants.Append(I);
  std::vector<int32_t> LArrangement(static_cast<size_t>(n));
  Permuter(LRestants, LArrangement, AProcedure);
}

void EnumererCombinaisons(int32_t k, int32_t n, const TProcedureArrangement& AProcedure) {
  VerifierPositif(k, "k");
  if (k == 0) return;
  std::vector<int32_t> LArrangement(static_cast<size_t>(k));
  Combiner(0, 0, n, LArrangement, AProcedure);
}

}  // namespace qv
