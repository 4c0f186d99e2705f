// The kinds of ECTS validation of a module: whether each grants the credits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQVPartielle.h"
#include "core/base/vocabulary/Notation.h"

namespace qv {

struct TypeValidationECTS {
  uint32_t Ident = 0;
  TypeOrigineCreationValidationECTS OrigineCreation = OCVE_ValideParDefaut;
  std::string Libelle;
  std::string LibelleInternational;
  bool AvecDate = false;
  bool ECTSValides = false;
  friend bool operator==(const TypeValidationECTS&, const TypeValidationECTS&) = default;
};
QV_ENREGISTREMENT(TypeValidationECTS, Ident, OrigineCreation, Libelle, LibelleInternational, AvecDate, ECTSValides)
QV_TABLE_QV_EXTERNE(qv::TypeValidationECTS)

class TXiValidationECTS : public TXiTableQVPartielle<TypeValidationECTS> {
  QV_CLASSE(TXiValidationECTS, TXiClientServeur_)
  template <class... E>
  explicit TXiValidationECTS(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  bool ECTSValides(uint32_t ANumero) const { return ChampDe(ANumero, &TypeValidationECTS::ECTSValides); }

private:
  void DeclarerIndexTable();
};

}  // namespace qv
