// The half-board break: the free runs recorded per place, the places refused, and when the
// rule is not made at all.
#include <gtest/gtest.h>

#include "placement/constraints/ContraintesEssai_test.h"
#include "placement/constraints/SupDefContrainteDemiPension_.h"

namespace qv {
namespace {

using essai_contraintes::json;
using essai_contraintes::TEssai;

// One teacher and one class, 10 places a day, a break from slot 4 to slot 6 lasting one slot
// for teachers; the evaluated course K0 has AK0Duree slots; ACousins: (place, duration).
json Fixture(int AK0Duree, const std::vector<std::pair<int, int>>& ACousins, json AGenres = json::array({0})) {
  json F = {{"grille", {{"placesParJour", 10}, {"semaines", 4}}},
            {"demiPension", {{"debut", 4}, {"fin", 7}, {"duree", 1}, {"genres", AGenres}}},
            {"ressources", json::array({{{"nom", "P"}, {"genre", 0}}, {{"nom", "C"}, {"genre", 2}}})},
            {"cours", json::array({{{"nom", "K0"}, {"duree", AK0Duree}, {"semaines", {1, 2, 3, 4}}}})},
            {"relations", json::array({{{"cours", "K0"}, {"ressource", "P"}, {"semaines", {1, 2, 3, 4}}},
                                       {{"cours", "K0"}, {"ressource", "C"}, {"semaines", {1, 2, 3, 4}}}})},
            {"evaluation", {{"cours", "K0"}, {"semaines", {1, 2, 3, 4}}}}};
  int N = 0;
  for (const auto& [P, D] : ACousins) {
    const std::string K = "X" + std::to_string(++N);
    F["cours"].push_back({{"nom", K}, {"duree", D}, {"etat", "Pose"}, {"place", P}, {"semaines", {2, 3}}});
    F["relations"].push_back({{"cours", K}, {"ressource", "P"}, {"semaines", {2, 3}}});
  }
  return F;
}

TEST(ContrainteDemiPension, SansCousinUnCreneauLibreDeChaqueCote) {
  TEssai E(Fixture(1, {}));
  const auto C = E.Contraintes<TContrainteDemiPension>();
  ASSERT_EQ(C.size(), 1u);
  EXPECT_EQ(C[0]->GrilleDP().FCoordDebut, (TypeCoordGrille{0, 4}));
  EXPECT_EQ(C[0]->GrilleDP().FCoordFin, (TypeCoordGrille{4, 7}));
  EXPECT_EQ(C[0]->OccupationDP()->GetDureeAvant({0, 5})[1], 2);
  EXPECT_EQ(C[0]->OccupationDP()->GetDureeApres({0, 5})[1], 2);
  for (int P = 0; P < 50; ++P) EXPECT_FALSE(E.Refuse(P, 2, _DDemiPension)) << P;
}

TEST(ContrainteDemiPension, PlacesRefuseesSelonLesCousins) {
  struct TCas {
    const char* Nom;
    int Duree;
    std::vector<std::pair<int, int>> Cousins;
    int Place;
    bool Refuse;
  };
  const TCas KCas[] = {
      {"cousins on 4 and 6 squeeze slot 5", 1, {{4, 1}, {6, 1}}, 5, true},
      {"the same cousins given the other way round", 1, {{6, 1}, {4, 1}}, 5, true},
      {"one cousin on 4 leaves slot 6", 1, {{4, 1}}, 5, false},
      {"a course at the period's start: only the room after decides", 1, {{6, 1}}, 4, false},
      {"a course at the start with the room after taken", 1, {{5, 2}}, 4, true},
      {"the run after the next cousin still counts", 1, {{5, 1}}, 4, false},
      {"cousins after the course, earliest first", 1, {{5, 1}, {6, 1}}, 4, true},
      {"cousins after the course, latest first", 1, {{6, 1}, {5, 1}}, 4, true},
      {"a course over the whole period", 3, {}, 4, true},
      {"a cousin on another day", 1, {{14, 1}, {16, 1}}, 5, false},
      {"cousins before the period or from its end on", 1, {{3, 1}, {7, 2}}, 5, false},
      {"a course ending at the period's start", 2, {{4, 1}, {6, 1}}, 2, false},
  };
  for (const TCas& C : KCas) {
    SCOPED_TRACE(C.Nom);
    TEssai E(Fixture(C.Duree, C.Cousins));
    EXPECT_EQ(E.Refuse(C.Place, 2, _DDemiPension), C.Refuse);
    // The cousins' weeks only.
    EXPECT_FALSE(E.Refuse(C.Place, 1, _DDemiPension) && !C.Cousins.empty());
  }
}

TEST(ContrainteDemiPension, RegleNonCreeeOuAbandonnee) {
  // A kind the settings do not name (rooms) while the course has a teacher and a class.
  EXPECT_TRUE(TEssai(Fixture(1, {{4, 1}, {6, 1}}, json::array({5}))).Contraintes<TContrainteDemiPension>().empty());
  // No kind: no half-board.
  EXPECT_TRUE(TEssai(Fixture(1, {{4, 1}, {6, 1}}, json::array())).Contraintes<TContrainteDemiPension>().empty());
  // Named kinds: the class gets its own rule beside the teacher's.
  EXPECT_EQ(TEssai(Fixture(1, {}, json::array({0, 2}))).Contraintes<TContrainteDemiPension>().size(), 2u);
  // 8 slots and a service of 1 fit neither before slot 7 nor after slot 4 of a 10-slot day.
  EXPECT_TRUE(TEssai(Fixture(8, {})).Contraintes<TContrainteDemiPension>().empty());
  EXPECT_EQ(TEssai(Fixture(5, {})).Contraintes<TContrainteDemiPension>().size(), 1u);
}

}  // namespace
}  // namespace qv
