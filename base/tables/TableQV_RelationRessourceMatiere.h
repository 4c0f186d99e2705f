// The subjects a resource teaches or follows, with an optional personal subject.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"
#include "base/tables/TableQV_Ressource.h"

namespace qv {

class TXiMatiere;

struct TypeRelationRessourceMatiere {
  uint32_t Ident = 0;
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMatierePerso = 0;
  friend bool operator==(const TypeRelationRessourceMatiere&, const TypeRelationRessourceMatiere&) = default;
};
QV_ENREGISTREMENT(TypeRelationRessourceMatiere, Ident, GenreRessource, NumeroRessource, NumeroMatiere, NumeroMatierePerso)
QV_TABLE_QV_EXTERNE(qv::TypeRelationRessourceMatiere)

class TXiRelationRessourceMatiere_Base : public TXiTableQV<TypeRelationRessourceMatiere> {
  QV_CLASSE(TXiRelationRessourceMatiere_Base, TXiClientServeur_)
  TXiRelationRessourceMatiere_Base(TXiMatiere* AMatieres, TXiRessource* ARessources);

  uint32_t ChercherRelation(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroMatiere) const;
  std::vector<uint32_t> RelationsDeLaMatiere(uint32_t ANumeroMatiere) const;
  std::vector<uint32_t> RelationsDeLaMatierePerso(uint32_t ANumeroMatierePerso) const;
  std::vector<uint32_t> RelationsDeLaRessource(uint32_t ANumeroRessource) const;
  // One subject per relation of the resource, in the same order.
  std::vector<uint32_t> MatieresDeLaRessource(uint32_t ANumeroRessource) const;
  // Searched with the resource's genre as the resource table gives it now.
  bool EstMatierePersoDeLaRessource(uint32_t ANumeroMatierePerso, uint32_t ANumeroRessource) const;

private:
  TXiRessource* FRessources;  // not owned
};

class TXiRelationRessourceMatiere : public TXiRelationRessourceMatiere_Base {
  QV_CLASSE(TXiRelationRessourceMatiere, TXiRelationRessourceMatiere_Base)
  using TXiRelationRessourceMatiere_Base::TXiRelationRessourceMatiere_Base;
  void InitialiserArticle(TypeRelationRessourceMatiere& ARecord) const override;
};

}  // namespace qv
