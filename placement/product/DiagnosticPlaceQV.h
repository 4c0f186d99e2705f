// The product's scale of seriousness for the diagnostic of a place, for automatic
// placement and for a place chosen by hand (where a softly locked occupation may not be
// overridden), and the value of a place for a course: per week, one total per kind of
// value, and an estimate that weighs them with the process's coefficients.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "placement/core/DiagnosticPlace.h"

namespace qv {

class TDiagnosticPlaceAuto : public TDiagnosticPlace {
  QV_CLASSE(TDiagnosticPlaceAuto, TDiagnosticPlace)
  explicit TDiagnosticPlaceAuto(const TypeDomaine& ADomaineDiagInitial) : TDiagnosticPlace(ADomaineDiagInitial, false) {}
  TypeCategorieSymptome CategoriserSymptomes(const TypeSymptomes& ASymptomes) const override;
  TypeCategorieSymptome CategorieNonForcable() const override { return 4; }
};

// Diagnoses all 62 weeks.
class TDiagnosticPlaceManuel : public TDiagnosticPlace {
  QV_CLASSE(TDiagnosticPlaceManuel, TDiagnosticPlace)
  TDiagnosticPlaceManuel();
  TypeCategorieSymptome CategoriserSymptomes(const TypeSymptomes& ASymptomes) const override;
  TypeCategorieSymptome CategorieNonForcable() const override { return 4; }
};

// The category of a set of symptoms on the product's scale; AManuel: a place chosen by hand.
TypeCategorieSymptome CategorieSymptomesQV(const TypeSymptomes& ASymptomes, bool AManuel);

QV_ENUMERATION(TypeGenreValPlace, GVP_VoeuxRessource, GVP_VoeuxCours, GVP_IndisposDuresRessource, GVP_IndisposDuresCours,
               GVP_NbTDMemeDuree, GVP_RepulsionMatiere, GVP_AncienneValeurEvalRess, GVP_EstimationAncienneValeur);
inline constexpr int KNbGenresValPlace = GVP_EstimationAncienneValeur + 1;

class TValeurPlaceCours : public TValeurPlace {
  QV_CLASSE(TValeurPlaceCours, TValeurPlace)
  using TypeCoefs = std::array<int32_t, KNbGenresValPlace>;

  // The process's coefficients; they start as DeclarerCoefs(50, 15, 500, −10) sets them.
  static void DeclarerCoefs(int32_t ACoefVoeuCours, int32_t ACoefVoeuRessource, int32_t ACoefTD,
                            int32_t ACoefRepulsionMatiere);
  static const TypeCoefs& Coefs();

  void Clear() override;
  // One line per kind of value: its totals on the weeks of ADomaine.
  void DumpTo(std::vector<std::string>& ACible, const TypeDomaine& ADomaine) const override;

  // Only a positive weighted value reaches the estimate.
  void AjouterValeur(int32_t AValeur, TypeGenreValPlace AGenre, const TypeDomaine& ADomaine);
  // The weighted values reach the estimate whatever their sign, when the coefficient is positive.
  void AjouterValeurs(const TypeIntegerParCycle& AValeurs, TypeGenreValPlace AGenre, const TypeDomaine& ADomaine);
  // The estimate of every week (the domain is not read).
  void EstimerAncienneValeur(const TypeDomaine& ADomaine, TypeIntegerParCycle& AResultat) const;

  int32_t Valeur(TypeGenreValPlace AGenre, int ACycle) const { return FValeurs[AGenre][ACycle - 1]; }

private:
  int32_t FValeurs[KNbGenresValPlace][KDernierCycle] = {};
};

}  // namespace qv
