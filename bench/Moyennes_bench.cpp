// One period's averages of a class of 2,000 students: 15 services of 30 homework each
// (3 % of the marks absent, one bonus and one optional homework per service) in 3 modules,
// averaged per student into service, module and general averages by the averages engine,
// against a plain loop over the same marks (weighted sums, codes skipped by a bit test).
// Before measuring, the engine's ordinary results are checked equal to the loop's on the
// same marks without the bonus and optional homework. Reports the engine's heap
// allocations per student ("allocs/eleve"). Goal: the engine within 3x the plain loop.
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>
#include <vector>

#include "base/requetes/Requetes_CalculMoyenne.h"
#include "base/requetes/Type_Moyennes.h"
#include "bench/CompteurAllocations.h"
#include "model/domains/MethodesMathematique.h"

namespace {

using namespace qv;

constexpr uint32_t KEleves = 2000, KServices = 15, KDevoirs = 30, KModules = 3, KPeriode = 1;
constexpr double KBareme = 20;

class TRequetesBench : public TRequetesCalculMoyenne {
public:
  TRequetesBench() : TRequetesCalculMoyenne(nullptr) {}
  double BaremeNotation() const override { return KBareme; }
  int32_t InvPrecisionNotation() const override { return 100; }
  bool NotePlusActivee() const override { return false; }
  double SurplusBareme() const override { return 0; }
};

// marks[service][homework][student]; the last two homework of a service are bonus and optional.
using TypeNotes = std::vector<std::vector<std::vector<double>>>;

const TypeNotes& Notes() {
  static const TypeNotes L = [] {
    std::mt19937 LAlea(2024);
    std::uniform_real_distribution<double> LNote(0, 20);
    std::uniform_int_distribution<int> LCent(0, 99);
    TypeNotes R(KServices, std::vector<std::vector<double>>(KDevoirs, std::vector<double>(KEleves)));
    for (auto& S : R)
      for (auto& D : S)
        for (double& N : D) N = LCent(LAlea) < 3 ? NoteDepuisBits(KNoteAbsent) : std::round(LNote(LAlea) * 4) / 4;
    return R;
  }();
  return L;
}

double Coefficient(uint32_t ADevoir) { return 1.0 + ADevoir % 3; }

TypeMoyennes Promotion(bool AAvecFacultatifs) {
  TypeParametresMoyennes P = TypeParametresMoyennes::Create(KBareme);
  P.DePeriode.SetValue(KPeriode, TypeParametresMoyennesDePeriode::Create(KBareme));
  TypeDescriptionBaseNotation D = TypeDescriptionBaseNotation::Create();
  const TypeNotes& N = Notes();
  TypeEnsembleCardinal LDevoirsPeriode, LServicesPeriode;
  for (uint32_t S = 0; S < KServices; ++S) {
    const uint32_t LService = 100 + S;
    TypeEnsembleCardinal LServicesModule = D.NumerosServicesParModule.GetValue(1 + S % KModules);
    LServicesModule.Add(LService);
    D.NumerosServicesParModule.SetValue(1 + S % KModules, LServicesModule);
    D.NumerosGenresParService.SetValue(LService, TypeEnsembleCardinal{1});
    LServicesPeriode.Add(LService);
    TypeEnsembleCardinal LDevoirs;
    for (uint32_t H = 0; H < KDevoirs; ++H) {
      const bool LBonus = H == KDevoirs - 2, LFacultatif = H == KDevoirs - 1;
      if (!AAvecFacultatifs && (LBonus || LFacultatif)) continue;
      const uint32_t LDevoir = 10000 + S * 100 + H;
      TypeTableauDeNotes T;
      T.Liste.Grow(KEleves);
      for (uint32_t E = 0; E < KEleves; ++E)
        T.AjouterNote(N[S][H][E], Coefficient(H), LFacultatif, LBonus, false, false, KBareme, false, KBareme, E + 1);
      D.NotesParDevoir.SetValue(LDevoir, T);
      LDevoirs.Add(LDevoir);
    }
    D.NumerosDevoirsParService.SetValue(LService, LDevoirs);
    LDevoirsPeriode.Add(LDevoirs);
  }
  D.NumerosDevoirsParPeriode.SetValue(KPeriode, LDevoirsPeriode);
  D.NumerosDevoirsParGenre.SetValue(1, LDevoirsPeriode);
  D.NumerosServicesDePeriode.SetValue(KPeriode, LServicesPeriode);
  D.NumerosPeriodesHorsCalendrier = TypeEnsembleCardinal{KPeriode};
  for (uint32_t M = 1; M <= KModules; ++M) D.NumerosModules.Add(M);
  return TypeMoyennes::Create(D, P);
}

// Service, module and general averages of the period, stored as the grading queries store them.
void CalculerPeriode(TypeMoyennes& M, const TRequetesCalculMoyenne& Q) {
  for (const uint32_t S : M.Base.NumerosServicesDePeriode.GetValue(KPeriode))
    M.Moyennes.ServiceDePeriode.SetValue({S, KPeriode},
                                         Q.MoyennesParEleve(M.NotesCalculMoyenneDeService(S, KPeriode), KBareme, PasDArrondi, 1.0,
                                                            false, 1.0, 1.0));
  for (uint32_t LModule = 1; LModule <= KModules; ++LModule)
    M.Moyennes.ModuleDePeriode.SetValue({LModule, KPeriode}, Q.MoyennesParEleve(M.NotesCalculMoyenneDeModule(LModule, KPeriode),
                                                                                KBareme, PasDArrondi, 1.0, false, 1.0, 1.0));
  M.Moyennes.DesModules.SetValue(KPeriode, Q.MoyennesParEleve(M.NotesCalculMoyenneDesModules(KPeriode), KBareme, PasDArrondi,
                                                              1.0, false, 1.0, 1.0));
}

double Arrondir100(double V) { return TMethodesMathematique::DoubleEnEntier(V * 100, maPlusProche) / 100.0; }

// The same averages over ordinary marks, straight from the arrays of marks.
std::vector<double> BouclePlate(uint32_t ADevoirs) {
  const TypeNotes& N = Notes();
  std::vector<double> LServices(KServices * KEleves), LGenerales(KEleves);
  for (uint32_t S = 0; S < KServices; ++S)
    for (uint32_t E = 0; E < KEleves; ++E) {
      double P = 0, W = 0;
      for (uint32_t H = 0; H < ADevoirs; ++H) {
        const double V = N[S][H][E];
        if ((BitsNote(V) >> 52 & 0x7FF) == 0x7FF) continue;
        P += V * Coefficient(H);
        W += KBareme * Coefficient(H);
      }
      LServices[S * KEleves + E] = P == 0.0 ? 0.0 : Arrondir100(P / W * KBareme);
    }
  for (uint32_t E = 0; E < KEleves; ++E) {
    double PG = 0, WG = 0;
    for (uint32_t M = 0; M < KModules; ++M) {
      double P = 0, W = 0;
      for (uint32_t S = M; S < KServices; S += KModules) {
        P += LServices[S * KEleves + E] * 1.0 * KBareme / KBareme;
        W += KBareme * 1.0;
      }
      const double LModule = P == 0.0 ? 0.0 : Arrondir100(P / W * KBareme);
      PG += LModule * 1.0 * KBareme / KBareme;
      WG += KBareme * 1.0;
    }
    LGenerales[E] = PG == 0.0 ? 0.0 : Arrondir100(PG / WG * KBareme);
  }
  return LGenerales;
}

void VerifierEgalite() {
  TRequetesBench Q;
  TypeMoyennes M = Promotion(false);
  CalculerPeriode(M, Q);
  const TypeTableauDeNotes G = M.Moyennes.DesModules.GetValue(KPeriode);
  const std::vector<double> L = BouclePlate(KDevoirs - 2);
  if (G.Count() != static_cast<int32_t>(KEleves)) throw std::logic_error("nombre d'élèves");
  for (uint32_t E = 0; E < KEleves; ++E)
    if (BitsNote(G.Liste[E].Note) != BitsNote(L[E])) throw std::logic_error("moyennes différentes de la boucle");
}

void BM_Moyennes_Periode(benchmark::State& AEtat) {
  VerifierEgalite();
  TRequetesBench Q;
  const TypeMoyennes LModele = Promotion(true);
  int64_t LAllocations = 0, LPasses = 0;
  for (auto _ : AEtat) {
    TypeMoyennes M = LModele;
    bench::DebuterComptageAllocations();
    CalculerPeriode(M, Q);
    LAllocations += bench::FinirComptageAllocations();
    ++LPasses;
    benchmark::DoNotOptimize(M.Moyennes.DesModules.GetValue(KPeriode).Count());
  }
  AEtat.counters["allocs/eleve"] = static_cast<double>(LAllocations) / static_cast<double>(LPasses) / KEleves;
}
BENCHMARK(BM_Moyennes_Periode)->Unit(benchmark::kMillisecond);

void BM_Moyennes_BouclePlate(benchmark::State& AEtat) {
  for (auto _ : AEtat) benchmark::DoNotOptimize(BouclePlate(KDevoirs).data());
}
BENCHMARK(BM_Moyennes_BouclePlate)->Unit(benchmark::kMillisecond);

}  // namespace
