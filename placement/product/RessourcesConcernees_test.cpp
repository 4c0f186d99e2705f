// The resources concerned by a resource: a teacher alone, a class with its parts and its
// links outside the class, a TD group with its class and its links, a missing resource.
#include <gtest/gtest.h>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "placement/caches/CacheLiens.h"
#include "placement/caches/LiensEssai_test.h"
#include "placement/product/RessourcesConcernees.h"

namespace qv::essai_liens {
namespace {

TEST(RessourcesConcernees, SelonLeGenreEtLesDrapeaux) {
  TBaseLiens X;
  const uint32_t P = X.Ressource(Professeur);
  const uint32_t A = X.Classe(true), a1 = X.Partie(TD, A), a2 = X.Partie(TD, A), ao = X.Partie(Option, A);
  const uint32_t B = X.Classe(), b1 = X.Partie(TD, B);
  const uint32_t s1 = X.Eleve(), s2 = X.Eleve();
  X.T.FParametresConfiguration->SetLienSelonElevesAutresClasses(true);
  for (uint32_t R : {A, a1, a2}) X.Membre(s1, R);
  const TDateTime LEntree = KPremierLundi + 14;
  X.Membre(s2, A);
  X.Membre(s2, b1, {{LEntree, KFinIllimitee}});
  Creer<TCacheLiens>(&X.E.B(), X.T, nullptr, nullptr)->ActualiserTout();
  const TIntervalDatetimeDynArray Y = X.Annee();
  const auto Numeros = [&](uint32_t R, uint32_t F) { return NumerosRessourcesConcernees(X.T, R, F); };

  struct TypeCas {
    uint32_t Ressource, Drapeaux;
    std::vector<uint32_t> Attendu;
  };
  const TypeCas KCas[] = {
      {P, 11, {P}},                   // a teacher: itself, whatever the flags
      {A, 11, {A, a1, a2, ao, b1}},   // the class, its parts, then its links outside the class
      {A, 1, {A, a1, a2, ao}},
      {a1, 1, {a1, A, a2}},           // a TD group, its class, its links within the class
      {a1, 2, {a1, A}},
      {b1, 3, {b1, B, A}},
      {9999, 11, {}},                 // no such resource
  };
  for (const TypeCas& C : KCas) EXPECT_EQ(Numeros(C.Ressource, C.Drapeaux), C.Attendu) << C.Ressource << " " << C.Drapeaux;

  // Over given dates, a link takes the part of them it holds in; the resource and its parts
  // keep the year.
  const TypeIntervalDateTime LDates{KPremierLundi, KPremierLundi + 30};
  const TypeCardinalArrayOfTIntervalDynArray L = RessourcesConcernees(X.T, A, 2, TIntervalles(&LDates, 1));
  ASSERT_EQ(L.size(), 5u);
  EXPECT_EQ(L[0].Intervals, Y);
  EXPECT_EQ(L[4].Numero, b1);
  EXPECT_EQ(L[4].Intervals, (TIntervalDatetimeDynArray{{LEntree, KPremierLundi + 30}}));
}

}  // namespace
}  // namespace qv::essai_liens
