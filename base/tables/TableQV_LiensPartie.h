// Links set by hand between two publics (class, TD group or option resources). A link is
// not oriented: every reader looks it up in both orders.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

class TXiRessource;

struct TypeLiensPartie {
  uint32_t Ident = 0;
  uint32_t NumeroRessource1 = 0;
  uint32_t NumeroRessource2 = 0;
  friend bool operator==(const TypeLiensPartie&, const TypeLiensPartie&) = default;
};
QV_ENREGISTREMENT(TypeLiensPartie, Ident, NumeroRessource1, NumeroRessource2)
QV_TABLE_QV_EXTERNE(qv::TypeLiensPartie)

class TXiLiensPartie_Base : public TXiTableQV<TypeLiensPartie> {
  QV_CLASSE(TXiLiensPartie_Base, TXiClientServeur_)
  explicit TXiLiensPartie_Base(TXiRessource* ARessources);

  // In the order given only; 0 when none.
  uint32_t ChercherLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) const {
    return NumeroPar(1, 0, &TypeLiensPartie::NumeroRessource1, ANumeroRessource1, &TypeLiensPartie::NumeroRessource2,
                     ANumeroRessource2);
  }
  uint32_t ChercherLienDansLesDeuxSens(uint32_t ARessourceA, uint32_t ARessourceB) const {
    const uint32_t L = ChercherLien(ARessourceA, ARessourceB);
    return L != 0 ? L : ChercherLien(ARessourceB, ARessourceA);
  }
  bool SontLiees(uint32_t ARessourceA, uint32_t ARessourceB) const {
    return ChercherLienDansLesDeuxSens(ARessourceA, ARessourceB) != 0;
  }
  std::vector<uint32_t> LiensDeLaPremiereRessource(uint32_t ARessource) const {
    return ListePar(1, 1, &TypeLiensPartie::NumeroRessource1, ARessource);
  }
  // The resources on the other side of the resource's links, ascending, once each.
  std::vector<uint32_t> RessourcesLiees(uint32_t ARessource) const;
  // The resource's links in both directions, ascending, once each.
  std::vector<uint32_t> LiensDeLaRessource(uint32_t ARessource) const;
};

class TXiLiensPartie : public TXiLiensPartie_Base {
  QV_CLASSE(TXiLiensPartie, TXiLiensPartie_Base)
  using TXiLiensPartie_Base::TXiLiensPartie_Base;
};

}  // namespace qv
