// A course is evaluated through its resources. Each evaluated resource files the cousins
// seen through it (the other courses on the same or a related resource, on weeks that meet
// the evaluated ones) by dependency kind, for the constraints that read those kinds.
// Cousinages, evaluated and cousin resources live in the block allocators of their
// evaluation context: they are given back through those allocators, never to the heap.
#pragma once

#include <cstdint>

#include "core/base/Ensemble.h"
#include "core/base/Enumeration.h"
#include "core/base/Liste.h"
#include "core/base/Objet.h"
#include "model/domains/Domaine.h"
#include "placement/core/ConteneursParPlace.h"
#include "placement/core/Grille.h"

namespace qv {

// Common base of constraints, cousin resources and evaluated resources.
class TAvecNomDbg : public TObjet {
  QV_CLASSE(TAvecNomDbg, TObjet)
};

// A resource through which a cousin is related.
class TRessourceCousine : public TAvecNomDbg {
  QV_CLASSE(TRessourceCousine, TAvecNomDbg)
};

QV_ENUMERATION(TypeCategorieCousinage, cParSuperposition, cParOccurrences);

QV_ENUMERATION(TypeDependanceCousinage, cFixe, cSynchrone, cSynchroneSelf, cHorsDomaine, cHorsDomaineSelf, cFixeDomaineLie,
               cSynchroneDomaineLie, cNonPlace, cFixeStructureClasse, cSynchroneStructureClasse,
               cSynchroneSelfStructureClasse);
inline constexpr int KNbDependancesCousinage = cSynchroneSelfStructureClasse + 1;
using TypeDependancesCousinages = TEnsemble<TypeDependanceCousinage, cSynchroneSelfStructureClasse>;
static_assert(sizeof(TypeDependancesCousinages) == 2);

// Cousins that move with the evaluated course.
inline constexpr TypeDependancesCousinages KDependancesSynchrones{
    cSynchrone, cSynchroneSelf, cSynchroneDomaineLie, cSynchroneStructureClasse, cSynchroneSelfStructureClasse};
inline constexpr TypeDependancesCousinages KDependancesHorsDomaine{cHorsDomaine, cHorsDomaineSelf};

class TRessourceEvaluee;

// The days of a week: the most a master grid can have.
inline constexpr int KNbJoursMaxGrille = 7;

// One cousin course as seen from one evaluated resource.
class TCousinage : public TObjet {
  QV_CLASSE(TCousinage, TObjet)
  TRessourceEvaluee* FRessourceEvaluee = nullptr;
  TRessourceCousine* FRessourceCousine = nullptr;  // may be none
  TypeHoraire FDureeCousin = 0;
  TypeCoordGrille FCoordCousin;  // invalid when the cousin is not placed
  uint32_t FNumeroCousin = 0;    // 0 for a relation without course
  TypeDomaine FDomaineCousinageTousJours;
  TypeDomaine FDomaineCousinageMemeJour;
  // Optional: for a course placed on day j, the weeks on which the cousin counts.
  bool FAvecDomaineParJour = false;
  TypeDomaine FDomaineCousinageParJour[KNbJoursMaxGrille] = {};

  TypeDomaine GetDomaineCousinage(TypeJour AJour) const;
  void SetDomaineCousinageParJour(TypeJour AJour, const TypeDomaine& ADomaine);
};

class TRessourceEvaluee : public TAvecNomDbg {
  QV_CLASSE(TRessourceEvaluee, TAvecNomDbg)
  using TListeCousinages = TypeListe<TCousinage*>;

  virtual TypeCategorieCousinage GetCategorie() const = 0;
  // Whether a cousin resource stands for this evaluated resource.
  virtual bool CouvertePar(const TRessourceCousine* ACousine) const = 0;

  void AjouterDependancesCousinages(const TypeDependancesCousinages& ADependances) {
    FDependencesCousinage = FDependencesCousinage + ADependances;
  }
  // Files the cousinage under its kind; false (nothing kept, the caller gives it back)
  // when no constraint reads that kind or the cousinage counts on no day.
  bool DeclarerCousinage(TCousinage* ACousinage, TypeDependanceCousinage ADependance);
  // In order of declaration; the list shares its storage until either side changes.
  TListeCousinages GetCousinages(TypeDependanceCousinage ADependance) const;
  void ClearCousinages();
  bool DejaAvecCousinages() const;
  // Hands every list over to AVers (whose lists are replaced) and leaves this one's empty;
  // the moved cousinages name AVers as their evaluated resource.
  void TransfererCousinagesVers(TRessourceEvaluee& AVers);
  const TypeDependancesCousinages& DependencesCousinage() const { return FDependencesCousinage; }

private:
  TListeCousinages FCousinages[KNbDependancesCousinage];
  TypeDependancesCousinages FDependencesCousinage;
};

// Per place, the cousinages that block it and on which weeks.
class TCousinagesParPlace : public TPlusieursParPlace<TCousinage*> {
public:
  using TPlusieursParPlace<TCousinage*>::TPlusieursParPlace;
};

}  // namespace qv
