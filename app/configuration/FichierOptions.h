// The option files of the option sets: "<set name>.xml" in the program's private folder, a
// document "Options" whose children are the set's values as property elements ("Boolean"
// with "nom" and "val"). This least binder reads the top-level switches of
// "Options CommunProduits" into the process-wide record.
#pragma once

#include <string>

namespace qv {

// False when the file is absent or could not be applied. A file that is no XML, or that
// holds one of the switches under another kind or with an unreadable value, is deleted and
// the switches already read keep their values (the others their defaults).
bool ChargerOptionsCommunProduits(const std::string& AFichier);

}  // namespace qv
