// A promotion trial writes a student's membership inside a local transaction, recomputes the
// links and cancels: measured on a filled planning base (5,000 courses, 15,000 course
// relations, 300 resources, 3,000 students and memberships) against the same write
// committed in an ordinary transaction, in the same run (goal: the trial within 2x).
#include <benchmark/benchmark.h>

#include "base/serveur/EssaiTransaction.h"
#include "base/serveur/UtilitairesEssai_test.h"

namespace {

using namespace qv;
using namespace qv::essai_utilitaires;

struct TBaseRemplie : TBaseUtilitairesEssai {
  std::vector<uint32_t> FClasses;
  std::vector<uint32_t> FMembres;
  TBaseRemplie() {
    std::vector<uint32_t> LRessources;
    for (int I = 0; I < 300; ++I) LRessources.push_back(Ressource(I < 100 ? Classe : I < 250 ? Professeur : Salle));
    FClasses.assign(LRessources.begin(), LRessources.begin() + 100);
    for (int I = 0; I < 5000; ++I) {
      const uint32_t C = Cours(TypeDomaine::De({1 + I % 40, 2 + I % 40}), (I * 7) % 100, 2);
      for (int K = 0; K < 3; ++K) Relation(LRessources[static_cast<size_t>((I * 3 + K * 101) % 300)], C, TypeDomaine::De({1 + I % 40}));
    }
    for (uint32_t E = 1; E <= 3000; ++E)
      FMembres.push_back(Membre(E, FClasses[E % 100], {{Semaine(1), Semaine(18)}}));
  }
};

TBaseRemplie& Base() {
  static TBaseRemplie* L = new TBaseRemplie();
  return *L;
}

void BM_EssaiPromotion_Essai(benchmark::State& AEtat) {
  TBaseRemplie& B = Base();
  TXiRelationRessourceEleve& LMembres = *B.B.Table<TXiRelationRessourceEleve>();
  const TRef<IMoteurPlacementBase> LMoteur = MoteurPlacement(B.B);
  const uint32_t N = B.FMembres[1500];
  TypeRelationRessourceEleve LEssai = LMembres.ArticleExistant(N);
  LEssai.Dates.push_back({TBaseRemplie::Semaine(20), TBaseRemplie::Semaine(40)});
  for (auto _ : AEtat) {
    TEssaiTransaction L(B.B, [&] { LMoteur->ActualiserLiensPourLaRessource(LEssai.NumeroRessource); });
    LMembres.Modifier(N, LEssai);
    LMoteur->ActualiserLiensPourLaRessource(LEssai.NumeroRessource);
    L.Annuler();
  }
}
BENCHMARK(BM_EssaiPromotion_Essai);

void BM_EssaiPromotion_EcritureValidee(benchmark::State& AEtat) {
  TBaseRemplie& B = Base();
  TXiRelationRessourceEleve& LMembres = *B.B.Table<TXiRelationRessourceEleve>();
  const uint32_t N = B.FMembres[1500];
  TypeRelationRessourceEleve LValeurs[2] = {LMembres.ArticleExistant(N), LMembres.ArticleExistant(N)};
  LValeurs[1].Dates.push_back({TBaseRemplie::Semaine(20), TBaseRemplie::Semaine(40)});
  size_t I = 0;
  for (auto _ : AEtat) {
    const TRef<ITransactionBase> T = B.B.DebuterTransaction(false);
    LMembres.Modifier(N, LValeurs[++I % 2]);
    T->Commit();
  }
}
BENCHMARK(BM_EssaiPromotion_EcritureValidee);

}  // namespace
