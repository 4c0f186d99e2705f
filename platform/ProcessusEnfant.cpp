#include "platform/ProcessusEnfant.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/LancementProgramme.h"

namespace qv::platform {

TypeResultatProcessus ExecuterProgramme(const std::vector<std::string>& AArguments) {
  TypeResultatProcessus LResultat;
  if (AArguments.empty()) {
    LResultat.Erreur = EINVAL;
    return LResultat;
  }
  int LTube[2];
  if (::pipe2(LTube, O_CLOEXEC) != 0) {
    LResultat.Erreur = errno;
    return LResultat;
  }
  pid_t LPid = 0;
  const int LCode = DemarrerProcessus(AArguments, {}, {LTube[1], true}, LPid);
  ::close(LTube[1]);
  if (LCode != 0) {
    ::close(LTube[0]);
    LResultat.Erreur = LCode;
    return LResultat;
  }
  char LTampon[4096];
  for (;;) {
    const ssize_t N = ::read(LTube[0], LTampon, sizeof(LTampon));
    if (N > 0) {
      LResultat.Sortie.append(LTampon, static_cast<size_t>(N));
    } else if (N == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(LTube[0]);
  const int LStatut = AttendreFinProcessus(LPid);
  if (WIFEXITED(LStatut)) LResultat.Statut = WEXITSTATUS(LStatut);
  return LResultat;
}

}  // namespace qv::platform
