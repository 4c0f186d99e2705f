// File names marked with a suffix or a version (the copy of a file that gets replaced), a
// file copy that never leaves a half-written target, and the path of the local socket
// through which a server announces itself and is administered.
#pragma once

#include <string>

#include "core/base/Version.h"

namespace qv {

// Inserts ASuffixe between the bare name and the extension; a suffix of blanks changes
// nothing. A name without folder comes back absolute, against the current directory.
void AjouterSuffixeNomFichier(const std::string& ASuffixe, std::string& ANomFichier);
// The suffix "_V_" and the first three numbers of AVersion joined by "_" (missing ones are 0).
void AjouterVersionNomFichier(const TypeVersion& AVersion, std::string& ANomFichier);
// Whether the copy succeeded; without AEcraser an existing target makes it fail. The target
// appears whole or not at all.
bool CopierFichier(const std::string& ANomExistant, const std::string& ANouveauNom, bool AEcraser);
// $XDG_RUNTIME_DIR for a user run, else the service's /run/QvServer.
std::string DossierSocketsServeur();
// The base path of the server's local sockets, in the runtime folder:
// ADossier/VexorSystemes/ATexte1/ATexte2/ATexte3/a.b.c.d (first four numbers of AVersion);
// the caller appends a last part such as "/Declaration". Texts that are not plain names
// (empty, "." or "..", a separator) are refused.
std::string NomTubeServeur(const std::string& ATexte1, const std::string& ATexte2, const std::string& ATexte3,
                           const TypeVersion& AVersion, const std::string& ADossier = DossierSocketsServeur());

}  // namespace qv
