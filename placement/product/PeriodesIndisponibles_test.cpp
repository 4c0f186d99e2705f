// The unavailable periods of a resource by day on a small grid: 10 places a day, Monday to
// Friday, the break from place 4 to place 5, ten weeks.
#include <gtest/gtest.h>

#include <vector>

#include "base/parametres/ParametresEssai_test.h"
#include "base/planning/BaseXiQVEssai_test.h"
#include "placement/product/PeriodesIndisponibles.h"

namespace qv {
namespace {

constexpr int32_t L = 10, D = 4, F = 6;
const TypeDomaine KSemaines = TypeDomaine::De({2, 5});

TypeGrillePeriodesJour Grille(bool AAvecDejeuner) {
  TypeGrillePeriodesJour G;
  G.PlacesParJour = L;
  G.JoursOuvres = {1, 2, 3, 4, 5};
  G.NombreSemaines = 10;
  G.DebutDemiPension = D;
  G.FinDemiPension = F;
  G.IntervalleDemiPension = AAvecDejeuner ? 1 : 0;
  return G;
}

// Tuesday is grid day 1.
constexpr int32_t S = L;

struct TypeCasPeriodes {
  const char* Nom;
  bool AvecDejeuner;
  std::vector<TypeIndisponibilitePlaces> Indispos;
  void (*Attendu)(TypePeriodesIndisponibles& A);
};

TEST(PeriodesIndisponibles, CasDeLaGrille) {
  const std::vector<TypeCasPeriodes> KCas = {
      {"matin entier", true, {{S, S + D - 1, KSemaines}},
       [](TypePeriodesIndisponibles& A) { A.MatinComplet[1] = KSemaines; }},
      {"deux enregistrements qui se suivent", true, {{S, S + 1, KSemaines}, {S + 2, S + D - 1, KSemaines}},
       [](TypePeriodesIndisponibles& A) { A.MatinComplet[1] = KSemaines; }},
      {"le second commence a la derniere place du jour", true,
       {{S + F, S + L - 2, KSemaines}, {S + L - 1, S + L - 1, KSemaines}},
       [](TypePeriodesIndisponibles& A) { A.ApresMidiComplet[1] = KSemaines; }},
      {"pas de fusion par-dessus la fin du jour", true, {{S + F, S + L - 1, KSemaines}, {S + L, S + L, KSemaines}},
       [](TypePeriodesIndisponibles& A) {
         A.ApresMidiComplet[1] = KSemaines;
         A.MatinPartiel[2] = KSemaines;
       }},
      {"dejeuner avec intervalle", true, {{S + D, S + F - 1, KSemaines}},
       [](TypePeriodesIndisponibles& A) { A.DejeunerComplet[1] = KSemaines; }},
      {"dejeuner sans intervalle", false, {{S + D, S + F - 1, KSemaines}},
       [](TypePeriodesIndisponibles& A) { A.ApresMidiPartiel[1] = KSemaines; }},
      {"apres-midi sans intervalle", false, {{S + D, S + L - 1, KSemaines}},
       [](TypePeriodesIndisponibles& A) { A.ApresMidiComplet[1] = KSemaines; }},
      {"debut apres la fin", true, {{S + 3, S + 1, KSemaines}}, [](TypePeriodesIndisponibles&) {}},
      {"partie du matin", true, {{S + 1, S + 2, KSemaines}},
       [](TypePeriodesIndisponibles& A) { A.MatinPartiel[1] = KSemaines; }},
      {"journee entiere", true, {{S, S + L - 1, KSemaines}},
       [](TypePeriodesIndisponibles& A) {
         A.MatinComplet[1] = A.DejeunerComplet[1] = A.ApresMidiComplet[1] = KSemaines;
       }},
      {"deux jours", true, {{S + 8, S + L + 1, KSemaines}},
       [](TypePeriodesIndisponibles& A) {
         A.ApresMidiPartiel[1] = KSemaines;
         A.MatinPartiel[2] = KSemaines;
       }},
      // Overlapping and nested records are one stretch.
      {"chevauchement", true, {{S, S + 2, KSemaines}, {S + 1, S + 3, KSemaines}},
       [](TypePeriodesIndisponibles& A) { A.MatinComplet[1] = KSemaines; }},
      {"englobe", true, {{S, S + 1, KSemaines}, {S + 3, S + 3, KSemaines}, {S, S + D - 1, KSemaines}},
       [](TypePeriodesIndisponibles& A) { A.MatinComplet[1] = KSemaines; }},
      {"semaines differentes", true, {{S, S + 1, TypeDomaine::De({2})}, {S + 2, S + D - 1, TypeDomaine::De({3})}},
       [](TypePeriodesIndisponibles& A) { A.MatinPartiel[1] = TypeDomaine::De({2, 3}); }},
      {"hors de l'annee", true, {{S, S + D - 1, TypeDomaine::De({5, 11, 40})}},
       [](TypePeriodesIndisponibles& A) { A.MatinComplet[1] = TypeDomaine::De({5}); }},
  };
  for (const TypeCasPeriodes& C : KCas) {
    TypePeriodesIndisponibles P, LAttendu;
    PeriodesIndisponiblesParJour(Grille(C.AvecDejeuner), C.Indispos, P);
    C.Attendu(LAttendu);
    EXPECT_EQ(P, LAttendu) << C.Nom;
  }
}

TEST(PeriodesIndisponibles, AjouteSansEffacerEtIgnoreUneGrilleVide) {
  TypePeriodesIndisponibles P;
  P.MatinComplet[0] = TypeDomaine::De({9});
  const std::vector<TypeIndisponibilitePlaces> R = {{0, D - 1, TypeDomaine::De({1})}};
  PeriodesIndisponiblesParJour(Grille(true), R, P);
  EXPECT_EQ(P.MatinComplet[0], TypeDomaine::De({1, 9}));
  TypeGrillePeriodesJour LVide = Grille(true);
  LVide.PlacesParJour = 0;
  TypePeriodesIndisponibles Q;
  PeriodesIndisponiblesParJour(LVide, R, Q);
  EXPECT_EQ(Q, TypePeriodesIndisponibles{});
}

// The days are those of the grid: with Wednesday off, grid day 2 is Thursday.
TEST(PeriodesIndisponibles, JoursOuvresDeLaGrille) {
  TypeGrillePeriodesJour G = Grille(true);
  G.JoursOuvres = {1, 2, 4, 5};
  TypePeriodesIndisponibles P;
  const std::vector<TypeIndisponibilitePlaces> R = {{2 * L, 2 * L + D - 1, KSemaines}};
  PeriodesIndisponiblesParJour(G, R, P);
  TypePeriodesIndisponibles LAttendu;
  LAttendu.MatinComplet[3] = KSemaines;
  EXPECT_EQ(P, LAttendu);
}

TEST(PeriodesIndisponibles, GrilleDesParametresDeLaBase) {
  essai_base_qv::TComposantsEssai C;
  essai_base_qv::TBasePropre B = essai_base_qv::CreerBase(C);
  TParametresTemps& T = *B->FParametresTemps;
  TParametresDemiPension& DP = *B->FParametresDemiPension;
  const TypeGrillePeriodesJour G = TypeGrillePeriodesJour::DepuisParametres(T, DP);
  EXPECT_EQ(G.PlacesParJour, T.GetPlacesParJour());
  EXPECT_EQ(G.NombreSemaines, T.GetNombreSemaines());
  EXPECT_EQ(G.DebutDemiPension, DP.GetDebut());
  EXPECT_EQ(G.FinDemiPension, DP.GetFin());
  EXPECT_EQ(static_cast<int32_t>(G.JoursOuvres.size()), T.JoursOuvres().Count());
  EXPECT_EQ(G.IntervalleDemiPension, 0u);
}

}  // namespace
}  // namespace qv
