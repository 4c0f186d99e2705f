// The resources taking part in each course, with the weeks of each part; one resource may
// take part several times in a course under different order numbers.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQVPartielle.h"
#include "model/domains/Domaine.h"

namespace qv {

struct TypeRelationCours {
  uint32_t Ident = 0;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroCours = 0;
  int32_t NumeroOrdre = 1;
  TypeDomaine DomaineRelation;
  friend bool operator==(const TypeRelationCours&, const TypeRelationCours&) = default;
};
QV_ENREGISTREMENT(TypeRelationCours, Ident, NumeroRessource, NumeroCours, NumeroOrdre, DomaineRelation)
QV_TABLE_QV_EXTERNE(qv::TypeRelationCours)

class TXiRelationCours : public TXiTableQVPartielle<TypeRelationCours> {
  QV_CLASSE(TXiRelationCours, TXiClientServeur_)
  template <class... E>
  explicit TXiRelationCours(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndex();
  }

  // In order of their order numbers.
  std::vector<uint32_t> RelationsRessourceCours(uint32_t ANumeroRessource, uint32_t ANumeroCours) const {
    return ListePar(2, 2, &TypeRelationCours::NumeroCours, ANumeroCours, &TypeRelationCours::NumeroRessource, ANumeroRessource);
  }
  std::vector<uint32_t> RelationsDuCours(uint32_t ANumeroCours) const {
    return ListePar(2, 1, &TypeRelationCours::NumeroCours, ANumeroCours);
  }
  std::vector<uint32_t> RelationsDeLaRessource(uint32_t ANumeroRessource) const {
    return ListePar(1, 1, &TypeRelationCours::NumeroRessource, ANumeroRessource);
  }
  // The union of the weeks of the resource's relations with the course.
  TypeDomaine DomaineRelationRessourceCours(uint32_t ANumeroRessource, uint32_t ANumeroCours) const;
  // The relation when exactly one exists, else 0.
  uint32_t RelationUniqueRessourceCours(uint32_t ANumeroRessource, uint32_t ANumeroCours) const;

private:
  void DeclarerIndex();
};

}  // namespace qv
