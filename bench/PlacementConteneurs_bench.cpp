// The engine's per-place containers against flat arrays doing the same work: 1,000
// cousinages over a master grid of 6 days of 24 slots and 40 weeks, filled (direct
// blockings per course and place, cumulated counters with details) and read back at every
// place (courses with their weeks, weeks beyond a threshold). Each run reports the heap
// allocations of one pass ("allocs"): the engine's side should only take blocks.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "bench/CompteurAllocations.h"
#include "placement/core/ConteneursParPlace.h"
#include "placement/core/Cumuls.h"

namespace {

using namespace qv;

constexpr int KNbJours = 6;
constexpr int KNbHoraires = 24;
constexpr int KNbPlaces = KNbJours * KNbHoraires;
constexpr int KNbCousinages = 1000;
constexpr int KNbSemaines = 40;
constexpr int32_t KSeuil = 3;

struct TypeCousin {
  uint32_t Numero;
  TypeCoordGrille Coord;
  TypeHoraire Duree;
  TypeDomaine Domaine;
};

const std::vector<TypeCousin>& Cousins() {
  static const std::vector<TypeCousin> L = [] {
    std::mt19937 LAlea(89);
    std::vector<TypeCousin> R;
    for (uint32_t I = 1; I <= KNbCousinages; ++I) {
      TypeDomaine D;
      for (int S = 1; S <= KNbSemaines; ++S)
        if (LAlea() % 3 == 0) D.AjouterCycle(static_cast<uint8_t>(S));
      const TypeHoraire LDuree = 1 + static_cast<TypeHoraire>(LAlea() % 3);
      R.push_back({I, {static_cast<TypeJour>(LAlea() % KNbJours), static_cast<TypeHoraire>(LAlea() % (KNbHoraires - LDuree + 1))},
                   LDuree, D});
    }
    return R;
  }();
  return L;
}

struct TCompteurAllocations {
  explicit TCompteurAllocations(benchmark::State& AEtat) : FEtat(AEtat) {}
  void Debut() { qv::bench::DebuterComptageAllocations(); }
  void Fin() {
    FTotal += qv::bench::FinirComptageAllocations();
    ++FPasses;
  }
  ~TCompteurAllocations() { FEtat.counters["allocs"] = FPasses ? static_cast<double>(FTotal) / static_cast<double>(FPasses) : 0; }
  benchmark::State& FEtat;
  int64_t FTotal = 0;
  int64_t FPasses = 0;
};

void BM_Placement_Conteneurs(benchmark::State& AEtat) {
  const TypeGrille G = TypeGrille::CreateMaster(KNbJours, KNbHoraires);
  TDomaineParIdParPlace LGenants(G);
  std::vector<TypeCardinalDomaine> LLecture;
  LLecture.reserve(KNbCousinages);
  TypeDomaine LSemaines;
  LSemaines.AjouterIntervalle(1, KNbSemaines);
  TCompteurAllocations LCompteur(AEtat);
  for (auto _ : AEtat) {
    LCompteur.Debut();
    LGenants.Clear();
    TCumulParPlace LCumuls(G, cAdditiviteInteger);
    for (const TypeCousin& X : Cousins())
      for (TypeHoraire H = 0; H < X.Duree; ++H) {
        const TypeCoordGrille P{X.Coord.Jour, X.Coord.Horaire + H};
        LGenants.AjouterDomaine(P, X.Numero, X.Domaine);
        LCumuls.AdditionnerCumul(P, nullptr, X.Domaine, 1);
      }
    uint64_t LSomme = 0;
    TypeParcoursPlaces W(G);
    while (W.Suivant()) {
      LGenants.GetNumerosEtDomaines(W.Courant(), LLecture);
      LSomme += LLecture.size();
      if (const TCumul* C = LCumuls.GetCumul(W.Courant())) LSomme += C->DomaineDepassantSeuil(KSeuil, LSemaines).Valeur;
    }
    LCompteur.Fin();
    benchmark::DoNotOptimize(LSomme);
  }
}
BENCHMARK(BM_Placement_Conteneurs);

// The same work on one week mask per place and course and 62 counters per place; with
// argument 1 the arrays are made for each pass, as the engine's containers are.
void BM_Placement_TableauxPlats(benchmark::State& AEtat) {
  const bool LParPasse = AEtat.range(0) != 0;
  using TCompteurs = std::array<int32_t, 62>;
  auto LMasques = std::make_unique<uint64_t[]>(static_cast<size_t>(KNbPlaces) * KNbCousinages);
  auto LCompteurs = std::make_unique<TCompteurs[]>(KNbPlaces);
  std::vector<TypeCardinalDomaine> LLecture;
  LLecture.reserve(KNbCousinages);
  TCompteurAllocations LCompteur(AEtat);
  for (auto _ : AEtat) {
    LCompteur.Debut();
    if (LParPasse) {
      LMasques = std::make_unique<uint64_t[]>(static_cast<size_t>(KNbPlaces) * KNbCousinages);
      LCompteurs = std::make_unique<TCompteurs[]>(KNbPlaces);
    } else {
      std::memset(LMasques.get(), 0, static_cast<size_t>(KNbPlaces) * KNbCousinages * sizeof(uint64_t));
      std::memset(LCompteurs.get(), 0, KNbPlaces * sizeof(TCompteurs));
    }
    for (const TypeCousin& X : Cousins())
      for (TypeHoraire H = 0; H < X.Duree; ++H) {
        const int P = X.Coord.Jour * KNbHoraires + X.Coord.Horaire + H;
        LMasques[static_cast<size_t>(P) * KNbCousinages + X.Numero - 1] |= X.Domaine.Valeur;
        for (uint64_t B = X.Domaine.Valeur; B; B &= B - 1) ++LCompteurs[static_cast<size_t>(P)][__builtin_ctzll(B) - 1];
      }
    uint64_t LSomme = 0;
    for (int P = 0; P < KNbPlaces; ++P) {
      LLecture.clear();
      const uint64_t* M = &LMasques[static_cast<size_t>(P) * KNbCousinages];
      for (uint32_t I = 0; I < KNbCousinages; ++I)
        if (M[I]) LLecture.push_back({I + 1, TypeDomaine(M[I])});
      LSomme += LLecture.size();
      uint64_t LDepasse = 0;
      for (int C = 1; C <= KNbSemaines; ++C)
        if (LCompteurs[static_cast<size_t>(P)][C - 1] > KSeuil) LDepasse |= uint64_t{1} << C;
      LSomme += LDepasse;
    }
    LCompteur.Fin();
    benchmark::DoNotOptimize(LSomme);
  }
}
BENCHMARK(BM_Placement_TableauxPlats)->Arg(0)->Arg(1);

}  // namespace
