// The two contexts of an evaluation. The master context holds what every evaluation of one
// evaluator shares (the master grid and its place numbering) and lives as long as its last
// holder; the evaluation context holds one course's evaluation: its weeks, duration, grid
// of candidate start places and the cousins that block each place directly.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Conteneurs.h"
#include "core/base/Exceptions.h"
#include "core/base/Objet.h"
#include "model/domains/CardinalDomaine.h"
#include "placement/core/ConteneursParPlace.h"
#include "placement/core/Grille.h"

namespace qv {

// An operation that a class leaves to the descendants that need it.
QV_DECLARER_EXCEPTION(ENotImplemented, Exception);

class TRessourceEvaluee;

class TContexteMaster : public TObjet {
  QV_CLASSE(TContexteMaster, TObjet)
  // Starts with no holder: the creator takes the first reference.
  explicit TContexteMaster(const TypeGrille& AGrilleMaster) : FGrilleMaster(AGrilleMaster) {}

  // Frees the context when no holder is left.
  void AddRefMaster(int32_t ADelta);
  int32_t RefCount() const { return FRefCount; }

  const TypeGrille& GrilleMaster() const { return FGrilleMaster; }
  TypeCoordGrille PlaceEnCoord(int32_t APlace) const { return FGrilleMaster._Delineariser(APlace); }
  // The invalid coordinate gives the not-placed number (the number of places).
  int32_t CoordEnPlace(const TypeCoordGrille& ACoord) const;
  TypeGrille GrillePlaceUnique(int32_t APlace) const { return TypeGrille::CreatePlaceUnique(PlaceEnCoord(APlace)); }
  // Start places of AGrille from which a course of ADuree slots ends within the day.
  TypeGrille GrilleEvaluation(const TypeGrille& AGrille, TypeHoraire ADuree) const;

private:
  int32_t FRefCount = 0;
  TypeGrille FGrilleMaster;
};

class TArgumentsContexteEval : public TObjet {
  QV_CLASSE(TArgumentsContexteEval, TObjet)
  TArgumentsContexteEval(uint32_t ACours, TypeHoraire ADuree, const TypeDomaine& ADomaineEvalue,
                         const TypeGrille& AGrilleUser, std::string APrefixeTraces)
      : CoursEvalue(ACours), DureeEvaluee(ADuree), DomaineEvalue(ADomaineEvalue), GrilleUser(AGrilleUser),
        PrefixeTraces(std::move(APrefixeTraces)) {}

  uint32_t CoursEvalue;
  TypeHoraire DureeEvaluee;
  TypeDomaine DomaineEvalue;
  TypeGrille GrilleUser;  // empty: the whole master grid
  std::string PrefixeTraces;
};

using TypeFiltreRessource = std::function<bool(const TRessourceEvaluee*)>;

class TContexteEval : public TObjet {
  QV_CLASSE(TContexteEval, TObjet)
  // Takes a reference on the master context. Raises EArgumentException when the course
  // cannot fit in the grid; the master's reference is then given back.
  TContexteEval(TContexteMaster& AContexteMaster, const TArgumentsContexteEval& AArgs);
  ~TContexteEval() override;

  virtual void DeterminerRessourcesEvaluees() = 0;
  virtual void Rebrancher(const TArgumentsContexteEval& AArgs, const TypeFiltreRessource& AFiltreRessource);
  virtual std::vector<TypeCardinalDomaine> GetGenantsDirects(const TypeCoordGrille& ACoord) const;
  virtual TypeDomaine GetDomaineOuGenantDirect(const TypeCoordGrille& ACoord, uint32_t ANumeroCousin) const;

  void AjouterGenantDirect(const TypeCoordGrille& ACoord, uint32_t ANumeroCousin, const TypeDomaine& ADomaine);

  TContexteMaster& ContexteMaster() const { return *FContexteMaster; }
  const TypeGrille& GrilleMaster() const { return FContexteMaster->GrilleMaster(); }
  const TypeGrille& GrilleEval() const { return FGrilleEval; }
  uint32_t CoursEvalue() const { return FCoursEvalue; }
  const TypeDomaine& DomaineEvalue() const { return FDomaineEvalue; }
  TypeHoraire DureeEvaluee() const { return FDureeEvaluee; }
  bool RessourcesEvalueesSontConnues() const { return FRessourcesEvalueesSontConnues; }
  const std::string& PrefixeTraces() const { return FPrefixeTraces; }

protected:
  // Also run by the descendants' Rebrancher: the direct blockings of the former course go,
  // their container is kept when the grid is the same.
  void Initialiser(const TArgumentsContexteEval& AArgs);

  bool FRessourcesEvalueesSontConnues = false;

private:
  TContexteMaster* FContexteMaster;
  uint32_t FCoursEvalue = 0;
  TypeDomaine FDomaineEvalue;
  TypeHoraire FDureeEvaluee = 0;
  TypeGrille FGrilleEval;
  std::unique_ptr<TDomaineParIdParPlace> FGenantsDirects;
  std::string FPrefixeTraces;
};

}  // namespace qv
