#include "core/base/vocabulary/ServiceMonoInstance.h"

#include <netdb.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <climits>

#include "core/base/ErreurSysteme.h"
#include "core/crypto/Empreintes.h"

namespace qv {

namespace {
// Digests of the domains of the networks that have a class of their own, with that class:
// the first gives 1, the second 2, the third 3, the fourth 4, the fifth 3. The networks are
// named under the reserved ".invalid" domain (site1.invalid to site5.invalid) until real
// ones are known, so that no real network is classed by mistake.
struct ReseauConnu {
  std::string_view Empreinte;
  uint32_t Classe;
};
constexpr std::array<ReseauConnu, 5> CReseauxConnus{{
    {"e07f253c1de3b67c9558dea8cdbae016", 1},
    {"243efdb6345cab04ea9830b990b2361f", 2},
    {"e57e2f81085fcb80863ab9e54c6cc40e", 3},
    {"e42423fd763563776ebc5674507b46cd", 4},
    {"ef04b131c8d00ad3c313a16a17235709", 3},
}};

bool MemeHexa(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t I = 0; I < A.size(); ++I)
    if (std::tolower(static_cast<unsigned char>(A[I])) != std::tolower(static_cast<unsigned char>(B[I]))) return false;
  return true;
}
}  // namespace

uint32_t ClasseSite(std::string_view ADomaineDns) {
  const std::string LEmpreinte = EmpreinteMd5EnChaine(CalculerMd5Chaine(ADomaineDns));
  for (const ReseauConnu& R : CReseauxConnus)
    if (MemeHexa(LEmpreinte, R.Empreinte)) return R.Classe;
  return 1;
}

uint32_t IdentifiantServiceMonoInstance(uint32_t A, uint32_t B, std::string_view ADomaineDns) {
  return A | (B << 8) | (ClasseSite(ADomaineDns) << 28);
}
uint32_t IdentifiantServiceMonoInstance(uint32_t A, uint32_t B) {
  return IdentifiantServiceMonoInstance(A, B, DomaineDnsMachine());
}

std::string DomaineDnsMachine() {
  char LHote[HOST_NAME_MAX + 1] = {};
  if (gethostname(LHote, sizeof LHote - 1) != 0) LeverErreurSysteme("gethostname");
  std::string LNom = LHote;
  if (LNom.find('.') == std::string::npos) {
    addrinfo LIndice{};
    LIndice.ai_flags = AI_CANONNAME;
    addrinfo* LResultat = nullptr;
    if (getaddrinfo(LHote, nullptr, &LIndice, &LResultat) == 0) {
      if (LResultat && LResultat->ai_canonname) LNom = LResultat->ai_canonname;
      freeaddrinfo(LResultat);
    }
  }
  const size_t LPoint = LNom.find('.');
  return LPoint == std::string::npos ? std::string() : LNom.substr(LPoint + 1);
}

}  // namespace qv
