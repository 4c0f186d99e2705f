// The choice of the best weeks of a place: MeilleurDomaine over 40 weeks with three week
// evaluators (categories of the place, scores, soft refusals), place after place, against
// a plain loop that rates the same weeks from the same tables, sorts the 40 (category,
// score) pairs with std::sort and accepts them by the same rules. Then the value of a
// place for a resource with 10 courses, at every place of the week on 40 weeks: in the
// order of the place-value rule (weeks of one place in a row, where the one-entry cache
// serves) and place after place on each week (where it never does). Times are per place
// for the choice, per call for the value.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "placement/core/Evaluation.h"
#include "placement/product/EvalRess.h"

namespace {

using namespace qv;

constexpr int KNbJours = 6;
constexpr int KNbHoraires = 24;
constexpr int KNbPlaces = KNbJours * KNbHoraires;
constexpr int KNbSemaines = 40;

// Per place and week: the category of the place, a score, a soft refusal.
struct TypeTables {
  uint8_t Categorie[KNbPlaces][64] = {};
  int32_t Score[KNbPlaces][64] = {};
  bool Souple[KNbPlaces][64] = {};
};

const TypeTables& Tables() {
  static const std::unique_ptr<TypeTables> T = [] {
    auto R = std::make_unique<TypeTables>();
    std::mt19937 LAlea(109);
    for (int P = 0; P < KNbPlaces; ++P)
      for (int C = 1; C <= KNbSemaines; ++C) {
        const uint32_t X = LAlea() % 10;
        R->Categorie[P][C] = X < 6 ? 0 : X < 9 ? 2 : 4;
        R->Score[P][C] = static_cast<int32_t>(LAlea() % 21) - 10;
        R->Souple[P][C] = LAlea() % 8 == 0;
      }
    return R;
  }();
  return *T;
}

int Place(const TypeCoordGrille& ACoord) { return ACoord.Jour * KNbHoraires + ACoord.Horaire; }

// The categories of the place: the accepted weeks share the first one's (4 is never forced).
class TEvaluateurCategories : public TEvaluateurDomaine {
  QV_CLASSE(TEvaluateurCategories, TEvaluateurDomaine)
  void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine&) override {
    FPlace = Place(ACoord);
    FMeilleure = 255;
  }
  void ContribuerCycle(int32_t C, TypeValeurCycle& V) override {
    const uint8_t K = FTables.Categorie[FPlace][C];
    if (V.Categorie < K) V = TypeValeurCycle::Create(K, 0);
  }
  TypeAcceptationCycle AccepterCycle(int32_t C, bool, const TypeDomaine&) override {
    const uint8_t K = FTables.Categorie[FPlace][C];
    if (FMeilleure == 255) {
      if (K >= 4) return cCycleRefuseDur;
      FMeilleure = K;
      return cCycleAccepte;
    }
    return K == FMeilleure ? cCycleAccepte : K < 4 ? cCycleRefuseSaturation : cCycleRefuseDur;
  }
  const TypeTables& FTables = Tables();
  int FPlace = 0;
  uint8_t FMeilleure = 255;
};

class TEvaluateurScores : public TEvaluateurDomaine {
  QV_CLASSE(TEvaluateurScores, TEvaluateurDomaine)
  void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine&) override { FPlace = Place(ACoord); }
  void ContribuerCycle(int32_t C, TypeValeurCycle& V) override { V.ValReduite += FTables.Score[FPlace][C]; }
  TypeAcceptationCycle AccepterCycle(int32_t, bool, const TypeDomaine&) override { return cCycleAccepte; }
  const TypeTables& FTables = Tables();
  int FPlace = 0;
};

class TEvaluateurSouple : public TEvaluateurDomaine {
  QV_CLASSE(TEvaluateurSouple, TEvaluateurDomaine)
  void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine&) override { FPlace = Place(ACoord); }
  void ContribuerCycle(int32_t, TypeValeurCycle&) override {}
  TypeAcceptationCycle AccepterCycle(int32_t C, bool, const TypeDomaine&) override {
    return FTables.Souple[FPlace][C] ? cCycleRefuseSouple : cCycleAccepte;
  }
  const TypeTables& FTables = Tables();
  int FPlace = 0;
};

class TContexteBench : public TContexteEval {
  QV_CLASSE(TContexteBench, TContexteEval)
  using TContexteEval::TContexteEval;
  void DeterminerRessourcesEvaluees() override {}
};

class TEvaluationBench : public TEvaluation {
  QV_CLASSE(TEvaluationBench, TEvaluation)
  using TEvaluation::TEvaluation;
  std::vector<TEvaluateurDomaine*> CreerEvaluateursDomaines() override {
    return {Creer<TEvaluateurCategories>(), Creer<TEvaluateurScores>(), Creer<TEvaluateurSouple>()};
  }
};

TypeDomaine Semaines() {
  TypeDomaine D;
  D.AjouterIntervalle(1, KNbSemaines);
  return D;
}

void BM_Placement_MeilleurDomaine(benchmark::State& AEtat) {
  TContexteMaster* M = Creer<TContexteMaster>(TypeGrille::CreateMaster(KNbJours, KNbHoraires));
  M->AddRefMaster(1);
  {
    std::unique_ptr<TEvaluation, TLibererObjet> E(Creer<TEvaluationBench>(
        Creer<TContexteBench>(*M, TArgumentsContexteEval(1, 1, Semaines(), TypeGrille::CreateVide(), ""))));
    const TypeDomaine D = Semaines();
    uint64_t LSomme = 0;
    for (auto _ : AEtat) {
      TypeParcoursPlaces W(M->GrilleMaster());
      while (W.Suivant()) {
        TypeDomaine LImpossible;
        TypeCategoriesSymptomes LCategories;
        LSomme += E->MeilleurDomaine(W.Courant(), D, false, LImpossible, LCategories).Valeur;
      }
    }
    benchmark::DoNotOptimize(LSomme);
  }
  M->AddRefMaster(-1);
  AEtat.SetItemsProcessed(AEtat.iterations() * KNbPlaces);
}
BENCHMARK(BM_Placement_MeilleurDomaine);

// The same choice written out flat for the three evaluators above.
void BM_Placement_ChoixBoucleSimple(benchmark::State& AEtat) {
  const TypeTables& T = Tables();
  struct TypePaire {
    int32_t Categorie, Score, Cycle;
  };
  std::vector<TypePaire> LPaires;
  LPaires.reserve(64);
  uint64_t LSomme = 0;
  for (auto _ : AEtat) {
    for (int P = 0; P < KNbPlaces; ++P) {
      LPaires.clear();
      for (int C = 1; C <= KNbSemaines; ++C) LPaires.push_back({T.Categorie[P][C], -T.Score[P][C], C});
      std::sort(LPaires.begin(), LPaires.end(), [](const TypePaire& A, const TypePaire& B) {
        return A.Categorie != B.Categorie ? A.Categorie < B.Categorie : A.Score != B.Score ? A.Score < B.Score : A.Cycle < B.Cycle;
      });
      uint64_t R = 0, S = 0, H = 0;
      int LMeilleure = 255;
      for (const TypePaire& X : LPaires) {
        const int K = X.Categorie;
        const uint64_t B = uint64_t{1} << X.Cycle;
        if (LMeilleure == 255) {
          if (K >= 4) {
            H |= B;
            continue;
          }
          LMeilleure = K;
        } else if (K != LMeilleure) {
          if (K < 4) break;
          H |= B;
          continue;
        }
        if (T.Souple[P][X.Cycle]) {
          if (!R) S |= B;
          continue;
        }
        R |= B;
      }
      LSomme += R ? R : S & ~H;
    }
  }
  benchmark::DoNotOptimize(LSomme);
  AEtat.SetItemsProcessed(AEtat.iterations() * KNbPlaces);
}
BENCHMARK(BM_Placement_ChoixBoucleSimple);

// A teacher with 10 courses of 1 to 3 slots on some of the 40 weeks, and a lunch break.
std::unique_ptr<TEvalRess, TLibererObjet> RessourceDixCours() {
  std::unique_ptr<TEvalRess, TLibererObjet> E(Creer<TEvalRess>(TypeSemaineEvalRess{KNbHoraires, KNbPlaces, 10, 12}));
  E->Initialiser(Professeur);
  std::mt19937 LAlea(114);
  for (int I = 0; I < 10; ++I) {
    TypeDomaine D;
    for (int C = 1; C <= KNbSemaines; ++C)
      if (LAlea() % 2) D.AjouterCycle(static_cast<uint8_t>(C));
    const int32_t LDuree = 1 + static_cast<int32_t>(LAlea() % 3);
    const int32_t LJour = static_cast<int32_t>(LAlea() % KNbJours);
    const int32_t LHoraire = static_cast<int32_t>(LAlea() % (KNbHoraires - LDuree + 1));
    E->AjouterCousin(LJour * KNbHoraires + LHoraire, LDuree, D);
  }
  return E;
}

void BM_Placement_ValeurDeLaPlace(benchmark::State& AEtat) {
  const bool LAvecCache = AEtat.range(0) != 0;
  auto E = RessourceDixCours();
  TypePonderationsCalculateur P = {};
  P[static_cast<size_t>(TypeGenrePonderationCalculateur::Regroupement)] = 3;
  P[static_cast<size_t>(TypeGenrePonderationCalculateur::TrouProf)] = 5;
  P[static_cast<size_t>(TypeGenrePonderationCalculateur::DemiHeureStupide)] = 1;
  constexpr int32_t KDuree = 2;
  int64_t LSomme = 0;
  for (auto _ : AEtat) {
    if (LAvecCache) {
      for (int32_t L = 0; L < KNbPlaces; ++L)
        if (L % KNbHoraires + KDuree <= KNbHoraires)
          for (int32_t W = 1; W <= KNbSemaines; ++W) LSomme += E->ValeurDeLaPlace(L, W, KDuree, P);
    } else {
      for (int32_t W = 1; W <= KNbSemaines; ++W)
        for (int32_t L = 0; L < KNbPlaces; ++L)
          if (L % KNbHoraires + KDuree <= KNbHoraires) LSomme += E->ValeurDeLaPlace(L, W, KDuree, P);
    }
  }
  benchmark::DoNotOptimize(LSomme);
  AEtat.SetItemsProcessed(AEtat.iterations() * (KNbPlaces - KNbJours) * KNbSemaines);
}
BENCHMARK(BM_Placement_ValeurDeLaPlace)->Arg(1)->Arg(0);

}  // namespace
