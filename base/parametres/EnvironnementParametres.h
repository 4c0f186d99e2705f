// What the parameter sets ask of the running server until the application framework
// offers it: the server's data folder and the distribution country.
#pragma once

#include <optional>
#include <string>

#include "core/base/ProduitVexorSystemes.h"
#include "model/domains/Calendrier.h"

namespace qv {

// The server's data folder: $STATE_DIRECTORY under systemd, else $XDG_DATA_HOME/QvServer,
// else ~/.local/share/QvServer; a set value wins.
std::string DossierDonneesServeur();
void FixerDossierDonneesServeur(std::optional<std::string> ADossier);

class TDictionnaireExtensions;
// The distribution country of the base's own application information, else of the
// process's; France without either.
TypePaysDistribution PaysDistribution(TDictionnaireExtensions* AExtensions);

}  // namespace qv
