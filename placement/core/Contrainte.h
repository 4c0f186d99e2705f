// The framework of placement rules. A meta-class (one per kind of rule) makes the
// constraints of a context; each constraint prepares itself once from the cousins of its
// resource (Appliquer), then answers place by place with diagnostic elements and a share
// of the place value. Cousins constraints read the cousinages of the kinds they handle and
// record, per place, the cousins that block it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/base/Ensemble.h"
#include "core/base/Enumeration.h"
#include "core/base/Liste.h"
#include "model/domains/CardinalDomaine.h"
#include "placement/core/ContexteEval.h"
#include "placement/core/DiagnosticPlace.h"
#include "placement/core/RessourceEvaluee.h"

namespace qv {

class TEvaluateurDomaine;

class TContrainte : public TAvecNomDbg {
  QV_CLASSE(TContrainte, TAvecNomDbg)
  explicit TContrainte(TContexteEval& AContexte) : FContexte(&AContexte) {}
  ~TContrainte() override { FContexte = nullptr; }

  // True keeps the constraint in the evaluation; false: it can never hinder.
  virtual bool Appliquer() = 0;
  // Called for places of the evaluation grid only, while the diagnostic is not complete.
  virtual void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) = 0;
  virtual void CalculerValeur(const TypeCoordGrille&, TValeurPlace&) {}
  // A returned evaluator belongs to the evaluation.
  virtual TEvaluateurDomaine* GetEvaluateurDomaine() { return nullptr; }

  TContexteEval& Contexte() const { return *FContexte; }

protected:
  TContexteEval* FContexte;  // not owned
};

// Constraints made for a context, in the order made; the caller owns them.
using TListeContraintes = TypeListe<TContrainte*>;

// The class functions of a kind of rule.
class TMetaContrainte {
public:
  virtual ~TMetaContrainte() = default;
  virtual std::string Nom() const = 0;
  virtual TListeContraintes GenererContraintes(TContexteEval& AContexte) const = 0;
};
using TMetaContrainteClass = const TMetaContrainte*;

template <class T>
struct TMetaContrainteDe final : TMetaContrainte {
  std::string Nom() const override { return T::ClasseStatique().Nom(); }
  TListeContraintes GenererContraintes(TContexteEval& AContexte) const override { return T::GenererContraintes(AContexte); }
};

// The meta-class of T, whose static GenererContraintes makes its constraints.
template <class T>
TMetaContrainteClass MetaContrainte() {
  static const TMetaContrainteDe<T> LMeta;
  return &LMeta;
}

class TContrainteRessource : public TContrainte {
  QV_CLASSE(TContrainteRessource, TContrainte)
  // ARessource: none for a constraint on the course itself.
  TContrainteRessource(TContexteEval& AContexte, TRessourceEvaluee* ARessource)
      : TContrainte(AContexte), FRessource(ARessource) {}

  TRessourceEvaluee* Ressource() const { return FRessource; }

protected:
  TRessourceEvaluee* FRessource;
};

QV_ENUMERATION(TypeOptionContrainteCousins, cContrainteAvecSurdiagnostic, cContrainteNonViolableSiAucunCousin);
using TypeOptionsContrainteCousins = TEnsemble<TypeOptionContrainteCousins, cContrainteNonViolableSiAucunCousin>;

class TContrainteCousins : public TContrainteRessource {
  QV_CLASSE(TContrainteCousins, TContrainteRessource)
  // ARessource is required. Make it through Creer: the options and the kinds handled are
  // read from the descendant once it exists.
  TContrainteCousins(TContexteEval& AContexte, TRessourceEvaluee& ARessource, bool AContrainteMemeJour)
      : TContrainteRessource(AContexte, &ARessource), FContrainteMemeJour(AContrainteMemeJour) {}
  void AfterConstruction() override;

  bool Appliquer() override;

  virtual bool EstContrainteDePic() const { return false; }
  virtual bool Finaliser() { return true; }
  virtual bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) const;
  virtual void ContribuerCousinageFixe(TCousinage& ACousinage) = 0;
  virtual void ContribuerCousinageSynchrone(TCousinage&) {}
  virtual void ContribuerCousinageNonPlace(TCousinage&) {}
  virtual void ContribuerCousinageHorsDomaine(TCousinage&, bool /*AEstSelf*/) {}
  virtual void ContribuerCousinageDomaineLie(TCousinage&, bool /*ASynchrone*/) {}
  virtual TypeDependancesCousinages DependancesGerees() const = 0;
  virtual TypeOptionsContrainteCousins OptionsCousins() const { return {}; }

  const TypeOptionsContrainteCousins& Options() const { return FOptions; }
  bool ContrainteMemeJour() const { return FContrainteMemeJour; }
  const TCousinagesParPlace* GenantsParPlace() const { return FGenantsParPlace.get(); }

protected:
  TypeDomaine DomaineGenantDirect(const TypeCoordGrille& ACoord, const TCousinage& ACousinage) const {
    return FContexte->GetDomaineOuGenantDirect(ACoord, ACousinage.FNumeroCousin);
  }
  // Records the cousin as blocking the place on the weeks it counts there, less those the
  // overlap rule already holds as direct blockings (unless this rule diagnoses over them).
  TypeDomaine DeclarerGenantSurPlace(const TypeCoordGrille& ACoord, TCousinage& ACousinage);
  void AjouterGenantParPlace(const TypeCoordGrille& ACoord, TCousinage& ACousinage, const TypeDomaine& ADomaine) {
    FGenantsParPlace->AjouterValeurSurDomaine(ACoord, &ACousinage, ADomaine);
  }
  bool CousinSurJourEvalue(const TCousinage& ACousinage) const {
    return FContexte->GrilleEval().ContientJour(ACousinage.FCoordCousin.Jour);
  }
  TypeListe<TypeCardinalDomaine> GenantsSurDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                                   bool AMemeJour) const;

  TypeOptionsContrainteCousins FOptions;
  bool FContrainteMemeJour;
  std::unique_ptr<TCousinagesParPlace> FGenantsParPlace;
};

}  // namespace qv
