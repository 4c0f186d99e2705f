// The hourly cost of a teacher for one promotion, over the teacher's own cost.
#pragma once

#include <cstdint>

#include "base/tables/TableQVPartielle.h"

namespace qv {

struct TypeRelationCoutProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroPromotion = 0;  // 0: outside any promotion
  uint32_t NumeroCout = 0;
  friend bool operator==(const TypeRelationCoutProfesseur&, const TypeRelationCoutProfesseur&) = default;
};
QV_ENREGISTREMENT(TypeRelationCoutProfesseur, Ident, NumeroProfesseur, NumeroPromotion, NumeroCout)
QV_TABLE_QV_EXTERNE(qv::TypeRelationCoutProfesseur)

class TXiRelationCoutProfesseur : public TXiTableQVPartielle<TypeRelationCoutProfesseur> {
  QV_CLASSE(TXiRelationCoutProfesseur, TXiClientServeur_)
  template <class... E>
  explicit TXiRelationCoutProfesseur(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndex();
  }
  // The relation of the teacher and the promotion; 0 when none.
  uint32_t NumeroParProfesseurPromotion(uint32_t ANumeroProfesseur, uint32_t ANumeroPromotion) const {
    return NumeroPar(1, 0, &TypeRelationCoutProfesseur::NumeroProfesseur, ANumeroProfesseur,
                     &TypeRelationCoutProfesseur::NumeroPromotion, ANumeroPromotion);
  }

private:
  void DeclarerIndex();
};

}  // namespace qv
