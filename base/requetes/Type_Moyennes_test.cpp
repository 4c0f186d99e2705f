#include "base/requetes/Type_Moyennes.h"

#include <gtest/gtest.h>

#include "base/requetes/RequetesCalculMoyenneEssai_test.h"
#include "core/base/vocabulary/OptionsDebug.h"

namespace qv {
namespace {

using namespace test;

#define EXPECT_NOTE(A, B) EXPECT_EQ(BitsNote(A), BitsNote(B)) << (A) << " / " << (B)

TypeEnsembleCardinal E(std::initializer_list<uint32_t> A) { return TypeEnsembleCardinal(A); }

TEST(DescriptionBaseNotation, Accesseurs) {
  TypeDescriptionBaseNotation D = TypeDescriptionBaseNotation::Create();
  D.NumerosPeriodesParCalendrier.SetValue(1, E({3, 4}));
  D.NumerosPeriodesParCalendrier.SetValue(2, E({5}));
  D.NumerosPeriodesParCalendrier.SetValue(0, E({6}));
  D.NumerosPeriodesHorsCalendrier = E({9});
  EXPECT_TRUE(D.NumerosPeriodes().IsEqual({3, 4, 5, 9}));
  EXPECT_TRUE(D.NumerosCalendriers().IsEqual({1, 2}));

  D.NumerosServicesParModule.SetValue(1, E({10, 11}));
  D.NumerosServicesParModule.SetValue(0, E({12}));
  D.NumerosSousServicesParService.SetValue(10, E({20, 21}));
  D.NumerosDevoirsParService.SetValue(10, E({100}));
  D.NumerosDevoirsParService.SetValue(20, E({200, 201}));
  D.NumerosDevoirsParService.SetValue(21, E({210}));
  D.NumerosDevoirsParPeriode.SetValue(3, E({100, 200, 210}));
  D.NumerosDevoirsParGenre.SetValue(7, E({200, 210, 201}));
  EXPECT_TRUE(D.NumerosServices().IsEqual({10, 11, 12, 20, 21}));
  EXPECT_TRUE(D.NumerosServicesPeres().IsEqual({10}));
  EXPECT_TRUE(D.NumerosSousServices().IsEqual({20, 21}));
  EXPECT_TRUE(D.NumerosDevoirsDeService(10, 3).IsEqual({100, 200, 210}));
  EXPECT_TRUE(D.NumerosDevoirsDeGenre(10, 7, 3).IsEqual({200, 210}));

  D.NumerosPeriodesActivesDeService.SetValue(10, E({3}));
  D.NumerosPeriodesMultiAnneeDeService.SetValue(10, E({8}));
  EXPECT_TRUE(D.NumerosPeriodesDeService(10).IsEqual({3}));
  TypeOptionsDebug O;
  O.DebugNotationMultiAnnees = true;
  DefinirOptionsDebug(O);
  EXPECT_TRUE(D.NumerosPeriodesDeService(10).IsEqual({3, 8}));
  DefinirOptionsDebug({});

  EXPECT_EQ(TypeDescriptionBaseNotation::_TagEleveHistorique(1), 2147483648u);
  EXPECT_EQ(TypeDescriptionBaseNotation::_TagEleveHistorique(2147483649u), 0u);
}

// A cohort store on a general scale of 20 with one period 1, one module 5 of services 10 and 11.
struct Promotion {
  TypeMoyennes M;
  Promotion(bool AAvecCorrection = false, bool AFelicitations = false) {
    TypeParametresMoyennes P = TypeParametresMoyennes::Create(20);
    P.InvPrecisionGenerale = 100;
    P.AvecFelicitations = AFelicitations;
    if (AAvecCorrection) P.Options.Inclure(TOCM_AvecCorrection);
    TypeParametresMoyennesDePeriode S = TypeParametresMoyennesDePeriode::Create(20);
    S.ArrondiEleveGeneral = DemiPointLePlusProche;
    S.ServicesAvecRattrapage = E({10});
    P.DePeriode.SetValue(1, S);
    TypeDescriptionBaseNotation D = TypeDescriptionBaseNotation::Create();
    D.NumerosServicesParModule.SetValue(5, E({10, 11}));
    M = TypeMoyennes::Create(D, P);
  }
  void Generale(TypeNote ANote, TypeNote ACorrection, uint32_t AEleve = 1) {
    TypeTableauDeNotes G = M.Moyennes.DesModules.GetValue(1), C = M.Moyennes.Corrections.GetValue(1);
    G.AjouterNote(ANote, 1, false, false, false, false, 20, true, 20, AEleve);
    C.AjouterNote(ACorrection, 1, false, false, false, false, 20, false, 20, AEleve);
    M.Moyennes.DesModules.SetValue(1, G);
    M.Moyennes.Corrections.SetValue(1, C);
  }
  void Stocker(TMapTableauxDouble& AMap, TypeCleDouble ACle, TypeNote ANote, uint32_t AEleve = 1, TypeNote ABareme = 20) {
    TypeTableauDeNotes T = AMap.GetValue(ACle);
    T.AjouterNote(ANote, 1, false, false, false, false, ABareme, true, 20, AEleve);
    AMap.SetValue(ACle, T);
  }
};

TEST(Moyennes, CorrectionsDesMoyennesGenerales) {
  Promotion A(true), B(false);
  A.Generale(15.556, 0.5);
  B.Generale(15.556, 0.5);
  EXPECT_NOTE(A.M.MoyennesGenerales(1).Liste[0].Note, 16.0);
  EXPECT_NOTE(B.M.MoyennesGenerales(1).Liste[0].Note, 15.5);

  struct Cas {
    TypeNote Moyenne, Correction;
    bool Felicitations;
    TypeNote Attendue;
  } const LCas[] = {
      {3, -5, false, 0.0},   {19.5, 1, true, Felicitations}, {19.5, 1, false, 20.0},
      {Felicitations, -2, true, 19.0}, {Felicitations, -0.5, true, Felicitations}, {12, Vide, false, 12.0},
      {Absent, 2, false, Absent},
  };
  for (const Cas& C : LCas) {
    Promotion P(true, C.Felicitations);
    P.Generale(C.Moyenne, C.Correction);
    P.M.Parametres.DePeriode.SetValue(1, TypeParametresMoyennesDePeriode::Create(20));
    EXPECT_NOTE(P.M.MoyennesGenerales(1).Liste[0].Note, C.Attendue);
  }
}

TEST(Moyennes, Rattrapages) {
  Promotion P;
  auto& C = P.M.Moyennes;
  P.Stocker(C.ServiceNonRattrapeDePeriode, {10, 1}, 8, 1);
  P.Stocker(C.ServiceNonRattrapeDePeriode, {10, 1}, 10, 2);
  P.Stocker(C.ServiceNonRattrapeDePeriode, {10, 1}, Absent, 3);
  P.Stocker(C.ServiceNonRattrapeDePeriode, {11, 1}, 4, 1);
  EXPECT_TRUE(P.M.ServiceRattrapable(10, 1, 1));
  EXPECT_FALSE(P.M.ServiceRattrapable(10, 1, 2));
  EXPECT_TRUE(P.M.ServiceRattrapable(10, 1, 3));
  EXPECT_FALSE(P.M.ServiceRattrapable(10, 1, 4));
  EXPECT_FALSE(P.M.ServiceRattrapable(11, 1, 1));

  const auto Rattrape = [](TypeNote AAvant, TypeNote ARattrapage) {
    Promotion R;
    R.Stocker(R.M.Moyennes.ServiceNonRattrapeDePeriode, {10, 1}, AAvant);
    R.Stocker(R.M.Base.NotesRattrapageDeService, {10, 1}, ARattrapage);
    return R.M.ServiceRattrape(10, 1, 1);
  };
  EXPECT_TRUE(Rattrape(8, 9));
  EXPECT_FALSE(Rattrape(8, 8));
  EXPECT_FALSE(Rattrape(8, Absent));
  EXPECT_TRUE(Rattrape(Absent, 5));
  EXPECT_TRUE(Rattrape(8, Felicitations));
}

TEST(Moyennes, ModuleAcquis) {
  const auto Acquis = [](TypeNote AModule, TypeNote AService) {
    Promotion P;
    P.M.Parametres.ECTS.MoyenneEliminatoireDeService.SetValue(10, 6);
    if (NoteEstRenseignee(AModule)) P.Stocker(P.M.Moyennes.ModuleDePeriode, {5, 1}, AModule);
    P.Stocker(P.M.Moyennes.ServiceDePeriode, {10, 1}, AService);
    return P.M.ModuleAcquisSelonLaMoyenne(5, 1, 1);
  };
  EXPECT_EQ(Acquis(10, 12), TMASM_ModuleAquis);
  EXPECT_EQ(Acquis(9.99, 12), TMASM_ModuleNonAquis);
  EXPECT_EQ(Acquis(Vide, 12), TMASM_ModuleSansNote);
  EXPECT_EQ(Acquis(15, 5), TMASM_ModuleNonAquis);
  EXPECT_EQ(Acquis(Felicitations, 12), TMASM_ModuleAquis);
}

// Kinds of assessment of two services never share an entry of the store, even where
// number × 4 + kind would be the same ((1, 4) and (2, 0)).
TEST(Moyennes, GenresParCleExacte) {
  Promotion P;
  P.M.Base.NumerosGenresParService.SetValue(1, E({4}));
  P.M.Base.NumerosGenresParService.SetValue(2, E({0}));
  TypeTableauDeNotes A = Tableau({{12}}), B = Tableau({{7}});
  P.M.Moyennes.GenreDePeriode.SetValue(TypeCacheMoyennes::CleGenre(1, 4, 1), A);
  P.M.Moyennes.GenreDePeriode.SetValue(TypeCacheMoyennes::CleGenre(2, 0, 1), B);
  EXPECT_NOTE(P.M.MoyennesDeGenre(1, 4, 1).Liste[0].Note, 12.0);
  EXPECT_NOTE(P.M.MoyennesDeGenre(2, 0, 1).Liste[0].Note, 7.0);
  // A kind not attached to the service reads nothing even when the store holds it.
  EXPECT_EQ(P.M.MoyennesDeGenre(1, 0, 1).Count(), 0);
}

TEST(Moyennes, Composition) {
  Promotion P;
  TypeMoyennes& M = P.M;
  M.Base.NumerosPeriodesParCalendrier.SetValue(1, E({1, 2}));
  M.Base.NumerosServicesParModule.SetValue(6, E({12}));
  M.Base.NumerosServicesDePeriode.SetValue(1, E({10}));
  M.Base.NumerosModules = E({5, 6});
  TypeParametresMoyennesDePeriode S2 = TypeParametresMoyennesDePeriode::Create(20);
  S2.CoefficientDePeriode = 0;
  M.Parametres.DePeriode.SetValue(2, S2);
  TypeParametresMoyennesDePeriode S1 = M.Parametres.DePeriode.GetValue(1);
  S1.CoefficientDePeriode = 2;
  M.Parametres.DePeriode.SetValue(1, S1);
  P.Stocker(M.Moyennes.ServiceDePeriode, {10, 1}, 12);
  P.Stocker(M.Moyennes.ServiceDePeriode, {10, 2}, 14);
  P.Stocker(M.Moyennes.ServiceDePeriode, {11, 1}, 9);

  // Only the services of the module taught in the period.
  const TypeListeTableaux LModule = M.NotesCalculMoyenneDeModule(5, 1);
  ASSERT_EQ(LModule.size(), 1u);
  EXPECT_NOTE(LModule[0].Liste[0].Note, 12.0);
  // The period coefficient replaces the stored ones; a period of coefficient 0 weighs nothing.
  const TypeListeTableaux LAnnuel = M.NotesCalculMoyenneCalendrierDeService(10, 1);
  ASSERT_EQ(LAnnuel.size(), 2u);
  EXPECT_EQ(LAnnuel[0].Liste[0].Coefficient, 2.0);
  EXPECT_EQ(LAnnuel[1].Liste[0].Coefficient, 0.0);
  // One array per service of the module, even when one has nothing stored.
  const TypeListeTableaux LToutes = M.NotesCalculMoyenneToutesPeriodesDeModule(5);
  ASSERT_EQ(LToutes.size(), 2u);
  EXPECT_EQ(LToutes[1].Count(), 0);
  EXPECT_EQ(M.NotesCalculMoyenneDesServices(1).size(), 3u);
  EXPECT_EQ(M.NotesCalculMoyenneDesModules(1).size(), 2u);
  M.Parametres.MethodeCalculMoyenneGenerale = static_cast<TypeMethodeCalculMoyenneGenerale>(2);
  EXPECT_TRUE(M.NotesCalculMoyenneGenerale(1).empty());
  EXPECT_TRUE(M.NotesCalculMoyenneToutesPeriodesGenerale().empty());
}

TEST(Moyennes, CompositionDesServicesPeres) {
  Promotion P;
  TypeMoyennes& M = P.M;
  TypeDescriptionBaseNotation& D = M.Base;
  D.NumerosSousServicesParService.SetValue(10, E({20, 21}));
  D.NumerosGenresParService.SetValue(10, E({7}));
  D.NumerosGenresParService.SetValue(20, E({7}));
  D.NumerosGenresParService.SetValue(21, E({7}));
  D.NumerosGenresParService.SetValue(11, E({7, 8}));
  D.NumerosDevoirsParService.SetValue(20, E({200}));
  D.NumerosDevoirsParService.SetValue(21, E({210}));
  D.NumerosDevoirsParService.SetValue(11, E({110, 111}));
  D.NumerosDevoirsParPeriode.SetValue(1, E({110, 111, 200, 210}));
  D.NumerosDevoirsParGenre.SetValue(7, E({110, 200, 210}));
  D.NumerosDevoirsParGenre.SetValue(8, E({111}));
  for (uint32_t H : {110u, 111u, 200u, 210u}) D.NotesParDevoir.SetValue(H, Tableau({{static_cast<double>(H % 20)}}));
  P.Stocker(M.Moyennes.ServiceDePeriode, {20, 1}, 11);
  P.Stocker(M.Moyennes.ServiceDePeriode, {21, 1}, 13);
  // Outside the parent services averaged over homework: the sub-service averages.
  TypeListeTableaux L = M.NotesCalculMoyenneDeService(10, 1);
  ASSERT_EQ(L.size(), 2u);
  EXPECT_NOTE(L[1].Liste[0].Note, 13.0);
  // Inside, with one kind: every homework of the sub-services together.
  TypeParametresMoyennesDePeriode S = M.Parametres.DePeriode.GetValue(1);
  S.ServicesPeresEnMoyenneDesDevoirs = E({10});
  M.Parametres.DePeriode.SetValue(1, S);
  L = M.NotesCalculMoyenneDeService(10, 1);
  ASSERT_EQ(L.size(), 2u);
  EXPECT_NOTE(L[0].Liste[0].Note, 0.0);
  EXPECT_NOTE(L[1].Liste[0].Note, 10.0);
  // No sub-service and two kinds: the two kind averages.
  M.Moyennes.GenreDePeriode.SetValue(TypeCacheMoyennes::CleGenre(11, 8, 1), Tableau({{3}}));
  L = M.NotesCalculMoyenneDeService(11, 1);
  ASSERT_EQ(L.size(), 2u);
  EXPECT_EQ(L[0].Count(), 0);
  EXPECT_NOTE(L[1].Liste[0].Note, 3.0);
  EXPECT_EQ(M.NotesCalculMoyenneDeGenre(11, 7, 1).size(), 1u);
  // A homework of two periods counts once.
  D.NumerosDevoirsParPeriode.SetValue(2, E({110}));
  const uint32_t LPeriodes[] = {1, 2};
  EXPECT_EQ(M.NotesCalculMoyenneBruteDeService(11, LPeriodes).size(), 2u);
}

}  // namespace
}  // namespace qv
