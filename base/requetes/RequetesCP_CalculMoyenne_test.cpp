#include "base/requetes/RequetesCP_CalculMoyenne.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/parametres/ParametresNotation.h"
#include "base/requetes/RequetesCalculMoyenneEssai_test.h"
#include "base/requetes/Requetes_CalculMoyenne.h"

namespace qv {
namespace {

using namespace test;

// Equality of marks as bit patterns, with the pattern shown on failure.
#define EXPECT_NOTE(A, B) EXPECT_EQ(BitsNote(A), BitsNote(B)) << (A) << " / " << (B)

TEST(CalculMoyenne, MoyennesDesCasDeReference) {
  TRequetesMoyenneEssai Q;
  struct Cas {
    const char* Nom;
    TypeTableauDeNotes Notes;
    TypeCoefficient Haute, Basse;
    double SurUn;
  } const LCas[] = {
      {"coefficients et baremes", Tableau({{12}, {8, 10, 2}}), 1, 1, 0.7},
      {"bonus au-dessus de la moitie", Tableau({{10}, {16, 20, 1, Bonus}}), 1, 1, 0.8},
      {"bonus sous la moitie ecarte", Tableau({{10}, {9, 20, 1, Bonus}}), 1, 1, 0.5},
      {"bonus seuls comme ordinaires", Tableau({{16, 20, 1, Bonus}, {12, 20, 1, Bonus}}), 1, 1, 0.7},
      {"facultatives qui relevent", Tableau({{10}, {12}, {15, 20, 1, Facultative}, {11, 20, 1, Facultative}}), 1, 1,
       37.0 / 60.0},
      {"note haute doublee", Tableau({{8}, {12}, {16}}), 2, 1, 0.65},
      {"une seule note ordinaire", Tableau({{8}}), 2, 0, 0.4},
      {"note basse ignoree", Tableau({{8}, {12}, {16}}), 1, 0, 0.7},
      {"code comme zero", Tableau({{AbsentZero}, {10}}), 1, 1, 0.25},
  };
  for (const Cas& C : LCas) {
    const TypeNote R = Q.CalculerMoyenneSurUn(C.Notes, true, C.Haute, C.Basse);
    EXPECT_NEAR(R, C.SurUn, 1e-15) << C.Nom;
  }
  EXPECT_NOTE(Q.CalculerMoyenne(Tableau({{12}, {8, 10, 2}}), true, 1, 1, PasDArrondi, 20), 14.0);
  EXPECT_NOTE(Q.CalculerMoyenne(Tableau({{10}, {12}, {15, 20, 1, Facultative}, {11, 20, 1, Facultative}}), true, 1, 1,
                                PasDArrondi, 20),
              12.33);
}

TEST(CalculMoyenne, CodesSansNote) {
  TRequetesMoyenneEssai Q;
  EXPECT_NOTE(Q.CalculerMoyenneSurUn(Tableau({{Absent}, {Absent}}), true, 1, 1), Absent);
  EXPECT_NOTE(Q.CalculerMoyenneSurUn(Tableau({{Absent}, {Dispense}}), true, 1, 1), Vide);
  EXPECT_NOTE(Q.CalculerMoyenneSurUn(Tableau({{Vide}, {Vide}, {Vide}}), true, 1, 1), Vide);
  EXPECT_NOTE(Q.CalculerMoyenneSurUn(Tableau({{Vide}, {Absent}, {Vide}}), true, 1, 1), Absent);
  EXPECT_NOTE(Q.CalculerMoyenneSurUn(Tableau({}), true, 1, 1), Vide);
  EXPECT_NOTE(Q.CalculerMoyenne(Tableau({{Dispense}}), true, 1, 1, PasDArrondi, 20), Dispense);
  // A single ignored entry has no average.
  EXPECT_NOTE(Q.CalculerMoyenneSurUn(Tableau({{12, 20, 0}}), true, 1, 1), Vide);
}

TEST(CalculMoyenne, FelicitationsEtBornes) {
  TRequetesMoyenneEssai Q;
  const TypeTableauDeNotes T = Tableau({{20}, {18, 20, 1, Bonus}});
  EXPECT_NOTE(Q.CalculerMoyenne(T, true, 1, 1, PasDArrondi, 20), 20.0);
  Q.PlusActivee = true;
  EXPECT_NOTE(Q.CalculerMoyenneSurUn(T, true, 1, 1), Felicitations);
  EXPECT_NOTE(Q.CalculerMoyenne(T, true, 1, 1, PasDArrondi, 20), Felicitations);
  // A congratulations mark is worth the scale plus the surplus brought to its own scale.
  TypeNoteEx E = T.Liste[0];
  E.Note = Felicitations;
  E.Bareme = 10;
  EXPECT_NOTE(Q.ResoudreNoteEx(E), 1.05);
  EXPECT_NOTE(E.Note, 10.5);
}

TEST(CalculMoyenne, SansPoidsNiBaremePasDeCode) {
  TRequetesMoyenneEssai Q;
  // Points without weight: bonus marks beside an ignored ordinary mark.
  TypeTableauDeNotes T = Tableau({{15, 20, 1, Bonus}});
  T.AjouterNote(12, 1, false, false, false, false, 20, false, 20, 1);
  T.Liste.SetValue(1, [&] {
    TypeNoteEx E = T.Liste[1];
    E.Bareme = 0;
    E.Note = 0;
    return E;
  }());
  T.InvaliderCaches();
  EXPECT_NOTE(Q.MoyenneSurUn(Tableau({{12, 20, 0.0}, {14, 20, 0.0}}), true), 0.0);
  EXPECT_NOTE(Q.MoyenneSurUn(T, true), Vide);
  EXPECT_NOTE(Q.CalculerMoyenne(Tableau({{12}, {14}}), true, 1, 1, PasDArrondi, 0), Vide);
  Q.InvPrecision = 0;
  EXPECT_NOTE(Q.ArrondirNote(12.3456), 12.3456);
}

TEST(CalculMoyenne, Arrondis) {
  TRequetesMoyenneEssai Q;
  struct Cas {
    double Note;
    TypeArrondi Arrondi;
    int32_t Precision;
    double Attendu;
  } const LCas[] = {
      {12.01, QuartPointSuperieur, 100, 12.25}, {12.125, QuartPointLePlusProche, 100, 12.25},
      {12.345, PasDArrondi, 100, 12.35},        {12.0, DixiemePointSuperieur, 100, 12.0},
      {12.05, DixiemePointLePlusProche, 100, 12.1}, {12.74, PointLePlusProche, 100, 13.0},
      {12.74, DemiPointSuperieur, 100, 13.0},   {12.345, PasDArrondi, 1000, 12.345},
  };
  for (const Cas& C : LCas) {
    Q.InvPrecision = C.Precision;
    TypeNote N = C.Note;
    Q.AppliquerArrondi(N, C.Arrondi);
    EXPECT_NOTE(N, C.Attendu);
  }
  TypeNote N = Absent;
  Q.AppliquerArrondi(N, PointSuperieur);
  EXPECT_NOTE(N, Absent);
}

TEST(CalculMoyenne, ExtremesEtStatistiques) {
  TRequetesMoyenneEssai Q;
  TypeTableauDeNotes T = Tableau({{8}, {Absent}, {15}, {19}, {12}, {6, 20, 0}});
  const TypeStatistiquesNotes S = Q.StatistiquesNotes(T);
  EXPECT_NOTE(S.Mediane, 13.5);
  EXPECT_NOTE(S.Minimum, 8.0);
  EXPECT_NOTE(S.Maximum, 19.0);
  EXPECT_NOTE(T.Liste[0].NoteSurUn, 0.4);  // resolved in place
  EXPECT_NOTE(Q.NoteLaPlusHaute(Tableau({{8}, {9, 10}, {15}}), 20), 18.0);
  EXPECT_NOTE(Q.NoteLaPlusBasse(Tableau({{8}, {9, 10}, {AbsentZero}}), 20), AbsentZero);
  EXPECT_NOTE(Q.NoteLaPlusBasse(Tableau({{Absent}}), 20), Vide);
  // Ties go to the later mark of greater or equal weight.
  EXPECT_EQ(Q.IndiceNoteHaute(Tableau({{8, 10}, {16}, {4}})), 1);
  EXPECT_EQ(Q.IndiceNoteHaute(Tableau({{16, 20, 2}, {8, 10}, {4}})), 0);
  EXPECT_EQ(Q.IndiceNoteBasse(Tableau({{Absent}})), KIndiceAucuneNote);
  TypeTableauDeNotes V;
  EXPECT_NOTE(Q.StatistiquesNotes(V).Mediane, Vide);
}

TEST(CalculMoyenne, TriPourFacultatives) {
  TypeTableauDeNotes T = Tableau({{9, 20, 1, Facultative}, {AbsentZero}, {12, 20, 1, Bonus}, {Felicitations}, {Absent}, {3}});
  TRequetesMoyenneEssai().ResoudreTableau(T);
  TRequetesCPCalculMoyenne::TrierPourFacultatives(T);
  std::vector<double> L;
  for (const TypeNoteEx& E : T.Liste) L.push_back(E.Note);
  EXPECT_EQ(L[0], 20.0);
  EXPECT_EQ(L[1], 3.0);
  EXPECT_EQ(L[2], 0.0);
  EXPECT_NOTE(L[3], Absent);
  EXPECT_EQ(L[4], 12.0);
  EXPECT_EQ(L[5], 9.0);
}

TEST(CalculMoyenneProduit, ReglagesDeLaBase) {
  TParametresNotation N;
  N.SetBaremeNotation(20);
  N.SetInvPrecisionNotation(100);
  N.SetSeuilNotation(8);
  N.SetNotePlusActivee(false);
  N.SetSurplusBareme(1);
  TRequetesCalculMoyenne Q(&N);
  EXPECT_EQ(Q.BaremeMaximum(), 999.0);
  struct Cas {
    TypeNote Note;
    TypeNote Bareme;
    TypeGenreDevoirFacultatif Genre;
    bool Prise;
  } const LCas[] = {
      {11, 20, GDF_Bonus, true},   {10, 20, GDF_Bonus, false},        {Absent, 20, GDF_Bonus, true},
      {AbsentZero, 20, GDF_Bonus, false}, {4, 10, GDF_Seuil, true}, {3.99, 10, GDF_Seuil, false},
      {Vide, 20, GDF_Seuil, true}, {Masquee, 20, GDF_Bonus, true},   {2, 20, GDF_Note, true},
  };
  for (const Cas& C : LCas) EXPECT_EQ(Q.NotePriseEnCompte(C.Note, C.Bareme, C.Genre), C.Prise) << C.Note << " " << int(C.Genre);
  // The settings are read at every call.
  N.SetInvPrecisionNotation(10);
  EXPECT_EQ(Q.ArrondirNote(12.34), 12.3);

  EXPECT_EQ(TRequetesCalculMoyenne::CalculerMalus(3, 10, 10, 0.5), -1.5);
  EXPECT_EQ(TRequetesCalculMoyenne::CalculerMalus(3, 10, 0, 0.5), 0.0);
  EXPECT_EQ(TRequetesCalculMoyenne::CalculerMalus(3, 0, 10, 0.5), 0.0);
}

TEST(CalculMoyenneProduit, MoyennesParEleve) {
  TParametresNotation N;
  N.SetBaremeNotation(20);
  N.SetInvPrecisionNotation(100);
  TRequetesCalculMoyenne Q(&N);
  const TypeTableauDeNotes A = Tableau({{12, 20, 1, Ordinaire, 9}, {14, 20, 1, Ordinaire, 7}, {AbsentZero, 20, 1, Ordinaire, 3}});
  const TypeTableauDeNotes B = Tableau({{16, 20, 1, Ordinaire, 9}, {8, 20, 1, Ordinaire, 2}});
  const TypeTableauDeNotes L[] = {A, B};
  const TypeTableauDeNotes R = Q.MoyennesParEleve(L, 10, PasDArrondi, 3, false, 1, 1);
  ASSERT_EQ(R.Count(), 4);
  const uint32_t LEleves[] = {2, 3, 7, 9};
  const double LMoyennes[] = {4, 0, 7, 7};
  for (int I = 0; I < 4; ++I) {
    const TypeNoteEx& E = R.Liste[I];
    EXPECT_EQ(E.Numero, LEleves[I]);
    EXPECT_NOTE(E.Note, LMoyennes[I]);
    EXPECT_EQ(E.Coefficient, 3.0);
    EXPECT_EQ(E.Bareme, 10.0);
    EXPECT_EQ(E.BaremeReferent, 20.0);
    EXPECT_TRUE(E.RamenerSurBaremeRef);
  }
}

}  // namespace
}  // namespace qv
