// The report-card template of a class in each marking period.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQVPartielle.h"

namespace qv {

struct TypeRelationRessourceMaquetteBulletin {
  uint32_t Ident = 0;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroMaquetteBulletin = 0;
  uint32_t NumeroPeriodeNotation = 0;
  friend bool operator==(const TypeRelationRessourceMaquetteBulletin&, const TypeRelationRessourceMaquetteBulletin&) = default;
};
QV_ENREGISTREMENT(TypeRelationRessourceMaquetteBulletin, Ident, NumeroRessource, NumeroMaquetteBulletin, NumeroPeriodeNotation)
QV_TABLE_QV_EXTERNE(qv::TypeRelationRessourceMaquetteBulletin)

class TXiRelationRessourceMaquetteBulletin : public TXiTableQVPartielle<TypeRelationRessourceMaquetteBulletin> {
  QV_CLASSE(TXiRelationRessourceMaquetteBulletin, TXiClientServeur_)
  template <class... E>
  explicit TXiRelationRessourceMaquetteBulletin(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  using T = TypeRelationRessourceMaquetteBulletin;
  // The report-card template of a class for a period; 0 when none.
  uint32_t MaquetteDeRessource(uint32_t ARessource, uint32_t APeriode) const {
    return ChampDe(NumeroPar(3, 0, &T::NumeroRessource, ARessource, &T::NumeroPeriodeNotation, APeriode), &T::NumeroMaquetteBulletin);
  }

private:
  void DeclarerIndexTable();
};

}  // namespace qv
