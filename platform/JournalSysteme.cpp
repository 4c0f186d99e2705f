#include "platform/JournalSysteme.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

#include <cstring>
#include <ctime>

namespace qv::platform {
namespace {

// Facility and severity of each kind: security audits go to the authorisation facility.
int Priorite(TypeGraviteJournal AGravite) {
  switch (AGravite) {
    case TypeGraviteJournal::Erreur: return LOG_DAEMON | LOG_ERR;
    case TypeGraviteJournal::Avertissement: return LOG_DAEMON | LOG_WARNING;
    case TypeGraviteJournal::Information: return LOG_DAEMON | LOG_INFO;
    case TypeGraviteJournal::SuccesSecurite: return LOG_AUTHPRIV | LOG_NOTICE;
    case TypeGraviteJournal::EchecSecurite: return LOG_AUTHPRIV | LOG_WARNING;
  }
  return LOG_DAEMON | LOG_INFO;
}

}  // namespace

TJournalSysteme::TJournalSysteme(std::string ASource, std::string ACheminSocket)
    : FSource(std::move(ASource)), FCheminSocket(std::move(ACheminSocket)) {}

TJournalSysteme::~TJournalSysteme() { Fermer(); }

bool TJournalSysteme::Connecter() {
  sockaddr_un LAdresse{};
  if (FCheminSocket.size() >= sizeof(LAdresse.sun_path)) return false;
  LAdresse.sun_family = AF_UNIX;
  std::memcpy(LAdresse.sun_path, FCheminSocket.c_str(), FCheminSocket.size() + 1);
  FSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (FSocket < 0) return false;
  if (::connect(FSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) != 0) {
    Fermer();
    return false;
  }
  return true;
}

void TJournalSysteme::Fermer() {
  if (FSocket >= 0) ::close(FSocket);
  FSocket = -1;
}

bool TJournalSysteme::Ecrire(TypeGraviteJournal AGravite, const std::string& AMessage) {
  if (FSocket < 0 && !Connecter()) return false;
  char LHorodatage[32];
  const std::time_t LMaintenant = std::time(nullptr);
  std::tm LTm{};
  ::localtime_r(&LMaintenant, &LTm);
  std::strftime(LHorodatage, sizeof(LHorodatage), "%b %e %H:%M:%S", &LTm);
  const std::string LDatagramme = "<" + std::to_string(Priorite(AGravite)) + ">" + LHorodatage + " " + FSource + "[" +
                                  std::to_string(::getpid()) + "]: " + AMessage;
  if (::send(FSocket, LDatagramme.data(), LDatagramme.size(), MSG_NOSIGNAL) >= 0) return true;
  // The journal went away (restarted daemon): reconnect on the next message.
  Fermer();
  return false;
}

}  // namespace qv::platform
