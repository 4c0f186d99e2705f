#include <gtest/gtest.h>

#include "base/parametres/ParametresEssai_test.h"
#include "core/serialisation/ExceptionSerialisable.h"

namespace qv {
namespace {
using namespace essai_parametres;

void Grille(TParametresTemps& T, uint32_t APlacesParHeure, uint32_t AHeuresParJour, TypeDuree ADureeSequence = 1.0 / 24) {
  TypeParametresGrilleNouvelleBase G;
  G.Init(EncoderDate(2025, 9, 1), 62, APlacesParHeure, AHeuresParJour, 44, ADureeSequence);
  T.Reinitialiser(G);
}

TEST(ParametresLibelleHeure, LibellesDeLaGrille) {
  const struct {
    uint32_t PlacesParHeure, HeuresParJour;
    const char* Depart;  // nullptr: Reinitialiser
    int32_t Place;
    const char* Debut;
    const char* Fin;
  } LCas[] = {
      {2, 10, nullptr, 0, "08h00", "08h30"},  {2, 10, nullptr, 19, "17h30", "18h00"},
      {2, 10, nullptr, 20, "18h00", "18h30"}, {2, 20, nullptr, 0, "04h00", "04h30"},
      {2, 16, nullptr, 0, "08h00", "08h30"},  {1, 6, "20h", 5, "01h00", "02h00"},
      {4, 3, "7h45", 1, "08h00", "08h15"},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(std::to_string(C.HeuresParJour) + " " + std::to_string(C.Place));
    auto LBase = CreerBaseParametres();
    Grille(*LBase->FTemps, C.PlacesParHeure, C.HeuresParJour);
    TParametresLibelleHeure& H = *LBase->FLibelleHeure;
    C.Depart ? H.RemplirLibelles(0, C.Depart) : H.Reinitialiser();
    EXPECT_EQ(H.GetHoraire(H_Debut, static_cast<TypePlaceLibelleHeure>(C.Place)), C.Debut);
    EXPECT_EQ(H.GetHoraire(H_Fin, static_cast<TypePlaceLibelleHeure>(C.Place)), C.Fin);
  }
}

TEST(ParametresLibelleHeure, DrapeauxEtAjustement) {
  auto LBase = CreerBaseParametres();
  Grille(*LBase->FTemps, 2, 10);
  TParametresLibelleHeure& H = *LBase->FLibelleHeure;
  H.Reinitialiser();
  for (TypePlaceLibelleHeure P = 0; P <= 20; ++P) {
    EXPECT_EQ(H.GetVisibleEcranKrt(H_Debut, P), P % 2 == 0) << P;
    EXPECT_EQ(H.GetVisibleImpressionPlanning(H_Fin, P), P % 2 == 1) << P;
  }
  EXPECT_EQ(H.PlacesVisiblesEcranKrt(), (std::vector<int32_t>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18}));
  // Only every fourth start shown, and the last end hidden: the ends follow the starts.
  for (TypePlaceLibelleHeure P = 0; P < 20; ++P) H.SetVisibleEcranPlanning(H_Debut, P, P % 4 == 0);
  H.SetVisibleEcranPlanning(H_Fin, 19, false);
  H.AjusterVisibilites();
  EXPECT_TRUE(H.GetVisibleEcranPlanning(H_Fin, 19));
  EXPECT_TRUE(H.GetVisibleEcranPlanning(H_Fin, 3));
  EXPECT_FALSE(H.GetVisibleEcranPlanning(H_Fin, 1));
  EXPECT_EQ(H.PlacesVisiblesEcranPlanning(), (std::vector<int32_t>{0, 4, 8, 12, 16}));
}

TEST(ParametresLibelleHeure, IndicesHorsDesTablesRefuses) {
  auto LBase = CreerBaseParametres();
  TParametresTemps& T = *LBase->FTemps;
  Grille(T, 2, 10);
  TParametresLibelleHeure& H = *LBase->FLibelleHeure;
  TParametresLibelleSequence& S = *LBase->FLibelleSequence;
  H.Reinitialiser();
  S.Reinitialiser();
  const std::vector<uint8_t> LHeures = Octets(H, true), LSequences = Octets(S, true);
  EXPECT_THROW(H.SetHoraire(H_Debut, 289, "x"), EExceptionLectureFichier);
  EXPECT_THROW(H.SetVisibleEcranKrt(static_cast<TypePositionPlage>(2), 0, true), EExceptionLectureFichier);
  EXPECT_THROW((void)H.GetHoraire(H_Fin, 300), EExceptionLectureFichier);
  EXPECT_THROW(S.SetHoraire(24, "x"), EExceptionLectureFichier);
  TDictionnaireParametres L;
  L.Add("APositionHoraire", TRef<ICustomParametre>(CreerParametreInteger(0, "APositionHoraire")));
  L.Add("APlaceHoraire", TRef<ICustomParametre>(CreerParametreInteger(-1, "APlaceHoraire")));
  L.Add("AHoraire", TRef<ICustomParametre>(CreerParametreString("x", "AHoraire")));
  EXPECT_THROW(H.AppliquerModification(0, L), EExceptionLectureFichier);
  L.AddOrSetValue("AHeureHoraire", TRef<ICustomParametre>(CreerParametreInteger(24, "AHeureHoraire")));
  EXPECT_THROW(S.AppliquerModification(0, L), EExceptionLectureFichier);
  EXPECT_EQ(Octets(H, true), LHeures);
  EXPECT_EQ(Octets(S, true), LSequences);
  // A grid wider than the tables: filling stops at the last entry, adjusting refuses.
  T.SetPlacesParJour(400);
  EXPECT_NO_THROW(H.RemplirLibelles(0, "0h"));
  EXPECT_EQ(H.GetHoraire(H_Fin, 288), "04h49");
  EXPECT_THROW(H.AjusterVisibilites(), EExceptionLectureFichier);
  EXPECT_THROW(H.RemplirLibelles(289, "0h"), EExceptionLectureFichier);
}

TEST(ParametresLibelleSequence, NumerosParDefaut) {
  auto LBase = CreerBaseParametres();
  Grille(*LBase->FTemps, 2, 10);
  TParametresLibelleSequence& S = *LBase->FLibelleSequence;
  S.SetHoraire(2, "M3");
  S.Reinitialiser();
  const std::vector<uint8_t> LPremier = Octets(S);
  S.Reinitialiser();
  EXPECT_EQ(Octets(S), LPremier);
  for (TypePlaceLibelleSequence I = 0; I < 10; ++I)
    EXPECT_EQ(S.GetHoraire(I), I == 2 ? "M3" : std::to_string(I + 1));
  EXPECT_EQ(S.GetHoraire(10), "");
  EXPECT_FALSE(S.GetVisibleEcranKrt(2));
  EXPECT_TRUE(S.GetVisibleImpressionPlanning(9));
  EXPECT_EQ(S.SequencesVisiblesEcranKrt(), (std::vector<int32_t>{0, 1, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(S.SequencesVisiblesEcranPlanning().size(), 9u);
}

}  // namespace
}  // namespace qv
