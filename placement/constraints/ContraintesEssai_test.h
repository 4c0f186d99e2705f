// Small bases for the tests of the placement rules: a fixture in the JSON form of the course
// evaluation's golden fixtures, evaluated by the complete evaluator, read back place by place
// (a place is day × places per day + slot).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "placement/product/DiagnosticPlaceQV.h"
#include "placement/product/FixturesEvaluation_test.h"

namespace qv::essai_contraintes {

using essai_evaluation::json;
using essai_evaluation::TBaseFixture;

struct TEssai {
  std::unique_ptr<TBaseFixture> F;
  std::unique_ptr<TEvaluationCours, TLibererObjet> E;

  explicit TEssai(json AFixture) : F(std::make_unique<TBaseFixture>(std::move(AFixture))), E(F->Evaluer(true)) {}

  TypeCoordGrille Coord(int32_t APlace) const { return E->Contexte().ContexteMaster().PlaceEnCoord(APlace); }
  // The manual diagnostic of a place, with the excesses when asked.
  std::unique_ptr<TDiagnosticPlaceManuel, TLibererObjet> Diagnostic(int32_t APlace, bool AAvecDepassements = false) const {
    std::unique_ptr<TDiagnosticPlaceManuel, TLibererObjet> D(Creer<TDiagnosticPlaceManuel>());
    if (AAvecDepassements) D->Recibler(D->DomaineInitial(), true);
    E->GetDiagnosticPlace(Coord(APlace), *D);
    return D;
  }
  TypeSymptomes Symptomes(int32_t APlace, int ASemaine) const {
    return Diagnostic(APlace)->TousSymptomes(static_cast<TypeNumeroCycle>(ASemaine));
  }
  bool Refuse(int32_t APlace, int ASemaine, TypeSymptome ASymptome) const {
    return Symptomes(APlace, ASemaine).Contient(ASymptome);
  }
  // The weeks of the element of that symptom at the place (the union of its elements).
  TypeDomaine Semaines(int32_t APlace, TypeSymptome ASymptome) const {
    auto D = Diagnostic(APlace);
    TypeDomaine R;
    for (int32_t I = 0; I < D->NbElements(); ++I)
      if (D->Element(I).Symptome == ASymptome) R = R + D->Element(I).Domaine;
    return R;
  }
  // The blocking courses named by the elements of that symptom at the place.
  std::set<std::string> Genants(int32_t APlace, TypeSymptome ASymptome) const {
    auto D = Diagnostic(APlace);
    std::set<std::string> R;
    for (int32_t I = 0; I < D->NbElements(); ++I) {
      if (D->Element(I).Symptome != ASymptome) continue;
      for (const TInfoGenant* G = D->Element(I).InfoGenants; G; G = G->InfoSuivante) R.insert(F->NomCours(G->NumeroCousin));
    }
    return R;
  }
  template <class T>
  std::vector<T*> Contraintes() const {
    std::vector<T*> R;
    for (TContrainte* C : E->ContraintesAppliquees())
      if (auto* X = dynamic_cast<T*>(C)) R.push_back(X);
    return R;
  }
  // The place value of one kind, week by week.
  int32_t Valeur(int32_t APlace, TypeGenreValPlace AGenre, int ASemaine) const {
    std::unique_ptr<TValeurPlaceCours, TLibererObjet> V(Creer<TValeurPlaceCours>());
    E->GetValeurPlace(Coord(APlace), *V, false);
    return V->Valeur(AGenre, ASemaine);
  }
};

inline json Semaines(int ADe, int AA) {
  json R = json::array();
  for (int W = ADe; W <= AA; ++W) R.push_back(W);
  return R;
}

}  // namespace qv::essai_contraintes
