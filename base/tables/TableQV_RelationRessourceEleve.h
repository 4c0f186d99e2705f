// The membership of students in classes, TD groups and options over date intervals.
#pragma once

#include <cstdint>

#include "base/tables/TableQVPartielle.h"
#include "model/domains/IntervalDateTime.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

struct TypeRelationRessourceEleve {
  uint32_t Ident = 0;
  TypeGenreRessource GenreRessource = Classe;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroEleve = 0;
  TIntervalDatetimeDynArray Dates;  // in the order stored
  friend bool operator==(const TypeRelationRessourceEleve&, const TypeRelationRessourceEleve&) = default;
};
QV_ENREGISTREMENT(TypeRelationRessourceEleve, Ident, GenreRessource, NumeroRessource, NumeroEleve, Dates)
QV_TABLE_QV_EXTERNE(qv::TypeRelationRessourceEleve)

class TXiRelationRessourceEleve_Base : public TXiTableQVPartielle<TypeRelationRessourceEleve> {
  QV_CLASSE(TXiRelationRessourceEleve_Base, TXiClientServeur_)
  template <class... E>
  explicit TXiRelationRessourceEleve_Base(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndex();
  }

  // The open bounds of a membership: from the start, to the end of the year.
  static constexpr TDateTime DateDebutIllimitee() { return 0.0; }
  static constexpr TDateTime DateFinIllimitee() { return 2147483647.0; }
  // The relation of the student and the resource; 0 when none.
  uint32_t ChercherRelation(uint32_t ANumeroEleve, uint32_t ANumeroRessource) const {
    return NumeroPar(2, 0, &TypeRelationRessourceEleve::NumeroEleve, ANumeroEleve, &TypeRelationRessourceEleve::NumeroRessource,
                     ANumeroRessource);
  }
  std::vector<uint32_t> ElevesDeLaRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource) const {
    return ListePar(1, 2, &TypeRelationRessourceEleve::GenreRessource, AGenre, &TypeRelationRessourceEleve::NumeroRessource,
                    ANumeroRessource);
  }

private:
  void DeclarerIndex();
};

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base {
  QV_CLASSE(TXiRelationRessourceEleve, TXiRelationRessourceEleve_Base)
  using TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base;
};

}  // namespace qv
