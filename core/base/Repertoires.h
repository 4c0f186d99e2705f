// Folder listings with the file masks of the product ("*.*", "*.arch", "base?.zip"): what the
// compressors walk, with the total size of the files they are about to add.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Fichiers.h"

namespace qv {

struct TypeEntreeRepertoire {
  std::string Chemin;  // the folder joined with the entry's name
  bool EstDossier = false;
};

// The entries of the folder itself, in name order: every sub-folder, and the files that match
// the mask, whose sizes are added up in ATailleTotale. Links to folders are not followed.
// Raises ("Impossible de lister le dossier %s") when the folder cannot be read.
std::vector<TypeEntreeRepertoire> EntreesAvecTailleTotale(const std::string& ADossier, const std::string& AMasque,
                                                           int64_t& ATailleTotale);
// The files matching the mask in the folder, and in all its sub-folders when ARecursif.
int32_t NombreFichiersCorrespondants(const std::string& ADossier, const std::string& AMasque, bool ARecursif);

}  // namespace qv
