#include "platform/VerrouInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/ObjetsNommes.h"

namespace qv::platform {

std::string DossierExecution() {
  std::string L;
  if (const char* R = std::getenv("RUNTIME_DIRECTORY"); R && *R) {
    L = R;
    L = L.substr(0, L.find(':'));
  } else if (const char* X = std::getenv("XDG_RUNTIME_DIR"); X && *X) {
    L = std::string(X) + "/QvServer";
  } else {
    L = "/tmp/qvserver-" + std::to_string(::getuid());
  }
  if (::mkdir(L.c_str(), 0700) != 0 && errno == ENOENT) {
    std::error_code E;
    std::filesystem::create_directories(L, E);
    ::chmod(L.c_str(), 0700);
  }
  return L;
}

TVerrouInstance::TVerrouInstance(const std::string& ANom)
    : FNomFichier(DossierExecution() + "/" + NomObjetPartage(ANom) + ".lock") {}

TVerrouInstance::~TVerrouInstance() {
  if (FFd >= 0) ::close(FFd);
}

bool TVerrouInstance::Prendre(bool ATestSeulement) {
  const int LFd = ::open(FNomFichier.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (LFd < 0) return false;
  if (::flock(LFd, LOCK_EX | LOCK_NB) != 0) {
    ::close(LFd);
    return false;
  }
  if (ATestSeulement) {
    ::close(LFd);
  } else {
    if (FFd >= 0) ::close(FFd);
    FFd = LFd;
  }
  return true;
}

}  // namespace qv::platform
