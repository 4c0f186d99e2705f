// The error raised when an archive handed to the extractor is not one of the program's own
// (its description lacks what identifies the base and its hosting). It travels to clients.
#pragma once

#include "core/serialisation/Resultat.h"

namespace qv {

class TErreurExtracteurArchiveInconnu : public TErreur {
  QV_CLASSE_SERIALISABLE(TErreurExtracteurArchiveInconnu, TErreur)
  explicit TErreurExtracteurArchiveInconnu(bool AAutoLiberation = true)
      : TErreur(std::string("Le contenu du fichier est corrompu")) {
    static_cast<void>(AAutoLiberation);
  }
};

}  // namespace qv
