#include "platform/LancementProgramme.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace qv::platform {

int DemarrerProcessus(const std::vector<std::string>& AArgv, const std::string& ADossier,
                      const TypeFluxProcessus& AFlux, pid_t& APid) {
  if (AArgv.empty() || AArgv.front().empty()) return ENOENT;
  std::vector<char*> LArgv;
  for (const std::string& A : AArgv) LArgv.push_back(const_cast<char*>(A.c_str()));
  LArgv.push_back(nullptr);
  posix_spawn_file_actions_t LActions;
  posix_spawn_file_actions_init(&LActions);
  if (AFlux.Sortie >= 0) posix_spawn_file_actions_adddup2(&LActions, AFlux.Sortie, STDOUT_FILENO);
  if (AFlux.EntreeVide) posix_spawn_file_actions_addopen(&LActions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (!ADossier.empty()) posix_spawn_file_actions_addchdir_np(&LActions, ADossier.c_str());
  APid = 0;
  const int LErreur = ::posix_spawnp(&APid, LArgv[0], &LActions, nullptr, LArgv.data(), environ);
  posix_spawn_file_actions_destroy(&LActions);
  return LErreur;
}

int AttendreFinProcessus(pid_t APid) {
  int LStatut = 0;
  while (::waitpid(APid, &LStatut, 0) < 0 && errno == EINTR) {
  }
  return LStatut;
}

int LancerProcessus(const std::string& AProgramme, const std::vector<std::string>& AArguments,
                    const std::string& ADossier, const std::function<void(pid_t)>& ASurProcessus) {
  if (AProgramme.empty()) return ENOENT;
  std::vector<std::string> LArgv{AProgramme};
  LArgv.insert(LArgv.end(), AArguments.begin(), AArguments.end());
  pid_t LPid = 0;
  const int LErreur = DemarrerProcessus(LArgv, ADossier, {}, LPid);
  if (LErreur != 0) return LErreur;
  if (ASurProcessus) {
    ASurProcessus(LPid);
  } else {
    std::thread([LPid] { AttendreFinProcessus(LPid); }).detach();
  }
  return 0;
}

}  // namespace qv::platform
