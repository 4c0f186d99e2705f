// The grades of the mention scale (A to F, with FX): label, minimum equivalent mark and
// minimum percentage of each.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

struct TypeNiveauMention {
  uint32_t Ident = 0;
  TypeMention Niveau = PasDeMention;
  std::string Mention;
  TypeNote NoteEquivMin = 0;
  int32_t PourcentMin = 0;
  friend bool operator==(const TypeNiveauMention&, const TypeNiveauMention&) = default;
};
QV_ENREGISTREMENT(TypeNiveauMention, Ident, Niveau, Mention, NoteEquivMin, PourcentMin)
QV_TABLE_QV_EXTERNE(qv::TypeNiveauMention)

class TXiNiveauMention_Base : public TXiTableQV<TypeNiveauMention> {
  QV_CLASSE(TXiNiveauMention_Base, TXiClientServeur_)
  TXiNiveauMention_Base();
};

class TXiNiveauMention : public TXiNiveauMention_Base {
  QV_CLASSE(TXiNiveauMention, TXiNiveauMention_Base)
  using TXiNiveauMention_Base::TXiNiveauMention_Base;
  uint32_t NumeroParNiveau(TypeMention ANiveau) const { return NumeroPar(1, 0, &TypeNiveauMention::Niveau, ANiveau); }
};

}  // namespace qv
