// A marking module in a period: its coefficient and the roundings of its averages.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/DescriptionsNotation.h"
#include "base/tables/TableQVPartielle.h"
#include "model/domains/Note.h"

namespace qv {

struct TypeRelationPeriodeNotationModuleNotation {
  uint32_t Ident = 0;
  uint32_t NumeroModuleNotation = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NumeroCalendrierNotation = 0;
  TypeCoefficient Coefficient = 0;
  TypeArrondi ArrondiEleve = PasDArrondi;
  TypeArrondi ArrondiGeneral = PasDArrondi;
  friend bool operator==(const TypeRelationPeriodeNotationModuleNotation&, const TypeRelationPeriodeNotationModuleNotation&) = default;
};
QV_ENREGISTREMENT(TypeRelationPeriodeNotationModuleNotation, Ident, NumeroModuleNotation, NumeroPeriodeNotation, NumeroCalendrierNotation, Coefficient, ArrondiEleve,
                  ArrondiGeneral)
QV_TABLE_QV_EXTERNE(qv::TypeRelationPeriodeNotationModuleNotation)

class TXiRelationPeriodeNotationModuleNotation : public TXiTableQVPartielle<TypeRelationPeriodeNotationModuleNotation> {
  QV_CLASSE(TXiRelationPeriodeNotationModuleNotation, TXiClientServeur_)
  template <class... E>
  explicit TXiRelationPeriodeNotationModuleNotation(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  using T = TypeRelationPeriodeNotationModuleNotation;
  // The relation of (module, period); 0 when none.
  uint32_t ChercherRelation(uint32_t AModule, uint32_t APeriode) const {
    return NumeroPar(1, 0, &T::NumeroPeriodeNotation, APeriode, &T::NumeroModuleNotation, AModule);
  }
  std::vector<uint32_t> RelationsDuModule(uint32_t AModule) const { return ListePar(3, 0, &T::NumeroModuleNotation, AModule); }

private:
  void DeclarerIndexTable();
};

}  // namespace qv
