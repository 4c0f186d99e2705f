// Decisions given to a student on a competence: two built-in ones, one that validates by
// default and one that does not, each held by one article at most, and any number of
// decisions added by the users.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Notation.h"

namespace qv {

struct TypeDecisionCompetence {
  uint32_t Ident = 0;
  TypeOrigineCreationDecisionCompetence OrigineCreation = OCDC_ValideParDefaut;
  std::string Libelle;
  bool AvecDate = false;
  friend bool operator==(const TypeDecisionCompetence&, const TypeDecisionCompetence&) = default;
};
QV_ENREGISTREMENT(TypeDecisionCompetence, Ident, OrigineCreation, Libelle, AvecDate)
QV_TABLE_QV_EXTERNE(qv::TypeDecisionCompetence)

class TXiDecisionCompetence_Base : public TXiTableQV<TypeDecisionCompetence> {
  QV_CLASSE(TXiDecisionCompetence_Base, TXiClientServeur_)
  TXiDecisionCompetence_Base();
  // Whether and how a decision takes part in the origin index.
  virtual TypeModeIndexation ModeIndexOrigine(const TypeDecisionCompetence& ARecord) const = 0;
};

class TXiDecisionCompetence : public TXiDecisionCompetence_Base {
  QV_CLASSE(TXiDecisionCompetence, TXiDecisionCompetence_Base)
  using TXiDecisionCompetence_Base::TXiDecisionCompetence_Base;
  // The built-in origins are unique; the users' decisions stay out of the index.
  TypeModeIndexation ModeIndexOrigine(const TypeDecisionCompetence& ARecord) const override;
  // A new decision is one of the users'.
  void InitialiserArticle(TypeDecisionCompetence& ARecord) const override;
  // The built-in decision of that origin; 0 when none, and for the users' origin.
  uint32_t DecisionParOrigine(TypeOrigineCreationDecisionCompetence AOrigine) const;
  uint32_t DecisionValideParDefaut() const { return DecisionParOrigine(OCDC_ValideParDefaut); }
  uint32_t DecisionNonValideParDefaut() const { return DecisionParOrigine(OCDC_NonValideParDefaut); }
};

}  // namespace qv
