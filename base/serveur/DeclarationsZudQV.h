// The stored tables a planning base declares, as data, in their order of declaration.
#pragma once

#include <vector>

#include "base/stored/ZudTableQV_EnAttente.h"

namespace qv {

struct TypeDeclarationZudQV {
  TypeInscriptionZudQV Inscription;
  // Nil for a stored table without a table in memory.
  TClassXiCS ClasseTable;
  // The stored table, or nil when the base's version has none.
  TZudXi* (*Instancier)(TZurUriz& AZurUriz, const TypeInscriptionZudQV& AInscription);
};

// The former framework-resource links, then the 294 tables in the order of their creation.
const std::vector<TypeDeclarationZudQV>& DeclarationsZudQV();

}  // namespace qv
