// Report templates of the five kinds attached to families: one article per (kind, template,
// family). The template lies in the template table that the base registers for its kind.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Notation.h"

namespace qv {

class TXiFamille;
class TXiMaquetteBulletin;
class TXiMaquetteBulletinMultiAnnee;
class TXiMaquetteRecapECTS;
class TXiMaquetteReleveDeCompetences;
class TXiMaquetteReleveDeNotes;

struct TypeRelationMaquetteFamille {
  uint32_t Ident = 0;
  TypeGenreMaquette GenreMaquette = GM_Bulletin;
  uint32_t NumeroMaquette = 0;
  uint32_t NumeroFamille = 0;
  friend bool operator==(const TypeRelationMaquetteFamille&, const TypeRelationMaquetteFamille&) = default;
};
QV_ENREGISTREMENT(TypeRelationMaquetteFamille, Ident, GenreMaquette, NumeroMaquette, NumeroFamille)
QV_TABLE_QV_EXTERNE(qv::TypeRelationMaquetteFamille)

class TXiRelationMaquetteFamille_Base : public TXiTableQV<TypeRelationMaquetteFamille> {
  QV_CLASSE(TXiRelationMaquetteFamille_Base, TXiClientServeur_)
  TXiRelationMaquetteFamille_Base(TXiFamille* AFamilles, TXiMaquetteBulletin* ABulletins,
                                  TXiMaquetteBulletinMultiAnnee* ABulletinsMultiAnnee, TXiMaquetteRecapECTS* ARecapsECTS,
                                  TXiMaquetteReleveDeCompetences* ARelevesDeCompetences,
                                  TXiMaquetteReleveDeNotes* ARelevesDeNotes);

  // 0 when none.
  uint32_t RelationDe(TypeGenreMaquette AGenre, uint32_t ANumeroMaquette, uint32_t ANumeroFamille) const {
    return NumeroPar(1, 0, &TypeRelationMaquetteFamille::GenreMaquette, AGenre,
                     &TypeRelationMaquetteFamille::NumeroMaquette, ANumeroMaquette,
                     &TypeRelationMaquetteFamille::NumeroFamille, ANumeroFamille);
  }
  std::vector<uint32_t> RelationsDeLaFamille(uint32_t ANumeroFamille) const {
    return ListePar(2, 0, &TypeRelationMaquetteFamille::NumeroFamille, ANumeroFamille);
  }
  std::vector<uint32_t> RelationsDeLaMaquette(uint32_t ANumeroMaquette, TypeGenreMaquette AGenre) const {
    return ListePar(1, 2, &TypeRelationMaquetteFamille::GenreMaquette, AGenre,
                    &TypeRelationMaquetteFamille::NumeroMaquette, ANumeroMaquette);
  }
  // Ascending, once each.
  std::vector<uint32_t> FamillesDeLaMaquette(uint32_t ANumeroMaquette, TypeGenreMaquette AGenre) const;
};

class TXiRelationMaquetteFamille : public TXiRelationMaquetteFamille_Base {
  QV_CLASSE(TXiRelationMaquetteFamille, TXiRelationMaquetteFamille_Base)
  using TXiRelationMaquetteFamille_Base::TXiRelationMaquetteFamille_Base;
};

}  // namespace qv
