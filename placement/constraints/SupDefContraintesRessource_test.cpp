// Workload of one resource: the weekly and daily hour maxima, and the yearly maximum of days
// worked with its week evaluator.
#include <gtest/gtest.h>

#include "placement/constraints/ContraintesEssai_test.h"
#include "placement/constraints/SupDefContrainteMaxHoraireJourRessource_.h"
#include "placement/constraints/SupDefContrainteMaxHoraireSemaineRessource_.h"
#include "placement/constraints/SupDefContrainteMaxPresenceAnnuelle_.h"

namespace qv {
namespace {

using essai_contraintes::json;
using essai_contraintes::Semaines;
using essai_contraintes::TEssai;

struct TCousin {
  int Place, Duree;
  const char* Ressource;
  json Semaines = json::array({2, 3});
};

// Teacher P, class C with TD group T; 10 places a day; K0 taught by P to C.
json Fixture(int AK0Duree, const std::vector<TCousin>& ACousins, json AP, json AC, json AK0Semaines = json::array({1, 2, 3, 4}),
             int ANbSemaines = 4) {
  AP["nom"] = "P";
  AP["genre"] = 0;
  AC["nom"] = "C";
  AC["genre"] = 2;
  json F = {{"grille", {{"placesParJour", 10}, {"semaines", ANbSemaines}}},
            {"ressources", json::array({AP, AC, {{"nom", "T"}, {"genre", 3}}})},
            {"partitions", json::array({{{"classe", "C"}, {"parties", {"T"}}}})},
            {"cours", json::array({{{"nom", "K0"}, {"duree", AK0Duree}, {"semaines", AK0Semaines}}})},
            {"relations", json::array({{{"cours", "K0"}, {"ressource", "P"}, {"semaines", AK0Semaines}},
                                       {{"cours", "K0"}, {"ressource", "C"}, {"semaines", AK0Semaines}}})},
            {"evaluation", {{"cours", "K0"}, {"semaines", AK0Semaines}}}};
  int N = 0;
  for (const TCousin& C : ACousins) {
    const std::string K = "X" + std::to_string(++N);
    F["cours"].push_back({{"nom", K}, {"duree", C.Duree}, {"etat", "Pose"}, {"place", C.Place}, {"semaines", C.Semaines}});
    F["relations"].push_back({{"cours", K}, {"ressource", C.Ressource}, {"semaines", C.Semaines}});
  }
  return F;
}

TEST(ContrainteMaxHoraireRessource, MaximumJournalier) {
  const json P = {{"maxJour", 6}};
  TEssai E(Fixture(2, {{0, 5, "P"}}, P, json::object()));
  EXPECT_TRUE(E.Refuse(6, 2, _DMaxHeureJourRessource));
  EXPECT_TRUE(E.Refuse(6, 3, _DMaxHeureJourRessource));
  EXPECT_FALSE(E.Refuse(6, 1, _DMaxHeureJourRessource));
  EXPECT_FALSE(E.Refuse(16, 2, _DMaxHeureJourRessource));
  EXPECT_EQ(E.Genants(6, _DMaxHeureJourRessource), (std::set<std::string>{"X1"}));
  EXPECT_FALSE(TEssai(Fixture(1, {{0, 5, "P"}}, P, json::object())).Refuse(6, 2, _DMaxHeureJourRessource));
  // Longer than the maximum, but alone on its day.
  EXPECT_FALSE(TEssai(Fixture(7, {{10, 5, "P"}}, P, json::object())).Refuse(1, 2, _DMaxHeureJourRessource));
  // No maximum, no rule.
  EXPECT_TRUE(TEssai(Fixture(2, {{0, 5, "P"}}, json::object(), json::object())).Contraintes<TContrainteMaxHoraireJourRessource>().empty());
}

TEST(ContrainteMaxHoraireRessource, MaximumHebdomadaireDUneClasse) {
  const json C = {{"maxHebdo", 10}};
  // 9 slots of the class itself: 2 more go beyond 10.
  TEssai E(Fixture(2, {{0, 5, "C"}, {10, 4, "C"}}, json::object(), C));
  for (int P : {6, 16, 25, 45}) EXPECT_TRUE(E.Refuse(P, 2, _DMaxHeureHebdoRessource)) << P;
  EXPECT_FALSE(E.Refuse(25, 1, _DMaxHeureHebdoRessource));
  // 8 slots of the class and 5 of its TD group: the group's courses do not count.
  EXPECT_FALSE(TEssai(Fixture(2, {{0, 5, "C"}, {10, 3, "C"}, {20, 5, "T"}}, json::object(), C)).Refuse(45, 2, _DMaxHeureHebdoRessource));
}

// Teacher P with a yearly maximum of 100 days over 30 weeks: courses from Tuesday to Friday on
// weeks 1 to 20 (80 days), and on Monday on weeks 1 to ALundis.
json FixtureAnnuelle(int ALundis, json AK0Semaines) {
  std::vector<TCousin> L;
  for (int J = 1; J <= 4; ++J) L.push_back({J * 10, 1, "P", Semaines(1, 20)});
  L.push_back({0, 1, "P", Semaines(1, ALundis)});
  return Fixture(1, L, {{"joursAn", 100}}, json::object(), AK0Semaines, 30);
}

TEST(ContrainteMaxPresenceAnnuelle, JoursDejaTravailles) {
  // 100 days: Monday is refused on the weeks on which it is not worked yet, the others stay.
  TEssai E(FixtureAnnuelle(20, Semaines(18, 22)));
  for (int W = 18; W <= 22; ++W) EXPECT_EQ(E.Refuse(5, W, _DMaxJoursAnnuelsRessource), W > 20) << W;
  EXPECT_FALSE(E.Refuse(15, 19, _DMaxJoursAnnuelsRessource));
  EXPECT_TRUE(E.Refuse(15, 21, _DMaxJoursAnnuelsRessource));
  // The excess is given on each refused week when asked: 100 days against 98.
  json F98 = FixtureAnnuelle(20, Semaines(18, 22));
  F98["ressources"][0]["joursAn"] = 98;
  auto D = TEssai(F98).Diagnostic(5, true);
  int N = 0;
  for (int32_t I = 0; I < D->NbElements(); ++I) {
    if (D->Element(I).Symptome != _DMaxJoursAnnuelsRessource) continue;
    EXPECT_EQ(D->Element(I).InfoSeuils.at(21), 2);
    EXPECT_EQ(D->Element(I).InfoSeuils.at(19), 0);
    ++N;
  }
  EXPECT_EQ(N, 1);
  // Weeks outside the evaluated ones count as well: the same days, the course on weeks 21 to 25.
  TEssai H(FixtureAnnuelle(20, Semaines(21, 25)));
  EXPECT_TRUE(H.Refuse(5, 23, _DMaxJoursAnnuelsRessource));
  // 99 days: nothing refused at the place.
  EXPECT_FALSE(TEssai(FixtureAnnuelle(19, Semaines(21, 25))).Refuse(5, 23, _DMaxJoursAnnuelsRessource));
  // No maximum, no rule.
  json F = FixtureAnnuelle(20, Semaines(21, 25));
  F["ressources"][0]["joursAn"] = 0;
  EXPECT_TRUE(TEssai(F).Contraintes<TContrainteMaxPresenceAnnuelle>().empty());
}

TEST(ContrainteMaxPresenceAnnuelle, EvaluateurDeSemaines) {
  TEssai E(FixtureAnnuelle(19, Semaines(21, 25)));
  const TypeCoordGrille LLundi{0, 5};
  // One more Monday fits in the 100 days, each further one would go beyond.
  TypeDomaine LImpossible;
  TypeCategoriesSymptomes LCategories;
  EXPECT_EQ(E.E->MeilleurDomaine(LLundi, TypeDomaine::De({21, 22, 23, 24, 25}), false, LImpossible, LCategories),
            TypeDomaine::De({21}));
  EXPECT_TRUE(LImpossible.EstVide());

  TEvaluateurDomaineMaxPresenceAnnuelle* X = nullptr;
  for (TEvaluateurDomaine* V : E.E->GetEvaluateursDomaines())
    if (auto* A = dynamic_cast<TEvaluateurDomaineMaxPresenceAnnuelle*>(V)) X = A;
  ASSERT_NE(X, nullptr);
  X->Initialiser(LLundi, TypeDomaine::De({21, 22, 23, 24, 25}));
  EXPECT_EQ(X->AccepterCycle(23, false, TypeDomaine::De({21, 22})), cCycleRefuseSouple);
  EXPECT_EQ(X->AccepterCycle(24, false, TypeDomaine::De({21, 22})), cCycleRefuseSouple);
  X->CompleterDiagnosticToutRefuseCauseResidu(TypeDomaine::De({23, 24, 25}));
  EXPECT_EQ(E.Semaines(5, _DMaxJoursAnnuelsRessource), TypeDomaine::De({23, 24}));
  // A week accepted on the way: not everything was refused, nothing is left for the diagnostic.
  TEssai F(FixtureAnnuelle(19, Semaines(21, 25)));
  for (TEvaluateurDomaine* V : F.E->GetEvaluateursDomaines())
    if (auto* A = dynamic_cast<TEvaluateurDomaineMaxPresenceAnnuelle*>(V)) X = A;
  X->Initialiser(LLundi, TypeDomaine::De({21, 22}));
  EXPECT_EQ(X->AccepterCycle(21, false, TypeDomaine()), cCycleAccepte);
  EXPECT_EQ(X->AccepterCycle(22, false, TypeDomaine::De({21})), cCycleRefuseSouple);
  X->CompleterDiagnosticToutRefuseCauseResidu(TypeDomaine::De({21, 22}));
  EXPECT_TRUE(F.Semaines(5, _DMaxJoursAnnuelsRessource).EstVide());
}

}  // namespace
}  // namespace qv
