// The grading queries on a generated grading base (30 classes of 25 students, 15 marking
// services each, 3 periods, 10 assessments per service and period): the students of every
// service and the assessments of every service in every period, against plain loops over the
// same relation tables in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "base/requetes/notation/NotationEssai_test.h"

namespace {

using namespace qv;
using namespace qv::essai_notation;

struct TBaseGeneree {
  TBaseNotationEssai E;
  std::vector<uint32_t> Services, Periodes;

  TBaseGeneree() {
    const uint32_t LCalendrier = E.Calendrier();
    Periodes = {E.Periode(LCalendrier, Date(9, 1), Date(11, 30)), E.Periode(LCalendrier, Date(12, 1), Date(2, 28)),
                E.Periode(LCalendrier, Date(3, 1), Date(6, 30))};
    uint32_t LEleve = 1;
    for (int C = 0; C < 30; ++C) {
      const uint32_t LClasse = E.Ressource(Classe);
      for (uint32_t P : Periodes) E.ClassePeriode(LClasse, P);
      for (int I = 0; I < 25; ++I, ++LEleve)
        I % 5 == 4 ? E.Membre(LEleve, LClasse, Date(9, 1), Date(1, 15)) : E.Membre(LEleve, LClasse);
      for (int S = 0; S < 15; ++S) {
        const uint32_t LService = E.Service(static_cast<uint32_t>(S + 1));
        E.Public(LService, LClasse);
        Services.push_back(LService);
        for (uint32_t P : Periodes) {
          E.ServicePeriode(LService, P);
          for (int D = 0; D < 10; ++D) {
            const TDateTime LDate = E.T<TXiPeriodeNotation>()->DateDebutPeriode(P) + 7.0 * D;
            E.DevoirPeriode(E.Devoir(LService, LDate), LClasse, P);
          }
        }
      }
    }
  }

  // The students of a service's classes whose membership meets the class's period, written
  // as a plain loop over the relation tables.
  std::vector<uint32_t> ElevesEnBoucle(uint32_t AService, uint32_t APeriode) const {
    auto* LPublics = E.T<TXiRelationRessourceServiceNotation>();
    auto* LClassesParPeriode = E.T<TXiRelationRessourcePeriodeNotation>();
    auto* LMembres = E.T<TXiRelationRessourceEleve>();
    const TypePeriodeNotation& LPeriode = E.T<TXiPeriodeNotation>()->ArticleExistant(APeriode);
    std::set<uint32_t> L;
    for (uint32_t R : LPublics->RelationsDuService(AService)) {
      const TypeRelationRessourceServiceNotation& LPublic = LPublics->ArticleExistant(R);
      if (LPublic.GenreRessourceHistorique != TH_Promo) continue;
      if (LClassesParPeriode->ChercherRelationClasse(LPublic.NumeroRessource, APeriode) == 0) continue;
      for (uint32_t M : LMembres->ElevesDeLaRessource(LPublic.NumeroRessource)) {
        const TypeRelationRessourceEleve& LMembre = LMembres->ArticleExistant(M);
        const bool LDedans = LMembre.Dates.empty() || std::any_of(LMembre.Dates.begin(), LMembre.Dates.end(), [&](const auto& I) {
                               return I.DateDebut <= LPeriode.DateFin && I.DateFin >= LPeriode.DateDebut;
                             });
        if (LDedans) L.insert(LMembre.NumeroEleve);
      }
    }
    return {L.begin(), L.end()};
  }

  // The service's assessments related to the period, by date, as a plain loop.
  std::vector<uint32_t> DevoirsEnBoucle(uint32_t AService, uint32_t APeriode) const {
    auto* LDevoirs = E.T<TXiDevoir>();
    auto* LRelations = E.T<TXiRelationDevoirRessourcePeriodeNotation>();
    std::vector<uint32_t> L;
    for (uint32_t D : LDevoirs->ListeParServiceNotation(AService))
      for (uint32_t R : LRelations->RelationsDuDevoir(D))
        if (LRelations->ArticleExistant(R).NumeroPeriodeNotation == APeriode) {
          L.push_back(D);
          break;
        }
    return L;
  }
};

TBaseGeneree& Base() {
  static const std::unique_ptr<TBaseGeneree> L = std::make_unique<TBaseGeneree>();
  return *L;
}

void BM_Notation_ElevesDuService(benchmark::State& AEtat) {
  TBaseGeneree& B = Base();
  for (auto _ : AEtat)
    for (uint32_t S : B.Services)
      for (uint32_t P : B.Periodes) benchmark::DoNotOptimize(B.E.N().ElevesDuService(S, 0, P));
  AEtat.SetItemsProcessed(AEtat.iterations() * static_cast<int64_t>(B.Services.size() * B.Periodes.size()));
}
BENCHMARK(BM_Notation_ElevesDuService)->Unit(benchmark::kMillisecond);

void BM_Notation_ElevesEnBoucle(benchmark::State& AEtat) {
  TBaseGeneree& B = Base();
  for (auto _ : AEtat)
    for (uint32_t S : B.Services)
      for (uint32_t P : B.Periodes) benchmark::DoNotOptimize(B.ElevesEnBoucle(S, P));
  AEtat.SetItemsProcessed(AEtat.iterations() * static_cast<int64_t>(B.Services.size() * B.Periodes.size()));
}
BENCHMARK(BM_Notation_ElevesEnBoucle)->Unit(benchmark::kMillisecond);

void BM_Notation_DevoirsDuServiceFiltres(benchmark::State& AEtat) {
  TBaseGeneree& B = Base();
  for (auto _ : AEtat)
    for (uint32_t S : B.Services)
      for (uint32_t P : B.Periodes) benchmark::DoNotOptimize(B.E.N().DevoirsDuServiceFiltres(S, P, 0, 0));
  AEtat.SetItemsProcessed(AEtat.iterations() * static_cast<int64_t>(B.Services.size() * B.Periodes.size()));
}
BENCHMARK(BM_Notation_DevoirsDuServiceFiltres)->Unit(benchmark::kMillisecond);

void BM_Notation_DevoirsEnBoucle(benchmark::State& AEtat) {
  TBaseGeneree& B = Base();
  for (auto _ : AEtat)
    for (uint32_t S : B.Services)
      for (uint32_t P : B.Periodes) benchmark::DoNotOptimize(B.DevoirsEnBoucle(S, P));
  AEtat.SetItemsProcessed(AEtat.iterations() * static_cast<int64_t>(B.Services.size() * B.Periodes.size()));
}
BENCHMARK(BM_Notation_DevoirsEnBoucle)->Unit(benchmark::kMillisecond);

}  // namespace
