#include "placement/constraints/SupDefContrainteMatiere_.h"

#include <algorithm>

#include "base/planning/BaseXiQV.h"
#include "placement/constraints/RelationsMatieresEnAttente.h"
#include "placement/constraints/SupDefContrainteMaxHoraireSemaineRessource_.h"
#include "placement/core/ConteneursParPlace.h"
#include "placement/product/ContexteEvalCours.h"
#include "placement/product/DiagnosticPlaceQV.h"

namespace qv {

namespace {

bool EstClasseTDOuOption(TypeGenreRessource AGenre) { return AGenre == Classe || AGenre == TD || AGenre == Option; }

// {the subject} when its field is above 0; a course without subject (0) concerns none.
TypeMatieres MatiereSiMaximum(TContexteEval& AContexte, uint32_t ANumeroMatiere, TypeDureeEnPlace TypeMatiere::*AChamp) {
  if (ANumeroMatiere == 0) return {};
  return TMetaContrainteMatiere::LireMatiere(AContexte, ANumeroMatiere).*AChamp > 0 ? TypeMatieres{ANumeroMatiere}
                                                                                   : TypeMatieres{};
}

}  // namespace

const TypeMatiere& TMetaContrainteMatiere::LireMatiere(TContexteEval& AContexte, uint32_t ANumeroMatiere) {
  return *ContexteEvalCours(AContexte).BaseXi().Table<TXiMatiere>()->ArticleDeNumero(ANumeroMatiere, mlException);
}

template <class TMeta>
TListeContraintes TMetaContrainteMatiere::GenererPour(TContexteEval& AContexte) {
  TListeContraintes L;
  TContexteEvalCours& X = ContexteEvalCours(AContexte);
  const TypeMatieres S = TMeta::GetMatieresConcernees(AContexte, X.ContenuCoursEvalue().NumeroMatiere);
  if (S.empty()) return L;
  for (TRessourceEvalueeQV* R : X.RessourcesEvaluees())
    if (!R->EstGroupeSalles() && EstClasseTDOuOption(R->FContenu.Genre)) L.Append(TMeta::CreerContrainte(AContexte, *R, S));
  return L;
}

TContrainteMatiere::TContrainteMatiere(TContexteEval& AContexte, TRessourceEvaluee& ARessource, TypeMatieres AMatieresConcernees,
                                       bool AContrainteMemeJour)
    : TContrainteSeuilStd(AContexte, ARessource, AContrainteMemeJour, cAdditiviteInteger),
      FMatieresConcernees(std::move(AMatieresConcernees)) {}

bool TContrainteMatiere::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) const {
  if (!TContrainteSeuilStd::AccepterCousinage(ACousinage, ADependance)) return false;
  const auto& C = static_cast<const TCousinageQV&>(ACousinage);
  const TRessourceQV* R = C.RessourceCousineQV();
  return R && EstClasseTDOuOption(R->FContenu.Genre) &&
         std::binary_search(FMatieresConcernees.begin(), FMatieresConcernees.end(), C.FContenuCours.NumeroMatiere);
}

int32_t TContrainteMatiere::MaxMatiere(TypeDureeEnPlace TypeMatiere::*AChamp) const {
  return FMatieresConcernees.empty() ? 0 : TMetaContrainteMatiere::LireMatiere(*FContexte, FMatieresConcernees.front()).*AChamp;
}

// Weekly maximum.

TListeContraintes TMetaContrainteMaxHoraireSemaineMatiere::GenererContraintes(TContexteEval& AContexte) {
  return TMetaContrainteMatiere::GenererPour<TMetaContrainteMaxHoraireSemaineMatiere>(AContexte);
}

TypeMatieres TMetaContrainteMaxHoraireSemaineMatiere::GetMatieresConcernees(TContexteEval& AContexte, uint32_t ANumeroMatiere) {
  return MatiereSiMaximum(AContexte, ANumeroMatiere, &TypeMatiere::MaxHeuresHebdo);
}

TContrainte* TMetaContrainteMaxHoraireSemaineMatiere::CreerContrainte(TContexteEval& AContexte, TRessourceEvaluee& ARessource,
                                                                      const TypeMatieres& AMatieres) {
  return Creer<TContrainteMaxHoraireSemaineMatiere>(AContexte, ARessource, AMatieres);
}

bool TContrainteMaxHoraireSemaineMatiere::AccepterCousinage(const TCousinage& ACousinage,
                                                            TypeDependanceCousinage ADependance) const {
  return TContrainteMatiere::AccepterCousinage(ACousinage, ADependance) && CousinDeClasseSiClasse(*FRessource, ACousinage);
}

int32_t TContrainteMaxHoraireSemaineMatiere::Seuil() const {
  return MaxMatiere(&TypeMatiere::MaxHeuresHebdo) - FContexte->DureeEvaluee();
}

// Daily maximum and the spreading of a subject over the week.

TListeContraintes TMetaContrainteMaxHoraireJourMatiere::GenererContraintes(TContexteEval& AContexte) {
  return TMetaContrainteMatiere::GenererPour<TMetaContrainteMaxHoraireJourMatiere>(AContexte);
}

TypeMatieres TMetaContrainteMaxHoraireJourMatiere::GetMatieresConcernees(TContexteEval& AContexte, uint32_t ANumeroMatiere) {
  return MatiereSiMaximum(AContexte, ANumeroMatiere, &TypeMatiere::MaxHeuresJour);
}

TContrainte* TMetaContrainteMaxHoraireJourMatiere::CreerContrainte(TContexteEval& AContexte, TRessourceEvaluee& ARessource,
                                                                   const TypeMatieres& AMatieres) {
  return Creer<TContrainteMaxHoraireJourMatiere>(AContexte, ARessource, AMatieres);
}

TContrainteMaxHoraireJourMatiere::TContrainteMaxHoraireJourMatiere(TContexteEval& AContexte, TRessourceEvaluee& ARessource,
                                                                   TypeMatieres AMatieres)
    : TContrainteMatiere(AContexte, ARessource, std::move(AMatieres), true) {}

TContrainteMaxHoraireJourMatiere::~TContrainteMaxHoraireJourMatiere() = default;

bool TContrainteMaxHoraireJourMatiere::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) const {
  return TContrainteMatiere::AccepterCousinage(ACousinage, ADependance) && CousinDeClasseSiClasse(*FRessource, ACousinage);
}

int32_t TContrainteMaxHoraireJourMatiere::Seuil() const {
  return MaxMatiere(&TypeMatiere::MaxHeuresJour) - FContexte->DureeEvaluee();
}

void TContrainteMaxHoraireJourMatiere::AjouterRepulsion(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                                        int32_t AIncrement, bool AMemeJour) {
  const TypeGrille& G = FContexte->GrilleEval();
  if (!G.Contient(ACoord)) return;
  if (AMemeJour) AIncrement *= FContexte->GrilleMaster().FNbJours;
  if (!FSemainesRepulsivesParPlace) FSemainesRepulsivesParPlace = std::make_unique<TIntegerParCycleParPlace>(G);
  FSemainesRepulsivesParPlace->Add(ACoord, ADomaine, AIncrement);
}

void TContrainteMaxHoraireJourMatiere::ContribuerCousinageFixe(TCousinage& ACousinage) {
  const TypeGrille& G = FContexte->GrilleEval();
  const TypeJour J = ACousinage.FCoordCousin.Jour;
  const TypeHoraire T = ACousinage.FDureeCousin;
  const bool LVeille = J - 1 >= 0, LLendemain = J + 1 < FContexte->GrilleMaster().FNbJours;
  const TypeDomaine LDomaineVeille = LVeille ? ACousinage.GetDomaineCousinage(J - 1) : TypeDomaine();
  const TypeDomaine LDomaineLendemain = LLendemain ? ACousinage.GetDomaineCousinage(J + 1) : TypeDomaine();
  for (TypeHoraire H = G.FCoordDebut.Horaire; H <= G.FCoordFin.Horaire; ++H) {
    const TypeCoordGrille P{J, H};
    const TypeDomaine D = DeclarerGenantSurPlace(P, ACousinage);
    if (!D.EstVide()) {
      CumulerContribution(P, D, ACousinage);
      AjouterRepulsion(P, D, T, true);
    }
    if (LVeille) AjouterRepulsion({J - 1, H}, LDomaineVeille, T, false);
    if (LLendemain) AjouterRepulsion({J + 1, H}, LDomaineLendemain, T, false);
  }
}

void TContrainteMaxHoraireJourMatiere::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur) {
  if (!FSemainesRepulsivesParPlace) return;
  if (auto* V = dynamic_cast<TValeurPlaceCours*>(&ACibleValeur))
    V->AjouterValeurs(FSemainesRepulsivesParPlace->GetVals(ACoord), GVP_RepulsionMatiere, FContexte->DomaineEvalue());
}

// Incompatible subjects.

TListeContraintes TMetaContrainteIncompatibiliteMatiere::GenererContraintes(TContexteEval& AContexte) {
  return TMetaContrainteMatiere::GenererPour<TMetaContrainteIncompatibiliteMatiere>(AContexte);
}

TypeMatieres TMetaContrainteIncompatibiliteMatiere::GetMatieresConcernees(TContexteEval& AContexte, uint32_t ANumeroMatiere) {
  TBaseXiQV& B = ContexteEvalCours(AContexte).BaseXi();
  const TypeMatiere* M = ANumeroMatiere ? B.Table<TXiMatiere>()->ArticleDeNumero(ANumeroMatiere, mlNil) : nullptr;
  if (!M) return {};
  TypeMatieres S = MatieresLiees(B, ANumeroMatiere, true);
  if (M->MaxHeuresJour > 0) std::erase(S, ANumeroMatiere);
  return S;
}

TContrainte* TMetaContrainteIncompatibiliteMatiere::CreerContrainte(TContexteEval& AContexte, TRessourceEvaluee& ARessource,
                                                                    const TypeMatieres& AMatieres) {
  return Creer<TContrainteIncompatibiliteMatiere>(AContexte, ARessource, AMatieres);
}

}  // namespace qv
