#include "platform/ProcessusEnfant.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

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
  std::vector<char*> LArgv;
  for (const auto& A : AArguments) LArgv.push_back(const_cast<char*>(A.c_str()));
  LArgv.push_back(nullptr);
  posix_spawn_file_actions_t LActions;
  posix_spawn_file_actions_init(&LActions);
  posix_spawn_file_actions_adddup2(&LActions, LTube[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&LActions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t LPid = 0;
  const int LCode = ::posix_spawnp(&LPid, LArgv[0], &LActions, nullptr, LArgv.data(), environ);
  posix_spawn_file_actions_destroy(&LActions);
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
  int LStatut = 0;
  while (::waitpid(LPid, &LStatut, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(LStatut)) LResultat.Statut = WEXITSTATUS(LStatut);
  return LResultat;
}

}  // namespace qv::platform
