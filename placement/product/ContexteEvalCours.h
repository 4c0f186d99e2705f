// The two contexts of a course evaluation over a planning base. The master context fixes the
// master grid from the base's time parameters, carries the weights of the place values,
// decides whether two resources are linked and may hold temporary removals of courses on
// some weeks. The course context reads the course, gathers its evaluated resources (the
// rooms of a room group into the group, with the rooms that report onto it), builds the
// cousinages the evaluator asks for and bounds the weeks by the course successions.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/tables/TableQV_Cours.h"
#include "core/base/vocabulary/Cours.h"
#include "core/base/vocabulary/TypesParcours.h"
#include "core/serialisation/AllocateurParBloc.h"
#include "model/domains/IntervalDateTime.h"
#include "placement/core/Contrainte.h"
#include "placement/core/ContexteEval.h"
#include "placement/product/RessourceQV.h"
#include "placement/product/SourcesEnAttente.h"

namespace qv {

class TBaseXiQV;

// Esthetique 10, Regroupement 30, TrouProf −10, TrouClasse −10, JourneeLibre 50,
// DemiHeureStupide 0, VoeuRessource 15, VoeuCours 50, RegroupementMatiere −10.
extern const TypePonderationsCalculateur KPonderationsCalculateurParDefaut;

// Weeks of courses counted as not placed for the evaluations of one master context.
class TPlacementsTemporaires : public TObjet {
  QV_CLASSE(TPlacementsTemporaires, TObjet)
  // Each course's weeks leave every place it holds in the store and go under −1.
  void Deposer(const std::vector<uint32_t>& AListeCours, const TypeDomaine& ADomaine);
  // ADomaineTmp: every week recorded for the course; ADomaineNonPlace: those under −1. The
  // store records no other place, so the explicit placements are always none.
  std::vector<TypeNumeroEtDomaineCycle> GetPlacementsExplicites(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                TypeDomaine& ADomaineNonPlace, TypeDomaine& ADomaineTmp) const;

private:
  std::map<uint32_t, std::map<int32_t, TypeDomaine>> FPlacementsParCours;
};

class TContexteMasterQV : public TContexteMaster {
  QV_CLASSE(TContexteMasterQV, TContexteMaster)
  explicit TContexteMasterQV(TBaseXiQV& ABaseXi, const TypePonderationsCalculateur& APonderationsCalculateur =
                                                      KPonderationsCalculateurParDefaut);
  ~TContexteMasterQV() override;

  // An owned store is freed; AVal stays its caller's.
  void SetPlacementsTmp(TPlacementsTemporaires* AVal);
  // Nothing for no course or no week; the store is made on first use and owned.
  void Deposer(const std::vector<uint32_t>& AListeCours, const TypeDomaine& ADomaine);
  // The placements of a course as this evaluation sees them, within ADomaine; ADomaineNonPlace
  // gets the weeks on which it counts as not placed.
  std::vector<TypeNumeroEtDomaineCycle> GetPlacements(uint32_t ACours, const TypeDomaine& ADomaine,
                                                      TypeDomaine& ADomaineNonPlace) const;
  // The same resource, a class and its TD group or option, or a manual link.
  bool RessourcesDirectementLiees(uint32_t ARess1, uint32_t ARess2) const;
  // Days are grid days (from 0).
  TypeDomaine DomaineLien(uint32_t ARess1, TypeJour AJour1, uint32_t ARess2, TypeJour AJour2, const TypeDomaine& ADomaine,
                          const std::vector<TypeIntervalDateTime>& AIntervallesLien) const;
  bool SontLiees(uint32_t ARess1, TypeJour AJour1, int32_t ASemaine1, uint32_t ARess2, TypeJour AJour2,
                 int32_t ASemaine2) const;

  TBaseXiQV& BaseXi() const { return *FBaseXi; }
  ILiensPlacement& Liens() const { return *FLiens; }
  const TPlacementsTemporaires* PlacementsTmp() const { return FPlacementsTmp; }

  TypePonderationsCalculateur PonderationsCalculateur;

private:
  TPlacementsTemporaires* FPlacementsTmp = nullptr;
  bool FControlerPlacementsTmp = false;
  TRef<ILiensPlacement> FLiens;
  TBaseXiQV* FBaseXi;
};

class TArgsEvalCoursQV : public TArgumentsContexteEval {
  QV_CLASSE(TArgsEvalCoursQV, TArgumentsContexteEval)
  TArgsEvalCoursQV(uint32_t ACoursEval, TypeHoraire ADureeEval, const TypeDomaine& ADomaineEval,
                   const TypeDomaine& ADomaineModeleRessources, const TypeDomaine& ADomaineSelfGenantFixe,
                   const TypeGrille& AGrilleUser)
      : TArgumentsContexteEval(ACoursEval, ADureeEval, ADomaineEval, AGrilleUser, ""),
        DomaineModeleRessources(ADomaineModeleRessources), DomaineSelfGenantFixe(ADomaineSelfGenantFixe) {}

  TypeDomaine DomaineModeleRessources;
  TypeDomaine DomaineSelfGenantFixe;
};

// Succession bounds of the weeks of the course.
struct TypeOrdonnancementCours {
  int32_t MaxSemaineBloqueurAvant = 1;
  int32_t MinSemaineBloqueurApres = 62;
};

class TContexteEvalCours : public TContexteEval {
  QV_CLASSE(TContexteEvalCours, TContexteEval)
  TContexteEvalCours(TContexteMasterQV& AContexteMaster, const TArgsEvalCoursQV& AArgs, bool AEvaluerValeursPlaces);
  ~TContexteEvalCours() override;

  void DeterminerRessourcesEvaluees() override;
  void Rebrancher(const TArgumentsContexteEval& AArgs, const TypeFiltreRessource& AFiltreRessource) override;

  // None for a number the resource table does not hold.
  TRessourceQV* GetRessourceQV(uint32_t ANumeroRessource);
  TypeDomaine GetDomaineRessource(const TypeDomaine& ADomaine) const;
  TypeDomaine GetDomaineModeleRessource() const {
    return FDomaineModeleRessource.EstVide() ? DomaineEvalue() : FDomaineModeleRessource;
  }
  bool UtiliseDomaineModeleRessource() const { return !FDomaineModeleRessource.EstVide(); }
  const std::vector<TRessourceEvalueeQV*>& RessourcesEvaluees() const { return FRessourcesEvaluees; }
  TRessourceEvalueeQV* CreerRessourceEvaluee(const TRessourceQV& ARessource, std::vector<uint32_t> ARelations,
                                             const TypeDomaine& ADomainePresence, const TypeDomaine& ADomaineEtenduParEcho);
  // None when the domain is empty or the evaluated resource refuses the kind.
  TCousinageQV* CreerCousinage(TRessourceEvalueeQV& ARessourceEvaluee, TRessourceQV* ARessourceCousine,
                               uint32_t ANumeroRelation, uint32_t ANumeroCours, const TypeDomaine& ADomaineCousinage,
                               const std::vector<TypeIntervalDateTime>& AIntervallesLien, const TypeCours& AContenuCours,
                               TypeDependanceCousinage ADependance);

  TContexteMasterQV& ContexteMasterQV() const { return static_cast<TContexteMasterQV&>(ContexteMaster()); }
  TBaseXiQV& BaseXi() const { return *FBaseXi; }
  const TypeCours& ContenuCoursEvalue() const { return FContenuCoursEvalue; }
  const TypeDomaine& DomainePotentielRessourcesCoursEvalue() const { return FDomainePotentielRessourcesCoursEvalue; }
  const TypeDomaine& DomaineSelfGenantFixe() const { return FDomaineSelfGenantFixe; }
  const TypeOrdonnancementCours& Ordonnancement() const { return FOrdonnancement; }
  bool EstRebranche() const { return FEstRebranche; }
  bool EvaluerValeursPlaces() const { return FEvaluerValeursPlaces; }

private:
  void LireCours(const TArgumentsContexteEval& AArgs);
  void CalculerOrdonnancement();

  TypeDomaine FDomaineModeleRessource;
  TypeDomaine FDomaineSelfGenantFixe;
  TBaseXiQV* FBaseXi;
  TypeCours FContenuCoursEvalue;
  TypeDomaine FDomainePotentielRessourcesCoursEvalue;
  TAllocateurRawObjects<TRessourceQV> FAllocateurRessources{50, true};
  TAllocateurRawObjects<TCousinageQV> FAllocateurCousinages{50, true};
  TAllocateurRawObjects<TRessourceEvalueeQV> FAllocateurRessourcesEvaluees{50, true};
  std::unordered_map<uint32_t, TRessourceQV*> FMappingRessources;
  TRessourceQV* FCacheRessource = nullptr;
  TypeOrdonnancementCours FOrdonnancement;
  std::vector<TRessourceEvalueeQV*> FRessourcesEvaluees;
  bool FEstRebranche = false;
  bool FEvaluerValeursPlaces = false;
};

// The evaluated resource of a cousins constraint with its product type; raises
// EInvalidCast when it is not one.
TRessourceEvalueeQV& RessourceEvalueeQV(const TContrainteRessource& AContrainte);
// The context of a product constraint; raises EInvalidCast for any other context.
TContexteEvalCours& ContexteEvalCours(TContexteEval& AContexte);

}  // namespace qv
