// The appreciations written for a student in a marking service, by period or calendar.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQVPartielle.h"

namespace qv {

struct TypeAppreciation {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroServiceNotation = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NumeroCalendrierNotation = 0;
  std::string Intitule;
  friend bool operator==(const TypeAppreciation&, const TypeAppreciation&) = default;
};
QV_ENREGISTREMENT(TypeAppreciation, Ident, NumeroEleve, NumeroServiceNotation, NumeroPeriodeNotation, NumeroCalendrierNotation, Intitule)
QV_TABLE_QV_EXTERNE(qv::TypeAppreciation)

class TXiAppreciation : public TXiTableQVPartielle<TypeAppreciation> {
  QV_CLASSE(TXiAppreciation, TXiClientServeur_)
  template <class... E>
  explicit TXiAppreciation(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  bool ServiceAAppreciationSurPeriode(uint32_t AService, uint32_t APeriode) const {
    return NumeroPar(1, 2, &TypeAppreciation::NumeroServiceNotation, AService, &TypeAppreciation::NumeroPeriodeNotation, APeriode) != 0;
  }

private:
  void DeclarerIndexTable();
};

}  // namespace qv
