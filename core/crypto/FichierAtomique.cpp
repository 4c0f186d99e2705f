#include "core/crypto/FichierAtomique.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace qv {

int EcrireFichierAtomique(const std::string& ANom, const void* AOctets, size_t ATaille, mode_t AMode) {
  const std::string LTemporaire = ANom + ".tmp";
  unlink(LTemporaire.c_str());
  const int LFd = open(LTemporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, AMode);
  if (LFd < 0) return errno;
  int LErreur = 0;
  size_t LEcrit = 0;
  while (LErreur == 0 && LEcrit < ATaille) {
    const ssize_t N = write(LFd, static_cast<const char*>(AOctets) + LEcrit, ATaille - LEcrit);
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) LErreur = N < 0 ? errno : EIO;
    else LEcrit += static_cast<size_t>(N);
  }
  if (LErreur == 0 && fsync(LFd) != 0) LErreur = errno;
  close(LFd);
  if (LErreur == 0 && rename(LTemporaire.c_str(), ANom.c_str()) != 0) LErreur = errno;
  if (LErreur != 0) unlink(LTemporaire.c_str());
  return LErreur;
}

}  // namespace qv
