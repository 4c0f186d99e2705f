// The user that runs the process and its session, in place of the Windows account calls:
// the account comes from the password database (getpwuid_r), the session is the process's
// session (getsid).
#pragma once

#include <cstdint>
#include <string>

namespace qv::platform {

// Formats of the extended user name that callers ask for.
inline constexpr int NameSamCompatible = 2;

// The login name of the effective user; with NameSamCompatible the host name, a backslash
// and the login name. An account missing from the database gives its numeric id; empty
// only when nothing can be found.
std::string NomUtilisateurWindows(int AFormat);
// The session of the process; -1 with errno set on failure.
int64_t IdentifiantSessionSysteme();

}  // namespace qv::platform
