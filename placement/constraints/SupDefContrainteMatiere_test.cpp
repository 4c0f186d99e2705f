// Subject limits: the weekly and daily maxima of a subject for a class, a TD group or an
// option, incompatible subjects, and the spreading of a subject over the week.
#include <gtest/gtest.h>

#include "placement/constraints/ContraintesEssai_test.h"
#include "placement/constraints/SupDefContrainteMatiere_.h"

namespace qv {
namespace {

using essai_contraintes::json;
using essai_contraintes::TEssai;

struct TCousin {
  int Place, Duree, Matiere;
  const char* Ressource = "C";
};

// Class C with TD group T in a partition; 10 places a day; K0 of subject 1 on AK0Ressources
// over weeks 1 to 4; the cousins are placed on week 3.
json Fixture(int AK0Duree, const std::vector<TCousin>& ACousins, json AMatieres, json AK0Ressources = json::array({"C"})) {
  json F = {{"grille", {{"placesParJour", 10}, {"semaines", 4}}},
            {"matieres", AMatieres},
            {"ressources", json::array({{{"nom", "C"}, {"genre", 2}}, {{"nom", "T"}, {"genre", 3}}})},
            {"partitions", json::array({{{"classe", "C"}, {"parties", {"T"}}}})},
            {"cours", json::array({{{"nom", "K0"}, {"duree", AK0Duree}, {"matiere", 1}, {"semaines", {1, 2, 3, 4}}}})},
            {"relations", json::array()},
            {"evaluation", {{"cours", "K0"}, {"semaines", {1, 2, 3, 4}}, {"valeursPlaces", true}}}};
  for (const json& R : AK0Ressources) F["relations"].push_back({{"cours", "K0"}, {"ressource", R}, {"semaines", {1, 2, 3, 4}}});
  int N = 0;
  for (const TCousin& C : ACousins) {
    const std::string K = "X" + std::to_string(++N);
    F["cours"].push_back({{"nom", K}, {"duree", C.Duree}, {"matiere", C.Matiere}, {"etat", "Pose"}, {"place", C.Place}, {"semaines", {3}}});
    F["relations"].push_back({{"cours", K}, {"ressource", C.Ressource}, {"semaines", {3}}});
  }
  return F;
}

json MaxJour(int AMax) { return json::array({{{"numero", 1}, {"maxJour", AMax}}}); }

TEST(ContrainteMatiere, MaximumJournalier) {
  // Two 2-slot courses of the subject on Monday: a 1-slot course goes beyond 4 there.
  TEssai E(Fixture(1, {{0, 2, 1}, {2, 2, 1}}, MaxJour(4)));
  EXPECT_TRUE(E.Refuse(8, 3, _DMaxHeureJourMatiere));
  EXPECT_EQ(E.Genants(8, _DMaxHeureJourMatiere), (std::set<std::string>{"X1", "X2"}));
  EXPECT_FALSE(E.Refuse(8, 2, _DMaxHeureJourMatiere));
  EXPECT_FALSE(E.Refuse(18, 3, _DMaxHeureJourMatiere));
  // The excess of the week when the diagnostic asks for it: 4 against a threshold of 3.
  auto D = E.Diagnostic(8, true);
  int N = 0;
  for (int32_t I = 0; I < D->NbElements(); ++I) {
    if (D->Element(I).Symptome != _DMaxHeureJourMatiere) continue;
    EXPECT_EQ(D->Element(I).InfoSeuils.at(3), 1);
    ++N;
  }
  EXPECT_EQ(N, 1);

  struct TCas {
    const char* Nom;
    int Duree;
    std::vector<TCousin> Cousins;
    bool Refuse;
  };
  const TCas KCas[] = {
      {"one 2-slot cousin and a 2-slot course: exactly the maximum", 2, {{0, 2, 1}}, false},
      {"a course longer than the maximum alone on its day", 5, {}, false},
      {"a cousin of another subject", 1, {{0, 2, 1}, {2, 2, 2}}, false},
      {"a cousin of the subject met through the TD group", 1, {{0, 2, 1}, {2, 2, 1, "T"}}, false},
  };
  for (const TCas& C : KCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(TEssai(Fixture(C.Duree, C.Cousins, MaxJour(4))).Refuse(5, 3, _DMaxHeureJourMatiere), C.Refuse);
  }
  // Evaluated through the TD group, the group's own courses count.
  EXPECT_TRUE(TEssai(Fixture(1, {{0, 2, 1, "T"}, {2, 2, 1, "T"}}, MaxJour(4), json::array({"T"}))).Refuse(8, 3, _DMaxHeureJourMatiere));
}

TEST(ContrainteMatiere, MaximumHebdomadaire) {
  const json M = json::array({{{"numero", 1}, {"maxHebdo", 5}}});
  TEssai E(Fixture(2, {{0, 2, 1}, {12, 2, 1}}, M));
  for (int P : {5, 15, 45}) EXPECT_TRUE(E.Refuse(P, 3, _DMaxHeureHebdoMatiere)) << P;
  EXPECT_FALSE(E.Refuse(5, 2, _DMaxHeureHebdoMatiere));
  EXPECT_FALSE(TEssai(Fixture(1, {{0, 2, 1}, {12, 2, 1}}, M)).Refuse(5, 3, _DMaxHeureHebdoMatiere));
  EXPECT_FALSE(TEssai(Fixture(2, {{0, 2, 1}, {12, 2, 1, "T"}}, M)).Refuse(5, 3, _DMaxHeureHebdoMatiere));
}

TEST(ContrainteMatiere, MatieresIncompatibles) {
  auto Avec = [](json AMatieres, json AIncompatibles, std::vector<TCousin> ACousins) {
    json F = Fixture(1, ACousins, AMatieres);
    F["incompatibles"] = AIncompatibles;
    return TEssai(F);
  };
  TEssai E = Avec(json::array(), json::array({{2, 1}}), {{2, 1, 2}});
  for (int P = 0; P < 10; ++P) {
    if (P == 2) continue;  // the overlap itself
    EXPECT_TRUE(E.Refuse(P, 3, _DMatieresIncompatibles)) << P;
  }
  EXPECT_FALSE(E.Refuse(5, 2, _DMatieresIncompatibles));
  EXPECT_FALSE(E.Refuse(15, 3, _DMatieresIncompatibles));
  // A subject incompatible with itself, without then with a daily maximum.
  EXPECT_TRUE(Avec(json::array(), json::array({{1, 1}}), {{2, 1, 1}}).Refuse(5, 3, _DMatieresIncompatibles));
  EXPECT_FALSE(Avec(MaxJour(6), json::array({{1, 1}}), {{2, 1, 1}}).Refuse(5, 3, _DMatieresIncompatibles));
  // Without limits nor incompatibilities no rule is made.
  TEssai L = Avec(json::array(), json::array({{2, 3}}), {{2, 1, 1}});
  EXPECT_TRUE(L.Contraintes<TContrainteMatiere>().empty());
}

TEST(ContrainteMatiere, RepulsionSurLaSemaine) {
  // Two 2-slot cousins on Monday: each weighs 5 days × 2 slots on Monday, 2 on Tuesday.
  TEssai E(Fixture(1, {{0, 2, 1}, {2, 2, 1}}, MaxJour(8)));
  EXPECT_EQ(E.Valeur(8, GVP_RepulsionMatiere, 3), 20);
  EXPECT_EQ(E.Valeur(18, GVP_RepulsionMatiere, 3), 4);
  EXPECT_EQ(E.Valeur(28, GVP_RepulsionMatiere, 3), 0);
  EXPECT_EQ(E.Valeur(8, GVP_RepulsionMatiere, 2), 0);
}

}  // namespace
}  // namespace qv
