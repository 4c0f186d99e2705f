#include "base/requetes/CalculMoyennesPromotion.h"

#include <gtest/gtest.h>

#include "base/requetes/RequetesCalculMoyenneEssai_test.h"
#include "base/requetes/Type_Moyennes.h"

namespace qv {
namespace {

using namespace test;

TypeEnsembleCardinal E(std::initializer_list<uint32_t> A) { return TypeEnsembleCardinal(A); }

// Two students. Periods 1 and 2 in calendar 1, period 3 outside it. Module 1 holds
// service 10 and the parent service 11 of sub-services 20 and 21; one kind of assessment.
// Service 10 offers a catch-up in period 1; student 1 has a correction there.
TypeMoyennes Promotion(TypeMethodeCalculMoyenneAnnuelle AAnnuelle) {
  TypeParametresMoyennes P = TypeParametresMoyennes::Create(20);
  P.BaremeGeneralAnnuel = 20;
  P.InvPrecisionGenerale = 100;
  P.Options.Inclure(TOCM_AvecCorrection);
  P.MethodeCalculMoyenneAnnuelle = AAnnuelle;
  for (uint32_t LPeriode : {1u, 2u, 3u}) {
    TypeParametresMoyennesDePeriode S = TypeParametresMoyennesDePeriode::Create(20);
    S.CoefficientDePeriode = 1;
    if (LPeriode == 1) S.ServicesAvecRattrapage = E({10});
    P.DePeriode.SetValue(LPeriode, S);
  }
  TypeDescriptionBaseNotation D = TypeDescriptionBaseNotation::Create();
  D.NumerosPeriodesParCalendrier.SetValue(1, E({1, 2}));
  D.NumerosPeriodesHorsCalendrier = E({3});
  D.NumerosModules = E({1});
  D.NumerosServicesParModule.SetValue(1, E({10, 11}));
  D.NumerosSousServicesParService.SetValue(11, E({20, 21}));
  for (uint32_t S : {10u, 11u, 20u, 21u}) D.NumerosGenresParService.SetValue(S, E({1}));
  for (uint32_t LPeriode : {1u, 2u, 3u}) D.NumerosServicesDePeriode.SetValue(LPeriode, E({10, 11}));
  D.NumerosDevoirsParService.SetValue(10, E({101, 102, 103}));
  D.NumerosDevoirsParService.SetValue(20, E({201}));
  D.NumerosDevoirsParService.SetValue(21, E({211}));
  D.NumerosDevoirsParPeriode.SetValue(1, E({101, 201, 211}));
  D.NumerosDevoirsParPeriode.SetValue(2, E({102}));
  D.NumerosDevoirsParPeriode.SetValue(3, E({103}));
  D.NumerosDevoirsParGenre.SetValue(1, E({101, 102, 103, 201, 211}));
  const std::pair<uint32_t, TypeTableauDeNotes> LNotes[] = {
      {101, Tableau({{12, 20, 1, Ordinaire, 1}, {8, 20, 1, Ordinaire, 2}})},
      {102, Tableau({{14, 20, 1, Ordinaire, 1}, {Absent, 20, 1, Ordinaire, 2}})},
      {103, Tableau({{10, 20, 1, Ordinaire, 1}, {16, 20, 1, Ordinaire, 2}})},
      {201, Tableau({{15, 20, 1, Ordinaire, 1}, {5, 20, 1, Ordinaire, 2}})},
      {211, Tableau({{9, 20, 1, Ordinaire, 1}, {11, 20, 1, Ordinaire, 2}})},
  };
  for (const auto& [H, T] : LNotes) D.NotesParDevoir.SetValue(H, T);
  D.NotesRattrapageDeService.SetValue({10, 1}, Tableau({{11, 20, 1, Ordinaire, 2}}));
  TypeMoyennes M = TypeMoyennes::Create(D, P);
  M.NumeroCalendrier = 1;
  M.Moyennes.Corrections.SetValue(1, Tableau({{0.5, 20, 1, Ordinaire, 1}}));
  return M;
}

void Attendre(const TypeTableauDeNotes& T, std::initializer_list<TypeNote> ANotes, const char* AQuoi) {
  ASSERT_EQ(T.Count(), static_cast<int32_t>(ANotes.size())) << AQuoi;
  int32_t I = 0;
  for (const TypeNote N : ANotes) {
    const TypeNote V = T.Liste[I++].Note;
    if (NoteEstNumerique(N))
      EXPECT_NEAR(V, N, 1e-9) << AQuoi << " " << I;
    else
      EXPECT_EQ(BitsNote(V), BitsNote(N)) << AQuoi << " " << I;
  }
}

TEST(CalculMoyennesPromotion, DeBoutEnBout) {
  TRequetesProduitEssai Q;
  TypeMoyennes M = Promotion(MCMA_CommeMoyenneGenerale);
  CalculerMoyennesPromotion(M, Q);
  // Period 1: student 2 caught up service 10 (8 before, 11 after).
  Attendre(M.MoyennesDeServiceNonRattrapees(10, 1), {12, 8}, "10 non rattrape");
  Attendre(M.MoyennesDeService(10, 1), {12, 11}, "10");
  Attendre(M.MoyennesDeService(11, 1), {12, 8}, "11 par ses sous-services");
  Attendre(M.MoyennesDeGenre(10, 1, 1), {12, 8}, "genre");
  Attendre(M.MoyennesGenerales(1), {12.5, 9.5}, "generale corrigee");
  Attendre(M.MoyennesGeneralesNonCorrigees(1), {12, 9.5}, "generale");
  // Period 2: an absence alone averages to the absence.
  Attendre(M.MoyennesGenerales(2), {14, Absent}, "generale 2");
  Attendre(M.MoyennesGenerales(3), {10, 16}, "generale 3");
  // Annual averages built like the period ones.
  Attendre(M.MoyennesCalendrierDeService(10, 1), {13, 11}, "10 annuel");
  Attendre(M.MoyennesCalendrierDeModule(1, 1), {12.5, 9.5}, "module annuel");
  Attendre(M.MoyennesCalendrierGenerales(1), {12.5, 9.5}, "generale annuelle");
  // All periods.
  Attendre(M.MoyennesToutesPeriodesDeService(10), {12, 13.5}, "10 toutes periodes");
  Attendre(M.MoyennesToutesPeriodesDeGenre(10, 1), {12, 12}, "genre toutes periodes");
  Attendre(M.MoyennesToutesPeriodesGenerales(), {12, 10.75}, "generale toutes periodes");

  TypeMoyennes N = Promotion(MCMA_MoyenneDesPeriodes);
  CalculerMoyennesPromotion(N, Q);
  // The annual average of the periods takes their corrections even without the option.
  Attendre(N.MoyennesCalendrierGenerales(1), {13.25, 9.5}, "generale annuelle par periodes");
  Attendre(N.MoyennesToutesPeriodesGenerales(), {12.17, 12.75}, "generale toutes periodes par periodes");
}

}  // namespace
}  // namespace qv
