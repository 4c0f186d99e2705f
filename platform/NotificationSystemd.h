// The service manager's notification protocol: state lines ("READY=1", "STOPPING=1",
// "EXTEND_TIMEOUT_USEC=…") sent as one datagram to the socket named by $NOTIFY_SOCKET
// (a path, or an abstract name written with a leading '@'). Without the variable, nothing
// is sent: the program was not started by a manager that listens.
#pragma once

#include <string>

namespace qv::platform {

// False when there is no socket to send to or the datagram could not be sent.
bool NotifierGestionnaireServices(const std::string& AEtat);
bool GestionnaireServicesEcoute();

}  // namespace qv::platform
