// What the data server takes from the system it runs on: the system journal's socket, the
// settings store of this run, and the check that the server may run outside the service
// manager.
#pragma once

#include <string>

namespace qv {

// "/dev/log"; builds with the test-support services take $QV_JOURNAL_SYSTEME when it is set,
// so that end-to-end tests read the journal lines.
std::string CheminJournalSystemeServeur();
// The settings store: $CONFIGURATION_DIRECTORY/parametres.xml under systemd, else the
// user's store ($XDG_CONFIG_HOME/QvServer/parametres.xml).
std::string FichierReglagesServeur();
// True when a debugger or tracer is attached (TracerPid of /proc/self/status).
bool SousDebogueur();
// Returns when the program runs under the service manager ("svc"), under a debugger, or when
// the option "autoriserlancementserveursansservicent" is set; raises otherwise.
void VerifierLancementEnService();

}  // namespace qv
