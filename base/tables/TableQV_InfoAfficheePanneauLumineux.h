// The items of a course that a display panel shows, and where: each item once per panel, at a
// first-level position and a second-level position within it.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Http.h"

namespace qv {

class TXiPanneauLumineux;

struct TypeInfoAfficheePanneauLumineux {
  uint32_t Ident = 0;
  uint32_t NumeroPanneauLumineux = 0;
  TypeGenreAffichePanneau GenreAffiche = gap_Salle;
  int32_t OrdreNiveau1 = 0;
  int32_t OrdreNiveau2 = 0;
  bool Visible = false;
  friend bool operator==(const TypeInfoAfficheePanneauLumineux&, const TypeInfoAfficheePanneauLumineux&) = default;
};
QV_ENREGISTREMENT(TypeInfoAfficheePanneauLumineux, Ident, NumeroPanneauLumineux, GenreAffiche, OrdreNiveau1, OrdreNiveau2, Visible)
QV_TABLE_QV_EXTERNE(qv::TypeInfoAfficheePanneauLumineux)

class TXiInfoAfficheePanneauLumineux_Base : public TXiTableQV<TypeInfoAfficheePanneauLumineux> {
  QV_CLASSE(TXiInfoAfficheePanneauLumineux_Base, TXiClientServeur_)
  explicit TXiInfoAfficheePanneauLumineux_Base(TXiPanneauLumineux* APanneaux);

  // 0 when the panel does not show that item.
  uint32_t InfoAfficheeDe(uint32_t ANumeroPanneau, TypeGenreAffichePanneau AGenre) const;
  // The items at that first-level position, in second-level order.
  std::vector<uint32_t> InfosDuNiveau1(uint32_t ANumeroPanneau, int32_t AOrdreNiveau1) const;
};

class TXiInfoAfficheePanneauLumineux : public TXiInfoAfficheePanneauLumineux_Base {
  QV_CLASSE(TXiInfoAfficheePanneauLumineux, TXiInfoAfficheePanneauLumineux_Base)
  using TXiInfoAfficheePanneauLumineux_Base::TXiInfoAfficheePanneauLumineux_Base;
};

}  // namespace qv
