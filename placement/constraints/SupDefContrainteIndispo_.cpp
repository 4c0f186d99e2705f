#include "placement/constraints/SupDefContrainteIndispo_.h"

#include "base/planning/BaseXiQV.h"
#include "base/tables/TableQV_DisponibiliteCours.h"
#include "placement/product/ContexteEvalCours.h"
#include "placement/product/DiagnosticPlaceQV.h"

namespace qv {

namespace {

// The symptom of an availability record by its origin and genre; _DAucune for a genre
// outside the two known ones.
TypeSymptome SymptomeDisponibilite(bool APourCours, uint8_t AGenre) {
  if (AGenre == GRVoeu) return APourCours ? _DVoeuCours : _DVoeuRessource;
  if (AGenre == GRDisponibilite) return APourCours ? _DIndispoCours : _DIndispoRessource;
  return _DAucune;
}

bool GenreValeurDeSymptome(TypeSymptome ASymptome, TypeGenreValPlace& AGenre) {
  switch (ASymptome) {
    case _DIndispoCours:
      AGenre = GVP_IndisposDuresCours;
      return true;
    case _DIndispoRessource:
      AGenre = GVP_IndisposDuresRessource;
      return true;
    case _DVoeuCours:
      AGenre = GVP_VoeuxCours;
      return true;
    case _DVoeuRessource:
      AGenre = GVP_VoeuxRessource;
      return true;
    default:
      return false;
  }
}

}  // namespace

TListeContraintes TMetaContrainteIndispo::GenererContraintes(TContexteEval& AContexte) {
  TListeContraintes L;
  L.Append(Creer<TContrainteIndispoQV>(AContexte, nullptr));
  for (TRessourceEvalueeQV* R : ContexteEvalCours(AContexte).RessourcesEvaluees())
    L.Append(Creer<TContrainteIndispoQV>(AContexte, R));
  return L;
}

void TContrainteIndispoQV::DeclarerIndispos() {
  if (FRessource)
    DeclarerIndisposRessource();
  else
    DeclarerIndisposCours();
}

void TContrainteIndispoQV::DeclarerIndisposCours() {
  TContexteEvalCours& X = ContexteEvalCours(*FContexte);
  TBaseXiQV& B = X.BaseXi();
  const TXiDisponibiliteCours& T = *B.Table<TXiDisponibiliteCours>();
  const TypeDomaine LAnnee = B.FParametresTemps->DomaineAnnee();
  for (uint32_t N : T.DisponibilitesDuCours(NumeroCoursPere(B, X.CoursEvalue()))) {
    const TypeDisponibiliteCours* D = T.ArticleDeNumero(N, mlNil);
    if (!D) continue;
    const TypeSymptome S = SymptomeDisponibilite(true, static_cast<uint8_t>(D->Genre));
    if (S == _DAucune) continue;
    const TContexteMaster& M = X.ContexteMaster();
    AjouterIndispo({M.PlaceEnCoord(D->PlaceDebut), M.PlaceEnCoord(D->PlaceFin), TypeElementDiagnostic::CreatePourCours(S, LAnnee)});
  }
}

void TContrainteIndispoQV::DeclarerIndisposRessource() {
  TContexteEvalCours& X = ContexteEvalCours(*FContexte);
  TBaseXiQV& B = X.BaseXi();
  TRessourceEvalueeQV& R = RessourceEvalueeQV(*this);
  TypeDomaine D = X.DomaineEvalue();
  if (R.EstGroupeSalles()) D = D - R.FDomaineEtenduPresenceParEcho;
  const TypeDomaine P = X.DomainePotentielRessourcesCoursEvalue();
  const bool F = !(X.DomaineEvalue() <= P) && !R.FDomainePresence.EstDisjoint(X.GetDomaineModeleRessource());
  const auto& LDisponibilites = SourcesEnAttente(B).DisponibilitesRessources;
  const TContexteMaster& M = X.ContexteMaster();
  for (int32_t I : DisponibilitesRessourceSurDomaine(B, R.FNumero, D)) {
    const TypeDisponibiliteRessourceEnAttente& L = LDisponibilites[static_cast<size_t>(I)];
    const TypeDomaine D1 = L.DomaineDisponibilite * X.DomaineEvalue();
    if (D1.EstVide()) continue;
    const TypeSymptome S = SymptomeDisponibilite(false, L.Genre);
    if (S == _DAucune) continue;
    const TypeDomaine LHorsPotentiel = F ? D1 - P : TypeDomaine();
    const TypeDomaine W = (D1 * P * R.FDomainePresence) + LHorsPotentiel;
    AjouterIndispo({M.PlaceEnCoord(L.PlaceDebut), M.PlaceEnCoord(L.PlaceFin), TypeElementDiagnostic::CreatePourRessource(S, &R, W)});
  }
}

void TContrainteIndispoQV::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur) {
  if (!FIndisposParPlace) return;
  auto* V = dynamic_cast<TValeurPlaceCours*>(&ACibleValeur);
  if (!V) return;
  const TypeCoordGrille LFin{ACoord.Jour, ACoord.Horaire + FContexte->DureeEvaluee() - 1};
  for (const auto* C = FIndisposParPlace->GetPremiereInfo(ACoord); C; C = C->FInfoSuivante) {
    const TypeIndispo& I = FIndispos[static_cast<size_t>(C->Valeur)];
    const TypeHoraire N = TypeCoordGrille::NbPlacesEmpietees(ACoord, LFin, I.CoordDebut, I.CoordFin);
    TypeGenreValPlace G;
    if (N > 0 && GenreValeurDeSymptome(I.Diag.Symptome, G)) V->AjouterValeur(N, G, I.Diag.Domaine);
  }
}

}  // namespace qv
