#include "core/base/ClasseFinalisable.h"

#include <cstddef>
#include <vector>

namespace qv {
namespace {

constexpr int KMaxReenregistrementsParPasse = 100;

// The two lists; their holder runs the exit passes (early again, then late) when the
// process ends.
struct TListesFinalisation {
  std::vector<TypeClasseFinalisable> Listes[2];
  ~TListesFinalisation() {
    TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
    TClasseFinalisable::FinaliserTout(cfFinalisationTardive);
  }
};

TListesFinalisation& Listes() {
  static TListesFinalisation LListes;
  return LListes;
}

}  // namespace

void EnregistrerClasseFinalisable(TypeClasseFinalisable AClasse, TypeGenreClasseFinalisable AGenre) {
  Listes().Listes[AGenre].push_back(AClasse);
}

void TClasseFinalisable::FinaliserTout(TypeGenreClasseFinalisable AGenre) {
  std::vector<TypeClasseFinalisable>& L = Listes().Listes[AGenre];
  int LReenregistrements = 0;
  while (!L.empty()) {
    const size_t N = L.size();
    TypeClasseFinalisable LClasse = L.back();
    L.pop_back();
    try {
      LClasse.Finaliser();
    } catch (...) {
      // One singleton failing to finalise must not keep the others alive.
    }
    if (L.size() <= N - 1) continue;
    if (++LReenregistrements > KMaxReenregistrementsParPasse) return;
  }
}

int32_t TClasseFinalisable::NbClassesEnregistrees(TypeGenreClasseFinalisable AGenre) {
  return static_cast<int32_t>(Listes().Listes[AGenre].size());
}

}  // namespace qv
