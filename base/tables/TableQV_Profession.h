// Professions of responsible persons: codes may repeat, labels may not; one still named by
// a person may not be deleted.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeProfession {
  uint32_t Ident = 0;
  std::string Code;
  std::string Libelle;
  friend bool operator==(const TypeProfession&, const TypeProfession&) = default;
};
QV_ENREGISTREMENT(TypeProfession, Ident, Code, Libelle)
QV_TABLE_QV_EXTERNE(qv::TypeProfession)

class TXiProfession_Base : public TXiTableQV<TypeProfession> {
  QV_CLASSE(TXiProfession_Base, TXiClientServeur_)
  TXiProfession_Base();
};

class TXiProfession : public TXiProfession_Base {
  QV_CLASSE(TXiProfession, TXiProfession_Base)
  TXiProfession();
  uint32_t NumeroParLibelle(const std::string& ALibelle) const {
    return NumeroPar(2, 0, &TypeProfession::Libelle, ALibelle);
  }
};

}  // namespace qv
