// The links a user sets by hand between two publics (class, TD group or option resources).
// A link is not oriented: every reader looks it up in both orders.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQVPartielle.h"

namespace qv {

struct TypeLiensPartie {
  uint32_t Ident = 0;
  uint32_t NumeroRessource1 = 0;
  uint32_t NumeroRessource2 = 0;
  friend bool operator==(const TypeLiensPartie&, const TypeLiensPartie&) = default;
};
QV_ENREGISTREMENT(TypeLiensPartie, Ident, NumeroRessource1, NumeroRessource2)
QV_TABLE_QV_EXTERNE(qv::TypeLiensPartie)

class TXiLiensPartie : public TXiTableQVPartielle<TypeLiensPartie> {
  QV_CLASSE(TXiLiensPartie, TXiClientServeur_)
  template <class... E>
  explicit TXiLiensPartie(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  using T = TypeLiensPartie;
  // The link stored in this order; 0 when none.
  uint32_t ChercherLien(uint32_t ARessource1, uint32_t ARessource2) const {
    return NumeroPar(1, 0, &T::NumeroRessource1, ARessource1, &T::NumeroRessource2, ARessource2);
  }
  // The links where the resource is either end, ascending, a link to itself once.
  std::vector<uint32_t> LiensDeLaRessource(uint32_t ARessource) const;

private:
  void DeclarerIndexTable();
};

}  // namespace qv
