// The named places where the events of an internship follow-up take place.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeLieuEvenement {
  uint32_t Ident = 0;
  std::string Nom;
  friend bool operator==(const TypeLieuEvenement&, const TypeLieuEvenement&) = default;
};
QV_ENREGISTREMENT(TypeLieuEvenement, Ident, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeLieuEvenement)

class TXiLieuEvenement_Base : public TXiTableQV<TypeLieuEvenement> {
  QV_CLASSE(TXiLieuEvenement_Base, TXiClientServeur_)
  TXiLieuEvenement_Base();
};

class TXiLieuEvenement : public TXiLieuEvenement_Base {
  QV_CLASSE(TXiLieuEvenement, TXiLieuEvenement_Base)
  using TXiLieuEvenement_Base::TXiLieuEvenement_Base;
};

}  // namespace qv
