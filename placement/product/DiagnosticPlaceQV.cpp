#include "placement/product/DiagnosticPlaceQV.h"

#include <boost/describe/enum_to_string.hpp>

namespace qv {
namespace {

constexpr TypeSymptomes KNonForcables{_DOccupeVerrouille, _DOccupeProtege, _DGroupeSature};
constexpr TypeSymptomes KCategorie2{_DOccupe,          _DOccupeVerrouille,   _DOccupeVerrouilleSouple, _DOccupeProtege,
                                    _DGroupeSature,    _DEspacementCours,    _DIndispoRessource,       _DDemiPension,
                                    _DHorsGrille,      _DSitesHeureTransition, _DSitesDureeTrajet,     _DSitesNbTransitions};
constexpr TypeSymptomes KCategorie1{_DIndispoCours,          _DMatieresIncompatibles,   _DMaxHeureJourMatiere,
                                    _DMaxHeureHebdoMatiere,  _DMaxHeureJourRessource,   _DMaxHeureHebdoRessource,
                                    _DMaxJoursAnnuelsRessource, _DMaxJoursTravailles,   _DMaxDemiJoursTravailles,
                                    _DPauses,                _DBloqueParCoursAvant,     _DBloqueParCoursApres};

bool Rencontre(const TypeSymptomes& A, const TypeSymptomes& B) { return !(A * B).EstVide(); }

// Integer arithmetic of the totals: wraps as the stored 32-bit values do.
int32_t Somme(int32_t A, int64_t B) { return static_cast<int32_t>(static_cast<uint32_t>(A) + static_cast<uint32_t>(B)); }

// Calls AFonction(c) for every cycle c (1..62) of ADomaine.
template <class F>
void PourChaqueCycle(const TypeDomaine& ADomaine, F&& AFonction) {
  for (uint64_t B = ADomaine.Valeur & 0x7FFFFFFFFFFFFFFEull; B; B &= B - 1) AFonction(__builtin_ctzll(B));
}

TValeurPlaceCours::TypeCoefs& CoefsProcessus() {
  static TValeurPlaceCours::TypeCoefs LCoefs = {15, 50, 0, 0, 500, -10, 1, 0};
  return LCoefs;
}

}  // namespace

TypeCategorieSymptome CategorieSymptomesQV(const TypeSymptomes& ASymptomes, bool AManuel) {
  TypeSymptomes LNonForcables = KNonForcables;
  if (AManuel) LNonForcables.Inclure(_DOccupeVerrouilleSouple);
  if (Rencontre(ASymptomes, LNonForcables)) return 4;
  if (ASymptomes.Contient(_DJourFerie)) return 3;
  if (Rencontre(ASymptomes, KCategorie2)) return 2;
  if (Rencontre(ASymptomes, KCategorie1)) return 1;
  return 0;
}

TypeCategorieSymptome TDiagnosticPlaceAuto::CategoriserSymptomes(const TypeSymptomes& ASymptomes) const {
  return CategorieSymptomesQV(ASymptomes, false);
}

TDiagnosticPlaceManuel::TDiagnosticPlaceManuel() : TDiagnosticPlace(TypeDomaine(0x7FFFFFFFFFFFFFFEull), false) {}

TypeCategorieSymptome TDiagnosticPlaceManuel::CategoriserSymptomes(const TypeSymptomes& ASymptomes) const {
  return CategorieSymptomesQV(ASymptomes, true);
}

void TValeurPlaceCours::DeclarerCoefs(int32_t ACoefVoeuCours, int32_t ACoefVoeuRessource, int32_t ACoefTD,
                                      int32_t ACoefRepulsionMatiere) {
  TypeCoefs& C = CoefsProcessus();
  C.fill(0);
  C[GVP_VoeuxRessource] = ACoefVoeuRessource;
  C[GVP_VoeuxCours] = ACoefVoeuCours;
  C[GVP_NbTDMemeDuree] = ACoefTD;
  C[GVP_RepulsionMatiere] = ACoefRepulsionMatiere;
  C[GVP_AncienneValeurEvalRess] = 1;
}

const TValeurPlaceCours::TypeCoefs& TValeurPlaceCours::Coefs() { return CoefsProcessus(); }

void TValeurPlaceCours::Clear() {
  for (auto& L : FValeurs)
    for (int32_t& V : L) V = 0;
}

void TValeurPlaceCours::AjouterValeur(int32_t AValeur, TypeGenreValPlace AGenre, const TypeDomaine& ADomaine) {
  const int64_t LPondere = int64_t{AValeur} * Coefs()[AGenre];
  PourChaqueCycle(ADomaine, [&](int C) {
    FValeurs[AGenre][C - 1] = Somme(FValeurs[AGenre][C - 1], AValeur);
    if (LPondere > 0)
      FValeurs[GVP_EstimationAncienneValeur][C - 1] = Somme(FValeurs[GVP_EstimationAncienneValeur][C - 1], LPondere);
  });
}

void TValeurPlaceCours::AjouterValeurs(const TypeIntegerParCycle& AValeurs, TypeGenreValPlace AGenre,
                                       const TypeDomaine& ADomaine) {
  const int32_t LCoef = Coefs()[AGenre];
  PourChaqueCycle(ADomaine, [&](int C) {
    FValeurs[AGenre][C - 1] = Somme(FValeurs[AGenre][C - 1], AValeurs[C - 1]);
    if (LCoef > 0)
      FValeurs[GVP_EstimationAncienneValeur][C - 1] =
          Somme(FValeurs[GVP_EstimationAncienneValeur][C - 1], int64_t{LCoef} * AValeurs[C - 1]);
  });
}

void TValeurPlaceCours::EstimerAncienneValeur(const TypeDomaine&, TypeIntegerParCycle& AResultat) const {
  for (int C = 0; C < KDernierCycle; ++C) AResultat[C] = FValeurs[GVP_EstimationAncienneValeur][C];
}

void TValeurPlaceCours::DumpTo(std::vector<std::string>& ACible, const TypeDomaine& ADomaine) const {
  for (int G = 0; G < KNbGenresValPlace; ++G) {
    std::string L = boost::describe::enum_to_string(static_cast<TypeGenreValPlace>(G), "");
    L += " :";
    PourChaqueCycle(ADomaine, [&](int C) { L += " " + std::to_string(C) + "=" + std::to_string(FValeurs[G][C - 1]); });
    ACible.push_back(L);
  }
}

}  // namespace qv
