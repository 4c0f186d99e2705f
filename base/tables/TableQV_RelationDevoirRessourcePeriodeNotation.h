// The periods of an assessment for each resource it was given to.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQVPartielle.h"
#include "core/base/vocabulary/Personnes.h"

namespace qv {

struct TypeRelationDevoirRessourcePeriodeNotation {
  uint32_t Ident = 0;
  uint32_t NumeroDevoir = 0;
  uint32_t NumeroRessource = 0;
  TypeGenreTableHistorique GenreRessourceHistorique = TH_Eleve;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NumeroCalendrierNotation = 0;
  friend bool operator==(const TypeRelationDevoirRessourcePeriodeNotation&, const TypeRelationDevoirRessourcePeriodeNotation&) = default;
};
QV_ENREGISTREMENT(TypeRelationDevoirRessourcePeriodeNotation, Ident, NumeroDevoir, NumeroRessource, GenreRessourceHistorique, NumeroPeriodeNotation,
                  NumeroCalendrierNotation)
QV_TABLE_QV_EXTERNE(qv::TypeRelationDevoirRessourcePeriodeNotation)

class TXiRelationDevoirRessourcePeriodeNotation : public TXiTableQVPartielle<TypeRelationDevoirRessourcePeriodeNotation> {
  QV_CLASSE(TXiRelationDevoirRessourcePeriodeNotation, TXiClientServeur_)
  template <class... E>
  explicit TXiRelationDevoirRessourcePeriodeNotation(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  using T = TypeRelationDevoirRessourcePeriodeNotation;
  std::vector<uint32_t> RelationsDuDevoir(uint32_t ADevoir) const { return ListePar(1, 1, &T::NumeroDevoir, ADevoir); }
  // Whether a current resource has assessments in the period.
  bool RessourceADesDevoirsSurPeriode(uint32_t ARessource, uint32_t APeriode) const {
    return NumeroPar(2, 0, &T::NumeroRessource, ARessource, &T::GenreRessourceHistorique, TH_Promo, &T::NumeroPeriodeNotation,
                     APeriode) != 0;
  }

private:
  void DeclarerIndexTable();
};

}  // namespace qv
