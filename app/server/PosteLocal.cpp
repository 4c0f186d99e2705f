#include "app/server/PosteLocal.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>

namespace qv {

std::string TPosteLocal::NomMachine() {
  char LNom[256] = {};
  if (::gethostname(LNom, sizeof(LNom) - 1) != 0) return {};
  return LNom;
}

std::vector<std::string> TPosteLocal::AdressesIP() {
  std::vector<std::string> L;
  ifaddrs* LListe = nullptr;
  if (::getifaddrs(&LListe) != 0) return L;
  for (const ifaddrs* I = LListe; I; I = I->ifa_next) {
    if (!I->ifa_addr || I->ifa_addr->sa_family != AF_INET || !(I->ifa_flags & IFF_UP) || (I->ifa_flags & IFF_LOOPBACK)) continue;
    char LTexte[INET_ADDRSTRLEN] = {};
    const auto* LAdresse = reinterpret_cast<const sockaddr_in*>(I->ifa_addr);
    if (::inet_ntop(AF_INET, &LAdresse->sin_addr, LTexte, sizeof(LTexte)) && std::find(L.begin(), L.end(), LTexte) == L.end())
      L.emplace_back(LTexte);
  }
  ::freeifaddrs(LListe);
  return L;
}

bool EstAdresseDuPoste(IPosteLocal& APoste, const std::string& AAdresse, bool AAccepterBouclage) {
  in_addr LAdresse{};
  if (::inet_pton(AF_INET, AAdresse.c_str(), &LAdresse) != 1) return false;
  if (AAccepterBouclage && (ntohl(LAdresse.s_addr) >> 24) == 127) return true;
  char LNormale[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &LAdresse, LNormale, sizeof(LNormale));
  const std::vector<std::string> LAdresses = APoste.AdressesIP();
  return std::find(LAdresses.begin(), LAdresses.end(), LNormale) != LAdresses.end();
}

}  // namespace qv
