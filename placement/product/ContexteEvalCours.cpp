#include "placement/product/ContexteEvalCours.h"

#include <algorithm>

#include "base/planning/BaseXiQV.h"
#include "base/tables/TableQV_RelationCours.h"
#include "base/tables/TableQV_Ressource.h"
#include "core/serialisation/Tableau.h"

namespace qv {

const TypePonderationsCalculateur KPonderationsCalculateurParDefaut = {10, 30, -10, -10, 50, 0, 15, 50, -10};

namespace {

TypeGrille GrilleMasterDeBase(const TBaseXiQV& ABaseXi) {
  TParametresTemps& T = *ABaseXi.FParametresTemps;
  const int32_t LPlacesParJour = T.GetPlacesParJour();
  if (LPlacesParJour <= 0) return TypeGrille::CreateVide();
  return TypeGrille::CreateMaster(T.NombrePlacesSemaine() / LPlacesParJour, LPlacesParJour);
}

}  // namespace

void TPlacementsTemporaires::Deposer(const std::vector<uint32_t>& AListeCours, const TypeDomaine& ADomaine) {
  for (uint32_t C : AListeCours) {
    std::map<int32_t, TypeDomaine>& L = FPlacementsParCours[C];
    for (auto& [P, D] : L) D = D - ADomaine;
    L[-1] = L[-1] + ADomaine;
  }
}

std::vector<TypeNumeroEtDomaineCycle> TPlacementsTemporaires::GetPlacementsExplicites(uint32_t ACours, const TypeDomaine&,
                                                                                     TypeDomaine& ADomaineNonPlace,
                                                                                     TypeDomaine& ADomaineTmp) const {
  ADomaineNonPlace.Vider();
  ADomaineTmp.Vider();
  const auto I = FPlacementsParCours.find(ACours);
  if (I == FPlacementsParCours.end()) return {};
  for (const auto& [P, D] : I->second) {
    ADomaineTmp = ADomaineTmp + D;
    if (P == -1) ADomaineNonPlace = ADomaineNonPlace + D;
  }
  return {};
}

TContexteMasterQV::TContexteMasterQV(TBaseXiQV& ABaseXi, const TypePonderationsCalculateur& APonderationsCalculateur)
    : TContexteMaster(GrilleMasterDeBase(ABaseXi)), PonderationsCalculateur(APonderationsCalculateur),
      FLiens(LiensPlacement(ABaseXi)), FBaseXi(&ABaseXi) {}

TContexteMasterQV::~TContexteMasterQV() { SetPlacementsTmp(nullptr); }

void TContexteMasterQV::SetPlacementsTmp(TPlacementsTemporaires* AVal) {
  if (FControlerPlacementsTmp && FPlacementsTmp != AVal) TObjet::Liberer(FPlacementsTmp);
  FPlacementsTmp = AVal;
  FControlerPlacementsTmp = false;
}

void TContexteMasterQV::Deposer(const std::vector<uint32_t>& AListeCours, const TypeDomaine& ADomaine) {
  if (AListeCours.empty() || ADomaine.EstVide()) return;
  if (!FPlacementsTmp) {
    FPlacementsTmp = Creer<TPlacementsTemporaires>();
    FControlerPlacementsTmp = true;
  }
  FPlacementsTmp->Deposer(AListeCours, ADomaine);
}

std::vector<TypeNumeroEtDomaineCycle> TContexteMasterQV::GetPlacements(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                       TypeDomaine& ADomaineNonPlace) const {
  TypeDomaine U, T;
  std::vector<TypeNumeroEtDomaineCycle> R;
  if (FPlacementsTmp) R = FPlacementsTmp->GetPlacementsExplicites(ACours, ADomaine, U, T);
  ADomaineNonPlace.Vider();
  const TypeCours* C = FBaseXi->Table<TXiCours>()->ArticleDeNumero(ACours, mlNil);
  if (!C) return R;
  if (TXiCours::EtatEstPlace(C->Etat)) {
    ADomaineNonPlace = U * ADomaine;
    const TypeDomaine LPlace = (C->DomaineCours - T) * ADomaine;
    if (!LPlace.EstVide()) R.push_back({static_cast<uint32_t>(C->Place), LPlace, 0});
  } else {
    ADomaineNonPlace = C->DomainePotentiel * ADomaine;
  }
  return R;
}

bool TContexteMasterQV::RessourcesDirectementLiees(uint32_t ARess1, uint32_t ARess2) const {
  if (ARess1 == ARess2) return true;
  if (ClasseDeRessource(*FBaseXi, ARess1) == ARess2 || ClasseDeRessource(*FBaseXi, ARess2) == ARess1) return true;
  return FLiens->LienManuel(ARess1, ARess2);
}

TypeDomaine TContexteMasterQV::DomaineLien(uint32_t ARess1, TypeJour AJour1, uint32_t ARess2, TypeJour AJour2,
                                           const TypeDomaine& ADomaine,
                                           const std::vector<TypeIntervalDateTime>& AIntervallesLien) const {
  if (RessourcesDirectementLiees(ARess1, ARess2)) return ADomaine;
  const TJoursOuvres& J = FBaseXi->FParametresTemps->JoursOuvres();
  return ADomaine * qv::DomaineLienJours(*FBaseXi, AIntervallesLien, J.IJourDansLaGrilleEnIJourQV(AJour1),
                                         J.IJourDansLaGrilleEnIJourQV(AJour2));
}

bool TContexteMasterQV::SontLiees(uint32_t ARess1, TypeJour AJour1, int32_t ASemaine1, uint32_t ARess2, TypeJour AJour2,
                                  int32_t ASemaine2) const {
  if (RessourcesDirectementLiees(ARess1, ARess2)) return true;
  const TXiRessource& R = *FBaseXi->Table<TXiRessource>();
  if (R.GenreRessource(ARess1) == Option || R.GenreRessource(ARess2) == Option) return false;
  return FLiens->ElevesEnCommunAuxDates(ARess1, AJour1, ASemaine1, ARess2, AJour2, ASemaine2);
}

TContexteEvalCours::TContexteEvalCours(TContexteMasterQV& AContexteMaster, const TArgsEvalCoursQV& AArgs,
                                       bool AEvaluerValeursPlaces)
    : TContexteEval(AContexteMaster, AArgs), FBaseXi(&AContexteMaster.BaseXi()), FEvaluerValeursPlaces(AEvaluerValeursPlaces) {
  LireCours(AArgs);
  CalculerOrdonnancement();
}

TContexteEvalCours::~TContexteEvalCours() {
  // The objects live in the allocators; only the references to them go.
  FRessourcesEvaluees.clear();
  FMappingRessources.clear();
  FCacheRessource = nullptr;
}

void TContexteEvalCours::LireCours(const TArgumentsContexteEval& AArgs) {
  const TypeCours* C = FBaseXi->Table<TXiCours>()->ArticleDeNumero(CoursEvalue(), mlNil);
  FContenuCoursEvalue = C ? *C : TypeCours{};
  FDomainePotentielRessourcesCoursEvalue = DomainePotentielRessources(*FBaseXi, CoursEvalue());
  uint32_t LMatiere = 0;
  if (MatiereRattachee(*FBaseXi, CoursEvalue(), LMatiere)) FContenuCoursEvalue.NumeroMatiere = LMatiere;
  if (const auto* A = dynamic_cast<const TArgsEvalCoursQV*>(&AArgs)) {
    FDomaineModeleRessource = A->DomaineModeleRessources;
    FDomaineSelfGenantFixe = A->DomaineSelfGenantFixe;
  }
}

void TContexteEvalCours::CalculerOrdonnancement() {
  FOrdonnancement = {};
  const uint32_t LPere = NumeroCoursPere(*FBaseXi, CoursEvalue());
  const TXiCours& T = *FBaseXi->Table<TXiCours>();
  auto Potentiel = [&](uint32_t N) { return T.ChampDe(N, &TypeCours::DomainePotentiel); };
  for (const auto& [Avant, Apres] : SourcesEnAttente(*FBaseXi).Successions) {
    if (Apres == LPere) {
      const TypeDomaine D = Potentiel(Avant);
      FOrdonnancement.MaxSemaineBloqueurAvant = std::max(FOrdonnancement.MaxSemaineBloqueurAvant, D.EstVide() ? 1 : D.DernierCycle());
    }
    if (Avant == LPere) {
      const TypeDomaine D = Potentiel(Apres);
      FOrdonnancement.MinSemaineBloqueurApres = std::min(FOrdonnancement.MinSemaineBloqueurApres, D.EstVide() ? 62 : D.PremierCycle());
    }
  }
}

TRessourceQV* TContexteEvalCours::GetRessourceQV(uint32_t ANumeroRessource) {
  if (FCacheRessource && FCacheRessource->FNumero == ANumeroRessource) return FCacheRessource;
  if (const auto I = FMappingRessources.find(ANumeroRessource); I != FMappingRessources.end()) return FCacheRessource = I->second;
  const TypeRessource* R = FBaseXi->Table<TXiRessource>()->ArticleDeNumero(ANumeroRessource, mlNil);
  if (!R) return nullptr;
  TRessourceQV* L = FAllocateurRessources.AllouerObjet();
  L->Initialiser(ANumeroRessource, *R);
  FMappingRessources.emplace(ANumeroRessource, L);
  return FCacheRessource = L;
}

TypeDomaine TContexteEvalCours::GetDomaineRessource(const TypeDomaine& ADomaine) const {
  TypeDomaine R = ADomaine * FDomainePotentielRessourcesCoursEvalue * DomaineEvalue();
  if (!ADomaine.EstDisjoint(FDomaineModeleRessource)) R = R + (DomaineEvalue() - FDomainePotentielRessourcesCoursEvalue);
  return R;
}

TRessourceEvalueeQV* TContexteEvalCours::CreerRessourceEvaluee(const TRessourceQV& ARessource, std::vector<uint32_t> ARelations,
                                                               const TypeDomaine& ADomainePresence,
                                                               const TypeDomaine& ADomaineEtenduParEcho) {
  TRessourceEvalueeQV* R = FAllocateurRessourcesEvaluees.AllouerObjet();
  R->Initialiser(ARessource, std::move(ARelations), ADomainePresence, ADomaineEtenduParEcho);
  return R;
}

void TContexteEvalCours::DeterminerRessourcesEvaluees() {
  if (FRessourcesEvalueesSontConnues) return;
  struct LTypeInfoGroupe {
    std::vector<uint32_t> Relations;
    TypeDomaine DomaineGroupe, DomaineEtenduGroupe, DomaineEtenduGroupeParEcho;
    std::vector<TRessourceEvalueeQV*> SallesReport;
  };
  // In order of first sight: the enumeration order of the room-group entries.
  std::vector<std::pair<uint32_t, LTypeInfoGroupe>> LGroupes;
  auto Info = [&](uint32_t ANumero) -> LTypeInfoGroupe& {
    for (auto& [K, I] : LGroupes)
      if (K == ANumero) return I;
    return LGroupes.emplace_back(ANumero, LTypeInfoGroupe{}).second;
  };
  const TXiRelationCours& LRelations = *FBaseXi->Table<TXiRelationCours>();
  const std::vector<uint32_t> LListe = LRelations.RelationsDuCours(CoursEvalue());
  FRessourcesEvaluees.clear();
  FRessourcesEvaluees.reserve(LListe.size());
  for (uint32_t N : LListe) {
    const TypeRelationCours* L = LRelations.ArticleDeNumero(N, mlNil);
    if (!L || GroupeAvecMembres(*FBaseXi, L->NumeroRessource)) continue;
    // A relation to a resource the table does not hold gives no evaluated resource, and no
    // empty slot that the constraints would read.
    TRessourceQV* R = GetRessourceQV(L->NumeroRessource);
    if (!R) continue;
    const TypeDomaine D = GetDomaineRessource(L->DomaineRelation);
    if (R->EstGroupeSalles()) {
      LTypeInfoGroupe& I = Info(R->FNumero);
      I.Relations.push_back(N);
      I.DomaineGroupe = I.DomaineGroupe + L->DomaineRelation;
      I.DomaineEtenduGroupe = I.DomaineEtenduGroupe + D;
      continue;
    }
    TRessourceEvalueeQV* E = CreerRessourceEvaluee(*R, {N}, L->DomaineRelation, {});
    FRessourcesEvaluees.push_back(E);
    if (R->FContenu.Genre != Salle) continue;
    if (const uint32_t A = SalleAssociee(*FBaseXi, R->FNumero); A != 0 && GetRessourceQV(A)) {
      LTypeInfoGroupe& I = Info(A);
      I.Relations.push_back(N);
      I.DomaineEtenduGroupeParEcho = I.DomaineEtenduGroupeParEcho + D;
      I.SallesReport.push_back(E);
    }
  }
  for (auto& [K, I] : LGroupes) {
    const TypeDomaine E = I.DomaineEtenduGroupeParEcho * FDomainePotentielRessourcesCoursEvalue;
    TRessourceEvalueeQV* G = CreerRessourceEvaluee(*GetRessourceQV(K), I.Relations, I.DomaineGroupe + E,
                                                   I.DomaineEtenduGroupeParEcho - I.DomaineEtenduGroupe);
    G->DeclarerSalleReportGroupe(G);
    for (TRessourceEvalueeQV* S : I.SallesReport) G->DeclarerSalleReportGroupe(S);
    FRessourcesEvaluees.push_back(G);
  }
  FRessourcesEvalueesSontConnues = true;
}

void TContexteEvalCours::Rebrancher(const TArgumentsContexteEval& AArgs, const TypeFiltreRessource& AFiltreRessource) {
  FEstRebranche = true;
  const uint32_t LAncienCours = CoursEvalue();
  Initialiser(AArgs);
  LireCours(AArgs);
  CalculerOrdonnancement();
  std::vector<TRessourceEvalueeQV*> LAnciennes = std::move(FRessourcesEvaluees);
  FRessourcesEvaluees.clear();
  DeterminerRessourcesEvaluees();
  for (TRessourceEvalueeQV* A : LAnciennes) {
    if (!AFiltreRessource || AFiltreRessource(A))
      for (TRessourceEvalueeQV* N : FRessourcesEvaluees)
        if (A->TransfererCousinagesSiJumelles(*FBaseXi, LAncienCours, CoursEvalue(), *N)) break;
    A->FreeAvecCousinages(FAllocateurRessourcesEvaluees, FAllocateurCousinages);
  }
}

TCousinageQV* TContexteEvalCours::CreerCousinage(TRessourceEvalueeQV& ARessourceEvaluee, TRessourceQV* ARessourceCousine,
                                                 uint32_t ANumeroRelation, uint32_t ANumeroCours,
                                                 const TypeDomaine& ADomaineCousinage,
                                                 const std::vector<TypeIntervalDateTime>& AIntervallesLien,
                                                 const TypeCours& AContenuCours, TypeDependanceCousinage ADependance) {
  if (ADomaineCousinage.EstVide()) return nullptr;
  const TContexteMasterQV& M = ContexteMasterQV();
  const TypeCoordGrille LCoord =
      TXiCours::EtatEstPlace(AContenuCours.Etat) ? M.PlaceEnCoord(AContenuCours.Place) : TypeCoordGrille::CreateInvalide();
  const TypeGenreRessource G = ARessourceEvaluee.FContenu.Genre;
  std::vector<TypeDomaine> LParJour;
  TypeDomaine LMemeJour = ADomaineCousinage;
  if ((G == TypeGenreRessource::Classe || G == TD || G == Option) && (ADependance == cFixe || ADependance == cHorsDomaine) &&
      !LCoord.EstInvalide()) {
    const uint32_t LCousine = ARessourceCousine ? ARessourceCousine->FNumero : 0;
    LParJour.resize(static_cast<size_t>(std::min(GrilleMaster().FNbJours, KNbJoursMaxGrille)));
    for (TypeJour J = 0; J < static_cast<TypeJour>(LParJour.size()); ++J)
      LParJour[J] = J == LCoord.Jour && LCousine == ARessourceEvaluee.FNumero
                        ? ADomaineCousinage
                        : M.DomaineLien(ARessourceEvaluee.FNumero, J, LCousine, LCoord.Jour, ADomaineCousinage, AIntervallesLien);
    LMemeJour = LCoord.Jour < static_cast<TypeJour>(LParJour.size()) ? LParJour[LCoord.Jour] : TypeDomaine();
  }
  TCousinageQV* C = FAllocateurCousinages.AllouerObjet();
  C->Initialiser(*FBaseXi, &ARessourceEvaluee, ARessourceCousine, ANumeroRelation, ANumeroCours, LCoord, ADomaineCousinage,
                 LMemeJour, LParJour.empty() ? nullptr : &LParJour, AContenuCours);
  if (ARessourceEvaluee.DeclarerCousinage(C, ADependance)) return C;
  FAllocateurCousinages.DetruireObjet(C);
  return nullptr;
}

TRessourceEvalueeQV& RessourceEvalueeQV(const TContrainteRessource& AContrainte) {
  auto* R = dynamic_cast<TRessourceEvalueeQV*>(AContrainte.Ressource());
  if (!R) throw EInvalidCast("Transtypage de classe incorrect");
  return *R;
}

TContexteEvalCours& ContexteEvalCours(TContexteEval& AContexte) {
  auto* C = dynamic_cast<TContexteEvalCours*>(&AContexte);
  if (!C) throw EInvalidCast("Transtypage de classe incorrect");
  return *C;
}

}  // namespace qv
