// The console's stop signals, handed to one handler on a thread of its own (never in the
// signal context): SIGINT as code 0, SIGQUIT 1, SIGHUP 2, SIGTERM 6. A handler that answers
// false lets the signal take its default action.
#pragma once

#include <cstdint>
#include <functional>

namespace qv::platform {

using TGestionnaireSignauxConsole = std::function<bool(uint32_t ACode)>;

// An empty handler uninstalls: the signals get their default actions back.
void DefinirGestionnaireSignauxConsole(TGestionnaireSignauxConsole AGestionnaire);

}  // namespace qv::platform
