// The external files kept beside a base: photos, attached documents, print models. An
// article names a file by its kind and its path relative to the kind's folder, with its
// size and checksum; the content lives in the file itself.
#pragma once

#include <cstdint>
#include <string>

#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {

struct TypeFichierExterne {
  uint32_t Ident = 0;
  uint32_t Genre = 0;
  // Relative paths keep the "\" separator that clients see.
  std::string CheminRelatif_;
  int64_t Taille = 0;
  std::string Checksum;
};
QV_ENREGISTREMENT(TypeFichierExterne, Ident, Genre, CheminRelatif_, Taille, Checksum)

class TXiFichierExterne : public TXiClientServeur<TypeFichierExterne> {
  QV_CLASSE(TXiFichierExterne, TXiClientServeur_)
};

}  // namespace qv
