// The users' own texts in place of the program's, language by language: at most one
// replacement of a text per language.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeModificationTraduction {
  uint32_t Ident = 0;
  std::string ValeurDefaut;
  std::string ValeurModifiee;
  // The language's number in decimal.
  std::string IdLangue;
  friend bool operator==(const TypeModificationTraduction&, const TypeModificationTraduction&) = default;
};
QV_ENREGISTREMENT(TypeModificationTraduction, Ident, ValeurDefaut, ValeurModifiee, IdLangue)
QV_TABLE_QV_EXTERNE(qv::TypeModificationTraduction)

class TXiModificationTraduction_Base : public TXiTableQV<TypeModificationTraduction> {
  QV_CLASSE(TXiModificationTraduction_Base, TXiClientServeur_)
  TXiModificationTraduction_Base();
};

class TXiModificationTraduction : public TXiModificationTraduction_Base {
  QV_CLASSE(TXiModificationTraduction, TXiModificationTraduction_Base)
  using TXiModificationTraduction_Base::TXiModificationTraduction_Base;
  uint32_t NumeroParValeurEtLangue(const std::string& AValeurDefaut, const std::string& AIdLangue) const {
    return NumeroPar(1, 0, &TypeModificationTraduction::ValeurDefaut, AValeurDefaut,
                     &TypeModificationTraduction::IdLangue, AIdLangue);
  }
  std::vector<uint32_t> ListeParLangue(const std::string& AIdLangue) const {
    return ListePar(2, 1, &TypeModificationTraduction::IdLangue, AIdLangue);
  }
};

}  // namespace qv
