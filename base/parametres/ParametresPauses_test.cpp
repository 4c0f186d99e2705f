// The sets that place breaks in the day (site changes, half-board): their defaults over
// the grid and the replays they refuse.
#include <gtest/gtest.h>

#include "base/parametres/ParametresEssai_test.h"
#include "core/serialisation/ExceptionSerialisable.h"

namespace qv {
namespace {
using namespace essai_parametres;

void Grille(TParametresTemps& T, uint32_t APlacesParHeure, uint32_t AHeuresParJour) {
  TypeParametresGrilleNouvelleBase G;
  G.Init(EncoderDate(2025, 9, 1), 62, APlacesParHeure, AHeuresParJour, 44, 1.0 / 24);
  T.Reinitialiser(G);
}

TEST(ParametresSite, DefautsSelonLesPlacesDuJour) {
  const struct {
    uint32_t PlacesParHeure, HeuresParJour;
    int32_t Pause1, Pause2, Pause3;
  } LCas[] = {{2, 10, 1, 10, 19}, {1, 4, 1, 3, 5}, {1, 1, 1, 3, 5}};
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.PlacesParHeure * C.HeuresParJour);
    auto LBase = CreerBaseParametres();
    Grille(*LBase->FTemps, C.PlacesParHeure, C.HeuresParJour);
    TParametresSite& S = *LBase->FSite;
    S.SetGenreActivation(grsProfesseur, TypeGenreActivation::SurPauses);
    S.SetActivationPause(grsEleve, gpsPause1, true);
    S.SetMaxChangementsCycle(grsEleve, 7);
    S.Reinitialiser();
    for (TypeGenreRessourceSite G : {grsProfesseur, grsEleve}) {
      EXPECT_EQ(S.GetGenreActivation(G), TypeGenreActivation::Aucune);
      EXPECT_EQ(S.GetPositionPause(G, gpsPause1), C.Pause1);
      EXPECT_EQ(S.GetPositionPause(G, gpsPause2), C.Pause2);
      EXPECT_EQ(S.GetPositionPause(G, gpsPause3), C.Pause3);
      EXPECT_EQ(S.GetMaxChangements(G), 3);
      for (TypeGenrePauseSite P : {gpsPause1, gpsPause2, gpsPause3}) EXPECT_FALSE(S.GetActivationPause(G, P));
    }
    EXPECT_EQ(S.GetMaxChangementsCycle(grsEleve), 7);
    EXPECT_FALSE(S.GestionActive());
  }
}

TEST(ParametresSite, AccesseursDuPlacement) {
  auto LBase = CreerBaseParametres();
  Grille(*LBase->FTemps, 2, 10);
  TParametresSite& S = *LBase->FSite;
  S.Reinitialiser();
  S.SetMaxChangements(grsProfesseur, 2);
  S.SetMaxChangements(grsEleve, 5);
  S.SetGenreActivation(grsEleve, TypeGenreActivation::SurPauses);
  S.SetActivationPause(grsEleve, gpsPause2, true);
  // Everything but the per-kind maximum reads the teachers' row.
  EXPECT_FALSE(S.GestionActive());
  EXPECT_FALSE(S.ActivationSurPauses());
  EXPECT_FALSE(S.PauseActive(gpsPause2));
  S.SetGenreActivation(grsProfesseur, TypeGenreActivation::SurPauses);
  S.SetPositionPause(grsProfesseur, gpsPause3, 15);
  EXPECT_TRUE(S.GestionActive());
  EXPECT_TRUE(S.ActivationSurPauses());
  EXPECT_EQ(S.PositionDeLaPause(gpsPause3), 15);
  const std::pair<TypeGenreRessource, int32_t> LMaxima[] = {{Professeur, 2}, {Groupe, 5}, {Classe, 5}, {TD, 5}, {Option, 5}, {Salle, 20}};
  for (const auto& [G, M] : LMaxima) EXPECT_EQ(S.MaxChangementsDeGenre(G), M) << G;
}

TEST(ParametresSite, RejeuHorsDesGenresEtDesPausesRefuse) {
  auto LBase = CreerBaseParametres();
  TParametresSite& S = *LBase->FSite;
  const std::vector<uint8_t> LAvant = Octets(S, true);
  const auto Entier = [](int32_t A, const std::string& N) { return TRef<ICustomParametre>(CreerParametreInteger(A, N)); };
  const struct {
    int32_t Index;
    std::vector<std::pair<std::string, int32_t>> Valeurs;
  } LCas[] = {
      {0, {{"AGenreRessourceGenreActivation", 2}, {"AGenreActivation", 1}}},
      {1, {{"AGenreRessourceActivationPause", 0}, {"AGenrePauseActivationPause", 3}}},
      {2, {{"AGenreRessourcePositionPause", -1}, {"AGenrePositionPause", 0}, {"APositionPause", 4}}},
      {3, {{"AGenreMaxChangements", 1000}, {"AMaxChangements", 4}}},
      {4, {{"AGenreMaxChangementsCycle", INT32_MIN}, {"AMaxChangementsCycle", 4}}},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Index);
    TDictionnaireParametres L;
    for (const auto& [N, V] : C.Valeurs) L.Add(N, Entier(V, N));
    L.Add("AActivationPause", TRef<ICustomParametre>(CreerParametreBooleen(true, "AActivationPause")));
    EXPECT_THROW(S.AppliquerModification(C.Index, L), EExceptionLectureFichier);
    EXPECT_EQ(Octets(S, true), LAvant);
  }
  // An activation outside its enumeration is the neutral one.
  TDictionnaireParametres L;
  L.Add("AGenreRessourceGenreActivation", Entier(1, "AGenreRessourceGenreActivation"));
  L.Add("AGenreActivation", Entier(9, "AGenreActivation"));
  S.SetGenreActivation(grsEleve, TypeGenreActivation::ToutMoment);
  S.AppliquerModification(0, L);
  EXPECT_EQ(S.GetGenreActivation(grsEleve), TypeGenreActivation::Aucune);
}

TEST(ParametresDemiPension, DefautsSelonLesLibellesDHeure) {
  const struct {
    const char* Depart;  // nullptr: the labels of a new base, from 08h00
    int32_t Debut, Fin, Duree;
  } LCas[] = {
      {nullptr, 8, 12, 2},
      {"13h", 8, 12, 2},  // no noon in the day: the middle less an hour
      {"3h", 18, 19, 1},  // noon too late for a break of two hours
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Depart ? C.Depart : "08h00");
    auto LBase = CreerBaseParametres();
    Grille(*LBase->FTemps, 2, 10);
    C.Depart ? LBase->FLibelleHeure->RemplirLibelles(0, C.Depart) : LBase->FLibelleHeure->Reinitialiser();
    TParametresDemiPension& D = *LBase->FDemiPension;
    D.SetGenresRessources({ClasseEx});
    D.SetRegroupementAutourDP(false);
    D.SetEspacementMinimumClasse(4);
    D.SetPauseActive(3, true);
    D.SetPausePlace(3, 11);
    D.Reinitialiser();
    EXPECT_EQ(D.GetDebut(), C.Debut);
    EXPECT_EQ(D.GetFin(), C.Fin);
    EXPECT_EQ(D.GetDuree(), C.Duree);
    EXPECT_TRUE(D.GetRegroupementAutourDP());
    EXPECT_FALSE(D.DemiPensionActive());
    EXPECT_EQ(D.GetEspacementMinimumClasse(), 0);
    for (TypePause P = 1; P <= 4; ++P) {
      EXPECT_FALSE(D.GetPauseActive(P));
      EXPECT_EQ(D.GetPausePlace(P), 0);
    }
    EXPECT_TRUE(D.EstPlaceApresMidi(D.GetDebut()));
    EXPECT_FALSE(D.EstPlaceApresMidi(D.GetDebut() - 1));
    EXPECT_EQ(D.PlaceMaximaleDebut(), 18);
    EXPECT_EQ(D.PlaceMaximaleFin(), 19);
  }
}

TEST(ParametresDemiPension, RejeuHorsDesPausesRefuse) {
  auto LBase = CreerBaseParametres();
  TParametresDemiPension& D = *LBase->FDemiPension;
  D.SetPausePlace(1, 6);
  const std::vector<uint8_t> LAvant = Octets(D, true);
  for (int32_t LPause : {0, 5, -1, INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(LPause);
    TDictionnaireParametres L;
    L.Add("APausePauseActive", TRef<ICustomParametre>(CreerParametreInteger(LPause, "APausePauseActive")));
    L.Add("APauseActive", TRef<ICustomParametre>(CreerParametreBooleen(true, "APauseActive")));
    L.Add("APausePausePlace", TRef<ICustomParametre>(CreerParametreInteger(LPause, "APausePausePlace")));
    L.Add("APausePlace", TRef<ICustomParametre>(CreerParametreInteger(3, "APausePlace")));
    EXPECT_THROW(D.AppliquerModification(9, L), EExceptionLectureFichier);
    EXPECT_THROW(D.AppliquerModification(10, L), EExceptionLectureFichier);
    EXPECT_EQ(Octets(D, true), LAvant);
  }
  EXPECT_THROW(D.SetPauseActive(0, true), EExceptionLectureFichier);
  EXPECT_EQ(D.GetPausePlace(1), 6);
}

}  // namespace
}  // namespace qv
