#include "placement/core/ContexteEval.h"

#include <algorithm>

namespace qv {

void TContexteMaster::AddRefMaster(int32_t ADelta) {
  FRefCount += ADelta;
  if (FRefCount < 1) TObjet::Liberer(this);
}

int32_t TContexteMaster::CoordEnPlace(const TypeCoordGrille& ACoord) const {
  if (ACoord.EstInvalide()) return FGrilleMaster.NbCases();
  int32_t LPlace;
  if (!FGrilleMaster._Lineariser(ACoord, LPlace)) throw EArgumentException("Coordonnée inexistante dans la grille");
  return LPlace;
}

TypeGrille TContexteMaster::GrilleEvaluation(const TypeGrille& AGrille, TypeHoraire ADuree) const {
  const int64_t LDernier = std::min<int64_t>(int64_t{FGrilleMaster.FCoordFin.Horaire} - ADuree + 1, AGrille.FCoordFin.Horaire);
  if (LDernier - AGrille.FCoordDebut.Horaire + 1 < 0)
    throw EArgumentException("Evaluation pour cette durée impossible, grille trop courte");
  return TypeGrille::Create(AGrille.FCoordDebut, {AGrille.FCoordFin.Jour, static_cast<TypeHoraire>(LDernier)});
}

TContexteEval::TContexteEval(TContexteMaster& AContexteMaster, const TArgumentsContexteEval& AArgs)
    : FContexteMaster(&AContexteMaster) {
  FContexteMaster->AddRefMaster(1);
  try {
    Initialiser(AArgs);
  } catch (...) {
    // No destructor runs for a half-built object: the reference goes here.
    FContexteMaster->AddRefMaster(-1);
    throw;
  }
}

TContexteEval::~TContexteEval() {
  FCoursEvalue = 0;
  FGenantsDirects.reset();
  FContexteMaster->AddRefMaster(-1);
  FContexteMaster = nullptr;
}

void TContexteEval::Initialiser(const TArgumentsContexteEval& AArgs) {
  FDomaineEvalue = AArgs.DomaineEvalue;
  FCoursEvalue = AArgs.CoursEvalue;
  FDureeEvaluee = AArgs.DureeEvaluee;
  const TypeGrille G = AArgs.GrilleUser.EstVide() ? GrilleMaster() : AArgs.GrilleUser;
  FGrilleEval = FContexteMaster->GrilleEvaluation(G, FDureeEvaluee);
  if (FGenantsDirects && FGenantsDirects->Grille().MemesCoins(G))
    FGenantsDirects->Clear();
  else
    FGenantsDirects = std::make_unique<TDomaineParIdParPlace>(G);
  FRessourcesEvalueesSontConnues = false;
  FPrefixeTraces = AArgs.PrefixeTraces;
}

void TContexteEval::Rebrancher(const TArgumentsContexteEval&, const TypeFiltreRessource&) {
  throw ENotImplemented("Pour exploiter cette fonctionnalité il faut l'implémenter.");
}

std::vector<TypeCardinalDomaine> TContexteEval::GetGenantsDirects(const TypeCoordGrille& ACoord) const {
  return FGenantsDirects->GetNumerosEtDomaines(ACoord);
}

TypeDomaine TContexteEval::GetDomaineOuGenantDirect(const TypeCoordGrille& ACoord, uint32_t ANumeroCousin) const {
  return FGenantsDirects->GetDomaine(ACoord, ANumeroCousin);
}

void TContexteEval::AjouterGenantDirect(const TypeCoordGrille& ACoord, uint32_t ANumeroCousin, const TypeDomaine& ADomaine) {
  FGenantsDirects->AjouterDomaine(ACoord, ANumeroCousin, ADomaine);
}

}  // namespace qv
