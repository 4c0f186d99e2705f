// Who may connect to a local socket, in place of the security descriptors of named pipes:
// a mode for the socket file and the rule checked on each peer's credentials (SO_PEERCRED).
// The owner and root always pass; group members pass when the group is admitted.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string_view>

namespace qv::platform {

struct TypeDroitsSocket {
  bool GroupeAdmis = false;
  mode_t Mode() const { return GroupeAdmis ? 0660 : 0600; }
};

// The rights of a discretionary access list written as an SDDL text ("D:(A;;GA;;;WD)"):
// an allowance to everyone, authenticated, interactive or built-in users admits the group
// (never the world), a denial to everyone withdraws it, other entries keep the owner
// alone; "D:NO_ACCESS_CONTROL" admits the group. Nullopt when the text cannot be read.
std::optional<TypeDroitsSocket> DroitsSocketDepuisSddl(std::string_view ASddl);

// The peer of a connected local socket passes the rule; AGroupe is the socket file's group.
bool PairSocketAdmis(int AFd, const TypeDroitsSocket& ADroits, gid_t AGroupe);

}  // namespace qv::platform
