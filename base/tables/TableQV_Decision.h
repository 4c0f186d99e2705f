// Decisions recorded for a student over a grading period ("Année validée", "Semestre
// validé"...), one label each.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeDecision {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeDecision&, const TypeDecision&) = default;
};
QV_ENREGISTREMENT(TypeDecision, Ident, Libelle)
QV_TABLE_QV_EXTERNE(qv::TypeDecision)

class TXiDecision_Base : public TXiTableQV<TypeDecision> {
  QV_CLASSE(TXiDecision_Base, TXiClientServeur_)
  TXiDecision_Base();
};

class TXiDecision : public TXiDecision_Base {
  QV_CLASSE(TXiDecision, TXiDecision_Base)
  using TXiDecision_Base::TXiDecision_Base;
  uint32_t NumeroParLibelle(const std::string& ALibelle) const { return NumeroPar(1, 0, &TypeDecision::Libelle, ALibelle); }
  std::string LibelleDecision(uint32_t ANumero) const { return ChampDe(ANumero, &TypeDecision::Libelle); }
};

}  // namespace qv
