#include "platform/Utilisateur.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace qv::platform {
namespace {

std::string NomDeConnexion() {
  long LTaille = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> LTampon(static_cast<size_t>(LTaille > 0 ? LTaille : 1024));
  for (;;) {
    passwd LEntree{};
    passwd* LResultat = nullptr;
    const int LErreur = getpwuid_r(geteuid(), &LEntree, LTampon.data(), LTampon.size(), &LResultat);
    if (LErreur == ERANGE && LTampon.size() < (1u << 20)) {
      LTampon.resize(LTampon.size() * 2);
      continue;
    }
    if (LErreur == 0 && LResultat && LResultat->pw_name) return LResultat->pw_name;
    // An account without an entry (a container's arbitrary uid) still has a name to show.
    return std::to_string(geteuid());
  }
}

}  // namespace

std::string NomUtilisateurWindows(int AFormat) {
  const std::string LNom = NomDeConnexion();
  if (AFormat != NameSamCompatible) return LNom;
  char LHote[256] = {};
  if (gethostname(LHote, sizeof(LHote) - 1) != 0) return LNom;
  std::string LDomaine(LHote);
  LDomaine = LDomaine.substr(0, LDomaine.find('.'));
  return LDomaine.empty() ? LNom : LDomaine + "\\" + LNom;
}

int64_t IdentifiantSessionSysteme() { return getsid(0); }

}  // namespace qv::platform
