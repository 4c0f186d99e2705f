#include "platform/LancementProgramme.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace qv::platform {

int LancerProcessus(const std::string& AProgramme, const std::vector<std::string>& AArguments,
                    const std::string& ADossier, const std::function<void(pid_t)>& ASurProcessus) {
  if (AProgramme.empty()) return ENOENT;
  std::vector<char*> LArgv;
  LArgv.push_back(const_cast<char*>(AProgramme.c_str()));
  for (const std::string& A : AArguments) LArgv.push_back(const_cast<char*>(A.c_str()));
  LArgv.push_back(nullptr);
  posix_spawn_file_actions_t LActions;
  posix_spawn_file_actions_init(&LActions);
  if (!ADossier.empty()) posix_spawn_file_actions_addchdir_np(&LActions, ADossier.c_str());
  pid_t LPid = 0;
  const int LErreur = ::posix_spawnp(&LPid, AProgramme.c_str(), &LActions, nullptr, LArgv.data(), environ);
  posix_spawn_file_actions_destroy(&LActions);
  if (LErreur != 0) return LErreur;
  if (ASurProcessus) {
    ASurProcessus(LPid);
  } else {
    std::thread([LPid] {
      int LStatut = 0;
      while (::waitpid(LPid, &LStatut, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  }
  return 0;
}

}  // namespace qv::platform
