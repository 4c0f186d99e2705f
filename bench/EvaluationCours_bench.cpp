// The complete evaluation of one course against the overlap-only evaluation of the same course,
// in the same run, over a generated planning base (5,000 courses, 20,000 course-resource
// relations, 600 resources, placed on 40 weeks of a 5 × 20 grid) with subject and resource
// maxima, half-board for teachers, yearly maxima and partitions of TD groups. Each pass builds
// the evaluation (cousin search included), reads the diagnostic of every start place and, for
// the complete one, the value of every place. Time per place is reported; the complete pass
// also reports, per rule, the diagnostic time per place from the evaluation's timings against
// the overlap rule's. Goal: the complete evaluation within 3x of the overlap-only one, and no
// rule's diagnostic per place above twice the overlap rule's.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <typeindex>

#include "placement/constraints/SupDefContrainteDemiPension_.h"
#include "placement/constraints/SupDefContrainteIndispo_.h"
#include "placement/constraints/SupDefContrainteMatiere_.h"
#include "placement/constraints/SupDefContrainteMaxHoraireJourRessource_.h"
#include "placement/constraints/SupDefContrainteMaxHoraireSemaineRessource_.h"
#include "placement/constraints/SupDefContrainteMaxPresenceAnnuelle_.h"
#include "placement/constraints/SupDefContrainteSuperposition_.h"
#include "placement/core/PerfEvaluation.h"
#include "placement/product/FixturesEvaluation_test.h"

namespace {

using namespace qv;
using essai_evaluation::json;
using essai_evaluation::TBaseFixture;

constexpr int KPlacesParJour = 20;
constexpr int KSemaines = 40;

json Semaines(int ADe, int AA) {
  json R = json::array();
  for (int W = ADe; W <= AA; ++W) R.push_back(W);
  return R;
}

// 100 teachers, 100 classes with two TD groups each, 100 rooms; 5,000 courses of 1 or 2
// slots, each with four resources (a teacher, a class or a TD group, a room, a second teacher).
json BaseGeneree() {
  std::mt19937 A(94);
  auto Entre = [&](int ADe, int AA) { return std::uniform_int_distribution<int>(ADe, AA)(A); };
  json F = {{"grille", {{"placesParJour", KPlacesParJour}, {"semaines", KSemaines}}},
            {"demiPension", {{"debut", 8}, {"fin", 11}, {"duree", 2}, {"genres", {0}}}},
            {"matieres", json::array({{{"numero", 1}, {"maxJour", 4}, {"maxHebdo", 12}}, {{"numero", 2}, {"maxJour", 3}}})},
            {"incompatibles", json::array({{2, 3}})},
            {"ressources", json::array()}, {"partitions", json::array()}, {"cours", json::array()}, {"relations", json::array()},
            {"evaluation", {{"cours", "K0"}, {"semaines", Semaines(1, KSemaines)}, {"valeursPlaces", true}}}};
  for (int I = 0; I < 100; ++I) {
    F["ressources"].push_back({{"nom", "P" + std::to_string(I)}, {"genre", 0}, {"maxJour", 8}, {"maxHebdo", 30}, {"joursAn", 150}});
    F["ressources"].push_back({{"nom", "C" + std::to_string(I)}, {"genre", 2}, {"maxJour", 9}, {"maxHebdo", 40}});
    for (int T = 0; T < 2; ++T) F["ressources"].push_back({{"nom", "C" + std::to_string(I) + "T" + std::to_string(T)}, {"genre", 3}});
    F["partitions"].push_back({{"classe", "C" + std::to_string(I)}, {"parties", {"C" + std::to_string(I) + "T0", "C" + std::to_string(I) + "T1"}}});
    F["ressources"].push_back({{"nom", "S" + std::to_string(I)}, {"genre", 5}});
  }
  for (int K = 0; K < 5000; ++K) {
    const std::string N = "K" + std::to_string(K);
    const int D = Entre(1, 2), W0 = Entre(1, KSemaines - 9);
    const json W = Semaines(W0, W0 + Entre(0, 9));
    json C = {{"nom", N}, {"duree", D}, {"matiere", Entre(1, 3)}, {"semaines", W}};
    if (K > 0) {
      C["etat"] = "Pose";
      C["place"] = Entre(0, 4) * KPlacesParJour + Entre(0, KPlacesParJour - D);
    } else {
      C["semaines"] = Semaines(1, KSemaines);
    }
    F["cours"].push_back(C);
    const int LClasse = Entre(0, 99), LGroupe = Entre(0, 2);
    const std::string LEleves = "C" + std::to_string(LClasse) + (LGroupe < 2 ? "T" + std::to_string(LGroupe) : "");
    for (const std::string& R : {"P" + std::to_string(Entre(0, 99)), LEleves, "S" + std::to_string(Entre(0, 99)),
                                 "P" + std::to_string(Entre(0, 99))})
      F["relations"].push_back({{"cours", N}, {"ressource", R}, {"semaines", C["semaines"]}});
  }
  // The evaluated course: a TD group's course taught by a busy teacher.
  F["cours"][0]["matiere"] = 1;
  F["relations"][1]["ressource"] = "C0T0";
  return F;
}

TBaseFixture& Base() {
  static std::unique_ptr<TBaseFixture> B = std::make_unique<TBaseFixture>(BaseGeneree());
  return *B;
}

// One evaluation of K0 with AEvaluateur, the diagnostic of every start place and, with
// AValeurs, the value of every place.
int32_t EvaluerToutesPlaces(TEvaluateurCours& AEvaluateur, TPerfEvaluation* APerf, bool AValeurs) {
  TBaseFixture& F = Base();
  std::unique_ptr<TEvaluationCours, TLibererObjet> E(
      AEvaluateur.CreerEvaluation(F.C("K0"), 0, F.B->FParametresTemps->DomaineAnnee(),
                                  {}, {}, TypeGrille::CreateVide()));
  E->SetPerf(APerf);
  TDiagnosticPlaceManuel D;
  std::unique_ptr<TValeurPlaceCours, TLibererObjet> V(Creer<TValeurPlaceCours>());
  int32_t N = 0;
  TypeParcoursPlaces P(E->Contexte().GrilleEval());
  while (P.Suivant()) {
    E->GetDiagnosticPlace(P.Courant(), D);
    if (AValeurs) E->GetValeurPlace(P.Courant(), *V, false);
    ++N;
  }
  benchmark::DoNotOptimize(D.Symptomes());
  return N;
}

void BM_EvaluationCours_Superposition(benchmark::State& AEtat) {
  TBaseFixture& F = Base();
  std::unique_ptr<TEvaluateurCours, TLibererObjet> L(TEvaluateurCours::CreateSuperposition(*F.B, OptionsContrainte(false, true, false)));
  int64_t N = 0;
  for (auto _ : AEtat) N += EvaluerToutesPlaces(*L, nullptr, false);
  AEtat.counters["par_place"] = benchmark::Counter(static_cast<double>(N), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EvaluationCours_Superposition)->Unit(benchmark::kMillisecond);

void BM_EvaluationCours_Complete(benchmark::State& AEtat) {
  TBaseFixture& F = Base();
  std::unique_ptr<TEvaluateurCours, TLibererObjet> L(TEvaluateurCours::CreateComplet(*F.B, {}, OptionsContrainte(true, true, false)));
  TPerfEvaluation LPerf;
  L->SetPerf(&LPerf);
  int64_t N = 0;
  for (auto _ : AEtat) N += EvaluerToutesPlaces(*L, &LPerf, true);
  AEtat.counters["par_place"] = benchmark::Counter(static_cast<double>(N), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The diagnostic time per place of each rule, in nanoseconds, and against the overlap rule's.
  const TypePerfStd LSuperposition = LPerf.PerfsGetDiagPlace().Perf(typeid(TContrainteSuperpositionCours));
  const double LRef = LSuperposition.Nombre ? static_cast<double>(LSuperposition.Somme) / LSuperposition.Nombre : 0;
  const std::pair<const char*, std::type_index> KRegles[] = {
      {"demi_pension", typeid(TContrainteDemiPension)},
      {"max_semaine_matiere", typeid(TContrainteMaxHoraireSemaineMatiere)},
      {"max_jour_matiere", typeid(TContrainteMaxHoraireJourMatiere)},
      {"matieres_incompatibles", typeid(TContrainteIncompatibiliteMatiere)},
      {"max_semaine_ressource", typeid(TContrainteMaxHoraireSemaineRessource)},
      {"max_jour_ressource", typeid(TContrainteMaxHoraireJourRessource)},
      {"presence_annuelle", typeid(TContrainteMaxPresenceAnnuelle)},
      {"indisponibilites", typeid(TContrainteIndispoQV)}};
  for (const auto& [N, C] : KRegles) {
    const TypePerfStd P = LPerf.PerfsGetDiagPlace().Perf(C);
    if (P.Nombre > 0 && LRef > 0) AEtat.counters[std::string(N) + "_x"] = (static_cast<double>(P.Somme) / P.Nombre) / LRef;
  }
  AEtat.counters["superposition_ns"] = LRef;
}
BENCHMARK(BM_EvaluationCours_Complete)->Unit(benchmark::kMillisecond);

}  // namespace
