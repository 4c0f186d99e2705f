// Kinds 6, 7 and 8 of the catalogue: what a class, a TD group or an option receives of one
// subject, at most so many slots a week or a day, and no course of an incompatible subject
// the same day. One meta-class finds the subjects concerned by the evaluated course; one
// threshold constraint counts the cousins whose course has one of them. The daily kind also
// spreads a subject over the week through the place value.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/tables/TableQV_Matiere.h"
#include "placement/core/ContrainteSeuilStd.h"

namespace qv {

class TContrainteMatiere;
class TIntegerParCycleParPlace;
using TypeMatieres = std::vector<uint32_t>;  // ascending, without repeats

class TMetaContrainteMatiere : public TObjet {
  QV_CLASSE(TMetaContrainteMatiere, TObjet)
  // One constraint of the kind of TMeta per evaluated class, TD group or option (room groups
  // aside), when the course's subject concerns some subject.
  template <class TMeta>
  static TListeContraintes GenererPour(TContexteEval& AContexte);
  // The strict read of the subject: raises EExceptionArticleInexistant for an unknown one.
  static const TypeMatiere& LireMatiere(TContexteEval& AContexte, uint32_t ANumeroMatiere);
};

class TContrainteMatiere : public TContrainteSeuilStd {
  QV_CLASSE(TContrainteMatiere, TContrainteSeuilStd)
  TContrainteMatiere(TContexteEval& AContexte, TRessourceEvaluee& ARessource, TypeMatieres AMatieresConcernees,
                     bool AContrainteMemeJour);

  // A cousin counts through a class, a TD group or an option, with a subject concerned.
  bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) const override;
  TypeDependancesCousinages DependancesGerees() const override { return {cFixe, cSynchrone}; }
  const TypeMatieres& MatieresConcernees() const { return FMatieresConcernees; }

protected:
  int32_t MaxMatiere(TypeDureeEnPlace TypeMatiere::*AChamp) const;

  TypeMatieres FMatieresConcernees;
};

class TMetaContrainteMaxHoraireSemaineMatiere : public TObjet {
  QV_CLASSE(TMetaContrainteMaxHoraireSemaineMatiere, TObjet)
  static TListeContraintes GenererContraintes(TContexteEval& AContexte);
  static TypeMatieres GetMatieresConcernees(TContexteEval& AContexte, uint32_t ANumeroMatiere);
  static TContrainte* CreerContrainte(TContexteEval& AContexte, TRessourceEvaluee& ARessource, const TypeMatieres& AMatieres);
};

class TContrainteMaxHoraireSemaineMatiere : public TContrainteMatiere {
  QV_CLASSE(TContrainteMaxHoraireSemaineMatiere, TContrainteMatiere)
  TContrainteMaxHoraireSemaineMatiere(TContexteEval& AContexte, TRessourceEvaluee& ARessource, TypeMatieres AMatieres)
      : TContrainteMatiere(AContexte, ARessource, std::move(AMatieres), false) {}
  bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) const override;
  // Every start place: the week's total does not depend on the day.
  TypeGrille GrilleContribution(const TCousinage&) const override { return FContexte->GrilleEval(); }
  int32_t Seuil() const override;
  TypeSymptome Symptome() const override { return _DMaxHeureHebdoMatiere; }
};

class TMetaContrainteMaxHoraireJourMatiere : public TObjet {
  QV_CLASSE(TMetaContrainteMaxHoraireJourMatiere, TObjet)
  static TListeContraintes GenererContraintes(TContexteEval& AContexte);
  static TypeMatieres GetMatieresConcernees(TContexteEval& AContexte, uint32_t ANumeroMatiere);
  static TContrainte* CreerContrainte(TContexteEval& AContexte, TRessourceEvaluee& ARessource, const TypeMatieres& AMatieres);
};

class TContrainteMaxHoraireJourMatiere : public TContrainteMatiere {
  QV_CLASSE(TContrainteMaxHoraireJourMatiere, TContrainteMatiere)
  TContrainteMaxHoraireJourMatiere(TContexteEval& AContexte, TRessourceEvaluee& ARessource, TypeMatieres AMatieres);
  ~TContrainteMaxHoraireJourMatiere() override;
  bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) const override;
  // Counts the cousin on its day and repels the course from its day (weighed by the number
  // of days) and from the neighbour days.
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  // The repulsion of the place into GVP_RepulsionMatiere.
  void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur) override;
  int32_t Seuil() const override;
  TypeSymptome Symptome() const override { return _DMaxHeureJourMatiere; }

  const TIntegerParCycleParPlace* SemainesRepulsivesParPlace() const { return FSemainesRepulsivesParPlace.get(); }

private:
  void AjouterRepulsion(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AIncrement, bool AMemeJour);

  std::unique_ptr<TIntegerParCycleParPlace> FSemainesRepulsivesParPlace;
};

class TMetaContrainteIncompatibiliteMatiere : public TObjet {
  QV_CLASSE(TMetaContrainteIncompatibiliteMatiere, TObjet)
  static TListeContraintes GenererContraintes(TContexteEval& AContexte);
  // The related subjects; the subject itself only when it has no daily maximum. Empty for
  // a subject the table does not hold.
  static TypeMatieres GetMatieresConcernees(TContexteEval& AContexte, uint32_t ANumeroMatiere);
  static TContrainte* CreerContrainte(TContexteEval& AContexte, TRessourceEvaluee& ARessource, const TypeMatieres& AMatieres);
};

class TContrainteIncompatibiliteMatiere : public TContrainteMatiere {
  QV_CLASSE(TContrainteIncompatibiliteMatiere, TContrainteMatiere)
  TContrainteIncompatibiliteMatiere(TContexteEval& AContexte, TRessourceEvaluee& ARessource, TypeMatieres AMatieres)
      : TContrainteMatiere(AContexte, ARessource, std::move(AMatieres), true) {}
  int32_t Contribution(const TCousinage&) const override { return 1; }
  int32_t Seuil() const override { return 0; }
  TypeSymptome Symptome() const override { return _DMatieresIncompatibles; }
};

}  // namespace qv
