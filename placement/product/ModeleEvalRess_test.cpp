// Compares the value of a place for a resource with an independent closed-form model in
// Python, which computes every term straight from the occupancy of the day, over seeded
// random weeks declared as the place-value rule does: unavailabilities, then courses.
// QV_GRAINE replays a seed; QV_CAS_ALEATOIRES sets the number of weeks (200 by default).
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "placement/core/ModeleEssai_test.h"
#include "placement/product/EvalRess.h"

namespace qv {
namespace {

class TGenerateur {
public:
  explicit TGenerateur(uint32_t AGraine) : FAlea(AGraine) {}
  int32_t Entre(int32_t ABas, int32_t AHaut) { return std::uniform_int_distribution<int32_t>(ABas, AHaut)(FAlea); }
  // Among weeks 1 to 3, never empty.
  uint64_t Domaine() { return static_cast<uint64_t>(Entre(1, 7)) << 1; }

private:
  std::mt19937 FAlea;
};

TEST(ModeleEvalRess, ValeurDeLaPlaceCommeLeModeleIndependant) {
  const test::TParametresModele LParametres(200);
  SCOPED_TRACE(LParametres.Trace());
  TGenerateur G(LParametres.Graine);
  std::vector<std::string> LEntrees, LReponses;
  for (uint32_t I = 0; I < LParametres.Nombre; ++I) {
    // Now and then a day longer than 255 places.
    const int32_t L = G.Entre(0, 4) == 0 ? G.Entre(256, 288) : G.Entre(2, 30);
    const int32_t LJours = L > 255 ? G.Entre(1, 2) : G.Entre(1, 4);
    const int32_t N = L * LJours;
    const int32_t LDebut = G.Entre(0, L + 2), LFin = G.Entre(0, L + 2);
    const auto LGenre = static_cast<TypeGenreRessource>(G.Entre(0, 5));
    TypePonderationsCalculateur P;
    for (int32_t& X : P) X = G.Entre(0, 9) == 0 ? G.Entre(-400, 400) : G.Entre(-5, 10);
    std::unique_ptr<TEvalRess, TLibererObjet> E(Creer<TEvalRess>(TypeSemaineEvalRess{L, N, LDebut, LFin}));
    E->Initialiser(LGenre);
    std::ostringstream X;
    X << L << ' ' << LJours << ' ' << LDebut << ' ' << LFin << ' ' << static_cast<int>(LGenre);
    for (int32_t V : P) X << ' ' << V;
    const int32_t LNbIndispos = G.Entre(0, 3);
    X << ' ' << LNbIndispos;
    for (int32_t K = 0; K < LNbIndispos; ++K) {
      // May run over into the next days.
      const int32_t S = G.Entre(0, N - 1);
      const int32_t F = S + G.Entre(0, L + L / 2);
      const uint64_t D = G.Domaine();
      E->AjouterIndisponibilite(S, F, TypeDomaine(D));
      X << ' ' << S << ' ' << F << ' ' << D;
    }
    const int32_t LNbCours = G.Entre(0, 5);
    X << ' ' << LNbCours;
    for (int32_t K = 0; K < LNbCours; ++K) {
      const int32_t J = G.Entre(0, LJours - 1);
      const int32_t H = G.Entre(0, L - 1);
      const int32_t D = G.Entre(1, std::min(4, L - H));
      const uint64_t W = G.Domaine();
      E->AjouterCousin(J * L + H, D, TypeDomaine(W));
      X << ' ' << J * L + H << ' ' << D << ' ' << W;
    }
    // Every place, duration that ends within the day, and week, as the rule walks them.
    std::ostringstream Y;
    for (int32_t Place = 0; Place < N; ++Place)
      for (int32_t D = 1; D <= 3 && Place % L + D <= L; ++D)
        for (int32_t W = 1; W <= 4; ++W) Y << E->ValeurDeLaPlace(Place, W, D, P) << ' ';
    LEntrees.push_back(X.str());
    LReponses.push_back(Y.str());
  }
  test::ComparerAuModele("placement/product/ModeleEvalRess_test.py", LEntrees, LReponses, 3);
}

}  // namespace
}  // namespace qv
