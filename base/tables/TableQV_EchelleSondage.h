// Answer scales of survey questionnaires; the flagged scale of highest number is proposed
// for new questionnaires.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeEchelleSondage {
  uint32_t Ident = 0;
  std::string Libelle;
  bool EstDefaut = false;
  friend bool operator==(const TypeEchelleSondage&, const TypeEchelleSondage&) = default;
};
QV_ENREGISTREMENT(TypeEchelleSondage, Ident, Libelle, EstDefaut)
QV_TABLE_QV_EXTERNE(qv::TypeEchelleSondage)

class TXiEchelleSondage_Base : public TXiTableQV<TypeEchelleSondage> {
  QV_CLASSE(TXiEchelleSondage_Base, TXiClientServeur_)
  TXiEchelleSondage_Base();
};

class TXiEchelleSondage : public TXiEchelleSondage_Base {
  QV_CLASSE(TXiEchelleSondage, TXiEchelleSondage_Base)
  using TXiEchelleSondage_Base::TXiEchelleSondage_Base;
  uint32_t NumeroParLibelle(const std::string& ALibelle) const { return NumeroPar(1, 0, &TypeEchelleSondage::Libelle, ALibelle); }
  // 0 when no scale is flagged.
  uint32_t EchelleParDefaut() const;
};

}  // namespace qv
