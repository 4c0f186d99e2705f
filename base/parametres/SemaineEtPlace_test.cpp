#include "base/parametres/SemaineEtPlace.h"

#include <gtest/gtest.h>

#include "base/parametres/ParametresEssai_test.h"

namespace qv {
namespace {
using namespace essai_parametres;

const TDateTime KLundi = EncoderDate(2025, 9, 1);

// Monday to Friday, 6 one-hour sequences of 2 places from 8h: 12 places a day, 60 a week, 44 weeks.
class SemaineEtPlace : public ::testing::Test {
protected:
  void SetUp() override {
    TypeParametresGrilleNouvelleBase G;
    G.Init(KLundi, 62, 2, 6, 44, 1.0 / 24);
    FBase->FTemps->Reinitialiser(G);
    FBase->FLibelleHeure->Reinitialiser();
    FFabrique = std::make_unique<TFactoryTypeSemaineEtPlace>(*FBase->FTemps, *FBase->FLibelleHeure);
  }
  TypeSemaineEtPlace V(int32_t ASemaine, int32_t APlace) const { return FFabrique->GetSemaineEtPlace(ASemaine, APlace); }
  TypeIntervalSemaineEtPlace I(int32_t S1, int32_t P1, int32_t S2, int32_t P2) const {
    return FFabrique->GetIntervalSemaineEtPlace(S1, P1, S2, P2);
  }

  std::unique_ptr<TBaseParametresEssai, TLibererObjet> FBase = CreerBaseParametres();
  std::unique_ptr<TFactoryTypeSemaineEtPlace> FFabrique;
};

TEST_F(SemaineEtPlace, PasEtOrdre) {
  EXPECT_EQ(V(3, 59).IncPlace(1), V(4, 0));
  EXPECT_EQ(V(4, 0).DecPlace(1), V(3, 59));
  EXPECT_EQ(V(3, 58).IncPlace(62), V(5, 0));
  EXPECT_TRUE(V(3, 59) < V(4, 0) && V(4, 0) > V(3, 59));
  EXPECT_TRUE(V(4, 1) >= V(4, 1) && V(4, 2) >= V(4, 1) && V(5, 0) >= V(4, 59) && !(V(4, 0) >= V(4, 1)));
  EXPECT_TRUE(V(4, 1) <= V(4, 1) && V(4, 59) <= V(5, 0));
  EXPECT_TRUE(V(44, 59).EstDernierePlaceAnnee());
  EXPECT_FALSE(V(44, 58).EstDernierePlaceAnnee());
}

TEST_F(SemaineEtPlace, Intervalles) {
  EXPECT_EQ(I(1, 0, 1, 0).DureeEnPlaces(), 1);
  EXPECT_EQ(I(1, 50, 2, 9).DureeEnPlaces(), 20);
  EXPECT_TRUE(I(1, 50, 2, 9).FEstSignificatif);
  EXPECT_FALSE(I(2, 0, 1, 59).FEstSignificatif);
  EXPECT_FALSE(FFabrique->GetIntervalSemaineEtPlace().FEstSignificatif);
  EXPECT_FALSE(FFabrique->GetIntersectionIntervals(I(1, 0, 1, 9), I(1, 10, 1, 20)).FEstSignificatif);
  const TypeIntervalSemaineEtPlace LCommun = FFabrique->GetIntersectionIntervals(I(1, 0, 2, 9), I(1, 30, 3, 0));
  EXPECT_TRUE(LCommun.FEstSignificatif);
  EXPECT_EQ(LCommun, I(1, 30, 2, 9));
  EXPECT_EQ(LCommun.FParametres, FFabrique->Parametres());
  EXPECT_TRUE(I(1, 0, 3, 0).FullyContains(I(1, 30, 2, 9)));
  EXPECT_FALSE(I(1, 30, 2, 9).FullyContains(I(1, 0, 3, 0)));
  EXPECT_TRUE(TypeIntervalSemaineEtPlace::Intersects(I(1, 0, 1, 10), I(1, 10, 1, 20)));
  EXPECT_FALSE(TypeIntervalSemaineEtPlace::Intersects(I(1, 0, 1, 9), I(1, 10, 1, 20)));
  // Contiguous in either order; from the last place of the year, only the other order counts.
  EXPECT_TRUE(TypeIntervalSemaineEtPlace::AreContiguous(I(1, 0, 1, 59), I(2, 0, 2, 5)));
  EXPECT_TRUE(TypeIntervalSemaineEtPlace::AreContiguous(I(2, 0, 2, 5), I(1, 0, 1, 59)));
  EXPECT_FALSE(TypeIntervalSemaineEtPlace::AreContiguous(I(1, 0, 1, 58), I(2, 0, 2, 5)));
  EXPECT_FALSE(TypeIntervalSemaineEtPlace::AreContiguous(I(44, 0, 44, 59), I(45, 0, 45, 5)));
}

TEST_F(SemaineEtPlace, DepuisDesDatesEtEnTextes) {
  // A Tuesday at 10h of week 2 counts as passed: the first place of the Wednesday.
  EXPECT_EQ(FFabrique->GetSemaineEtPlace(KLundi + 8 + 10.0 / 24), V(2, 24));
  EXPECT_EQ(FFabrique->GetSemaineEtPlace(KLundi + 8), V(2, 12));
  EXPECT_EQ(FFabrique->GetSemaineEtPlace(KLundi + 13), V(2, 60));
  const TypeIntervalSemaineEtPlace LJours = FFabrique->GetIntervalSemaineEtPlace(KLundi + 8, KLundi + 9);
  EXPECT_EQ(LJours, I(2, 12, 2, 35));
  EXPECT_DOUBLE_EQ(V(2, 13).ToDateTime(H_Debut), KLundi + 8 + 8.5 / 24);
  EXPECT_DOUBLE_EQ(V(2, 13).ToDateTime(H_Fin), KLundi + 8 + 9.0 / 24);
  EXPECT_EQ(V(2, 13).ToString(true), "le 09/09 à 8h30");
  EXPECT_EQ(V(2, 13).ToString(false), "09/09 8h30");
  // An hour label that cannot be read adds no time.
  FBase->FLibelleHeure->SetHoraire(H_Debut, 1, "midi");
  EXPECT_DOUBLE_EQ(V(2, 13).ToDateTime(H_Debut), KLundi + 8);

  const struct {
    TypeIntervalSemaineEtPlace Intervalle;
    bool Ignorer, Minuscule, AvecJour;
    const char* Texte;
  } LCas[] = {
      {I(2, 12, 2, 13), true, false, true, "mardi 09/09 de 8h00 à 9h00"},
      {I(2, 12, 2, 13), false, false, true, "Du mardi 09/09 à 8h00 au mardi 09/09 à 9h00"},
      {I(2, 12, 2, 25), true, false, true, "Du mardi 09/09 à 8h00 au mercredi 10/09 à 9h00"},
      {I(2, 12, 2, 13), true, false, false, "Le 09/09 de 8h00 à 9h00"},
      {I(2, 12, 2, 25), true, true, false, "du 09/09 à 8h00 au 10/09 à 9h00"},
  };
  for (const auto& C : LCas) EXPECT_EQ(C.Intervalle.ToString(C.Ignorer, C.Minuscule, C.AvecJour), C.Texte);
}

}  // namespace
}  // namespace qv
