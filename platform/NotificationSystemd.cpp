#include "platform/NotificationSystemd.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace qv::platform {

namespace {

// The socket's address, or false when the variable is missing or names no valid socket.
bool AdresseNotification(sockaddr_un& AAdresse, socklen_t& ALongueur) {
  const char* LNom = std::getenv("NOTIFY_SOCKET");
  if (LNom == nullptr) return false;
  const size_t LTaille = std::strlen(LNom);
  if (LTaille < 2 || LTaille >= sizeof(AAdresse.sun_path) || (LNom[0] != '/' && LNom[0] != '@')) return false;
  std::memset(&AAdresse, 0, sizeof(AAdresse));
  AAdresse.sun_family = AF_UNIX;
  std::memcpy(AAdresse.sun_path, LNom, LTaille);
  if (LNom[0] == '@') AAdresse.sun_path[0] = '\0';
  ALongueur = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + LTaille + (LNom[0] == '/' ? 1 : 0));
  return true;
}

}  // namespace

bool GestionnaireServicesEcoute() {
  sockaddr_un LAdresse;
  socklen_t LLongueur;
  return AdresseNotification(LAdresse, LLongueur);
}

bool NotifierGestionnaireServices(const std::string& AEtat) {
  sockaddr_un LAdresse;
  socklen_t LLongueur;
  if (!AdresseNotification(LAdresse, LLongueur)) return false;
  const int LSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (LSocket < 0) return false;
  const ssize_t LEnvoye = ::sendto(LSocket, AEtat.data(), AEtat.size(), MSG_NOSIGNAL,
                                   reinterpret_cast<const sockaddr*>(&LAdresse), LLongueur);
  ::close(LSocket);
  return LEnvoye == static_cast<ssize_t>(AEtat.size());
}

}  // namespace qv::platform
