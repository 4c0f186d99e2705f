// Compares the unavailable periods of a resource by day with an independent Python model
// that works place by place, over seeded random grids and records (overlapping, touching,
// crossing days, reversed). QV_GRAINE replays a seed; QV_CAS_ALEATOIRES sets the number of
// cases (300 by default).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "placement/core/ModeleEssai_test.h"
#include "placement/product/PeriodesIndisponibles.h"

namespace qv {
namespace {

TEST(ModelePeriodesIndisponibles, CommeLeModelePlaceParPlace) {
  const test::TParametresModele LParametres(300);
  SCOPED_TRACE(LParametres.Trace());
  std::mt19937 LAlea(LParametres.Graine);
  auto Entre = [&LAlea](int32_t A, int32_t B) { return std::uniform_int_distribution<int32_t>(A, B)(LAlea); };
  std::vector<std::string> LEntrees, LReponses;
  for (uint32_t I = 0; I < LParametres.Nombre; ++I) {
    TypeGrillePeriodesJour G;
    G.PlacesParJour = Entre(1, 12);
    for (int32_t J = 1; J <= 7; ++J)
      if (Entre(0, 3) > 0) G.JoursOuvres.push_back(J);
    G.NombreSemaines = Entre(0, 6);
    G.DebutDemiPension = Entre(-1, G.PlacesParJour + 1);
    G.FinDemiPension = Entre(-1, G.PlacesParJour + 1);
    G.IntervalleDemiPension = static_cast<uint32_t>(Entre(0, 3));
    const int32_t N = G.PlacesParJour * static_cast<int32_t>(G.JoursOuvres.size());
    std::vector<TypeIndisponibilitePlaces> LIndispos(static_cast<size_t>(Entre(0, 6)));
    std::ostringstream X;
    X << G.PlacesParJour << ' ' << G.JoursOuvres.size();
    for (int32_t J : G.JoursOuvres) X << ' ' << J;
    X << ' ' << G.NombreSemaines << ' ' << G.DebutDemiPension << ' ' << G.FinDemiPension << ' '
      << G.IntervalleDemiPension << ' ' << LIndispos.size();
    for (TypeIndisponibilitePlaces& R : LIndispos) {
      R.PlaceDebut = Entre(0, std::max(N - 1, 0));
      R.PlaceFin = R.PlaceDebut + Entre(-2, G.PlacesParJour + 2);
      R.Domaine = TypeDomaine(static_cast<uint64_t>(Entre(1, 127)) << 1);  // weeks 1 to 7
      X << ' ' << R.PlaceDebut << ' ' << R.PlaceFin << ' ' << R.Domaine.Valeur;
    }
    TypePeriodesIndisponibles P;
    PeriodesIndisponiblesParJour(G, LIndispos, P);
    std::ostringstream Y;
    bool LPremier = true;
    for (const TypeDomainesParJour* T : {&P.MatinComplet, &P.DejeunerComplet, &P.ApresMidiComplet, &P.MatinPartiel,
                                         &P.DejeunerPartiel, &P.ApresMidiPartiel})
      for (const TypeDomaine& D : *T) {
        Y << (LPremier ? "" : " ") << D.Valeur;
        LPremier = false;
      }
    LEntrees.push_back(X.str());
    LReponses.push_back(Y.str());
  }
  test::ComparerAuModele("placement/product/ModelePeriodesIndisponibles_test.py", LEntrees, LReponses, 3);
}

}  // namespace
}  // namespace qv
