// The ECTS validation of a marking module for a student in a period.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQVPartielle.h"
#include "model/domains/Calendrier.h"

namespace qv {

struct TypeRelationModuleNotationEleve {
  uint32_t Ident = 0;
  uint32_t NumeroModuleNotation = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NumeroValidationECTS = 0;
  TDateTime DateDeValidation = 0;
  friend bool operator==(const TypeRelationModuleNotationEleve&, const TypeRelationModuleNotationEleve&) = default;
};
QV_ENREGISTREMENT(TypeRelationModuleNotationEleve, Ident, NumeroModuleNotation, NumeroEleve, NumeroPeriodeNotation, NumeroValidationECTS, DateDeValidation)
QV_TABLE_QV_EXTERNE(qv::TypeRelationModuleNotationEleve)

class TXiRelationModuleNotationEleve : public TXiTableQVPartielle<TypeRelationModuleNotationEleve> {
  QV_CLASSE(TXiRelationModuleNotationEleve, TXiClientServeur_)
  template <class... E>
  explicit TXiRelationModuleNotationEleve(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  using T = TypeRelationModuleNotationEleve;
  // The relation of (module, student, period); 0 when none.
  uint32_t ChercherRelation(uint32_t AModule, uint32_t AEleve, uint32_t APeriode) const {
    return NumeroPar(1, 0, &T::NumeroModuleNotation, AModule, &T::NumeroEleve, AEleve, &T::NumeroPeriodeNotation, APeriode);
  }

private:
  void DeclarerIndexTable();
};

}  // namespace qv
