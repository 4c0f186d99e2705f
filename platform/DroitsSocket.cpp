#include "platform/DroitsSocket.h"

#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace qv::platform {

namespace {

bool EstUtilisateursOrdinaires(std::string_view ASid) {
  static constexpr std::array<std::string_view, 4> KSids = {"WD", "AU", "IU", "BU"};
  return std::find(KSids.begin(), KSids.end(), ASid) != KSids.end();
}

// "type;flags;rights;object;inherited object;sid" split on ';' (exactly six fields).
std::optional<std::array<std::string_view, 6>> ChampsEntree(std::string_view AEntree) {
  std::array<std::string_view, 6> LChamps;
  for (size_t I = 0; I < 6; ++I) {
    const size_t LPointVirgule = AEntree.find(';');
    if ((LPointVirgule == std::string_view::npos) != (I == 5)) return std::nullopt;
    LChamps[I] = AEntree.substr(0, LPointVirgule);
    AEntree = I == 5 ? std::string_view() : AEntree.substr(LPointVirgule + 1);
  }
  return LChamps;
}

bool MembreDuGroupe(uid_t AUid, gid_t AGidPrincipal, gid_t AGroupe) {
  if (AGidPrincipal == AGroupe) return true;
  std::vector<char> LTampon(16384);
  passwd LCompte;
  passwd* LTrouve = nullptr;
  if (::getpwuid_r(AUid, &LCompte, LTampon.data(), LTampon.size(), &LTrouve) != 0 || !LTrouve) return false;
  int LNombre = 64;
  std::vector<gid_t> LGroupes(static_cast<size_t>(LNombre));
  if (::getgrouplist(LCompte.pw_name, AGidPrincipal, LGroupes.data(), &LNombre) < 0) {
    LGroupes.resize(static_cast<size_t>(LNombre));
    if (::getgrouplist(LCompte.pw_name, AGidPrincipal, LGroupes.data(), &LNombre) < 0) return false;
  }
  LGroupes.resize(static_cast<size_t>(LNombre));
  return std::find(LGroupes.begin(), LGroupes.end(), AGroupe) != LGroupes.end();
}

}  // namespace

std::optional<TypeDroitsSocket> DroitsSocketDepuisSddl(std::string_view ASddl) {
  if (ASddl.substr(0, 2) != "D:") return std::nullopt;
  std::string_view LReste = ASddl.substr(2);
  if (LReste == "NO_ACCESS_CONTROL") return TypeDroitsSocket{true};
  // Control flags of the list (P, AI, AR) come before the first entry.
  const size_t LPremiere = std::min(LReste.find('('), LReste.size());
  if (LReste.substr(0, LPremiere).find_first_not_of("PAIR") != std::string_view::npos) return std::nullopt;
  LReste.remove_prefix(LPremiere);
  TypeDroitsSocket LDroits;
  bool LRefuseATous = false;
  while (!LReste.empty()) {
    const size_t LFermante = LReste.find(')');
    if (LReste.front() != '(' || LFermante == std::string_view::npos) return std::nullopt;
    const auto LChamps = ChampsEntree(LReste.substr(1, LFermante - 1));
    if (!LChamps) return std::nullopt;
    const std::string_view LType = (*LChamps)[0], LSid = (*LChamps)[5];
    if (LType == "A" && EstUtilisateursOrdinaires(LSid)) LDroits.GroupeAdmis = true;
    if (LType == "D" && LSid == "WD") LRefuseATous = true;
    LReste.remove_prefix(LFermante + 1);
  }
  if (LRefuseATous) LDroits.GroupeAdmis = false;
  return LDroits;
}

bool PairSocketAdmis(int AFd, const TypeDroitsSocket& ADroits, gid_t AGroupe) {
  ucred LPair = {};
  socklen_t LTaille = sizeof(LPair);
  if (::getsockopt(AFd, SOL_SOCKET, SO_PEERCRED, &LPair, &LTaille) != 0) return false;
  if (LPair.uid == ::geteuid() || LPair.uid == 0) return true;
  return ADroits.GroupeAdmis && MembreDuGroupe(LPair.uid, LPair.gid, AGroupe);
}

}  // namespace qv::platform
