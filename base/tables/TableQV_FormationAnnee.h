// The years of a training (1 for the first one): classes and groups follow a training year
// and show it as the training's name and the year's label.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

class TXiFormation;

struct TypeFormationAnnee {
  uint32_t Ident = 0;
  uint32_t NumeroFormation = 0;
  int32_t Annee = 0;
  friend bool operator==(const TypeFormationAnnee&, const TypeFormationAnnee&) = default;
};
QV_ENREGISTREMENT(TypeFormationAnnee, Ident, NumeroFormation, Annee)
QV_TABLE_QV_EXTERNE(qv::TypeFormationAnnee)

class TXiFormationAnnee_Base : public TXiTableQV<TypeFormationAnnee> {
  QV_CLASSE(TXiFormationAnnee_Base, TXiClientServeur_)
  explicit TXiFormationAnnee_Base(TXiFormation* AFormations);
  TXiFormation* Formations() const { return FFormations; }

private:
  TXiFormation* FFormations;
};

class TXiFormationAnnee : public TXiFormationAnnee_Base {
  QV_CLASSE(TXiFormationAnnee, TXiFormationAnnee_Base)
  using TXiFormationAnnee_Base::TXiFormationAnnee_Base;
  uint32_t NumeroParFormationEtAnnee(uint32_t ANumeroFormation, int32_t AAnnee) const;
  // By ascending year.
  std::vector<uint32_t> ListeParFormation(uint32_t ANumeroFormation) const;
  uint32_t FormationDeLAnnee(uint32_t ANumero) const { return ChampDe(ANumero, &TypeFormationAnnee::NumeroFormation); }
  int32_t AnneeFormation(uint32_t ANumero) const { return ChampDe(ANumero, &TypeFormationAnnee::Annee); }
  // The name of the year's training.
  std::string LibelleFormation(uint32_t ANumero) const;
  // "2e année"; empty for 0.
  std::string LibelleAnnee(uint32_t ANumero) const;
};

}  // namespace qv
