// Temporary files of the application: unique names in a folder of the running process, and a
// small cache of files kept under a key until they expire. Implemented by the application
// framework and found in the registry of extensions.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/Interface.h"

namespace qv {

struct IFournisseurFichierTemporaireApplicatif : IInterface {
  QV_INTERFACE("{6F5AD178-1007-4963-ADCE-607F94EAE09D}");
  // The process folder joined with a new braced GUID and AExtension; creates no file.
  virtual std::string NomFichierTemporaire(const std::string& AExtension) = 0;
  // The file cached under the key while it is not expired and exists; else empty.
  virtual std::string FichierEnCache(const std::string& AIdentifiant) = 0;
  // A new folder in the process folder, created, without a trailing separator.
  virtual std::string NouveauRepertoireTemporaire() = 0;
  // ADureeSecondes 0: never expires.
  virtual void MettreEnCache(const std::string& AIdentifiant, const std::string& ANomFichier,
                             int32_t ADureeSecondes) = 0;
};

}  // namespace qv
