// The diplomas recorded for a teacher: both sides are resources of the resource table.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"
#include "base/tables/TableQV_Ressource.h"

namespace qv {

struct TypeRelationProfesseurDiplome {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroDiplome = 0;
  friend bool operator==(const TypeRelationProfesseurDiplome&, const TypeRelationProfesseurDiplome&) = default;
};
QV_ENREGISTREMENT(TypeRelationProfesseurDiplome, Ident, NumeroProfesseur, NumeroDiplome)
QV_TABLE_QV_EXTERNE(qv::TypeRelationProfesseurDiplome)

class TXiRelationProfesseurDiplome_Base : public TXiTableQV<TypeRelationProfesseurDiplome> {
  QV_CLASSE(TXiRelationProfesseurDiplome_Base, TXiClientServeur_)
  explicit TXiRelationProfesseurDiplome_Base(TXiRessource* ARessources);

  uint32_t ChercherRelation(uint32_t ANumeroProfesseur, uint32_t ANumeroDiplome) const;
  // By increasing diploma.
  std::vector<uint32_t> DiplomesDuProfesseur(uint32_t ANumeroProfesseur) const;
  std::vector<uint32_t> ProfesseursDuDiplome(uint32_t ANumeroDiplome) const;
  // The teacher's diplomas whose resource exists and has that genre.
  std::vector<uint32_t> DiplomesDuProfesseurDeGenre(uint32_t ANumeroProfesseur, TypeGenreRessource AGenre) const;

private:
  TXiRessource* FRessources;  // not owned
};

class TXiRelationProfesseurDiplome : public TXiRelationProfesseurDiplome_Base {
  QV_CLASSE(TXiRelationProfesseurDiplome, TXiRelationProfesseurDiplome_Base)
  using TXiRelationProfesseurDiplome_Base::TXiRelationProfesseurDiplome_Base;
};

}  // namespace qv
