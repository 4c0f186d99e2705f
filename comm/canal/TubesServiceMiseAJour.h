// The pipes of the machine's update service, as Unix sockets: a pipe name "\\.\pipe\a\b\c"
// is the socket a/b/c under the runtime folder. The current pipe is a byte stream (version-14
// frames, framed as stream messages); the older one keeps message boundaries (SOCK_SEQPACKET)
// and speaks version 3.
#pragma once

#include <string>
#include <string_view>

#include "comm/transport/PointsDAttache.h"

namespace qv {

inline constexpr char KNomTubeServiceMiseAJour[] = R"(\\.\pipe\VexorSystemes\ServiceMiseAJour\win64\v1.0)";
inline constexpr char KNomTubeServiceMiseAJourV3[] = R"(\\.\pipe\VexorSystemes\ServiceMiseAJour\v1.0)";

// The socket path of a pipe name under ADossier; raises EArgumentInvalide for a name that is
// not a pipe's, or that holds an empty, "." or ".." part or a "/".
std::string CheminTubeNomme(std::string_view ANomTube, const std::string& ADossier);
// The client endpoint of the update service's current pipe, or of the older one (AVersion3).
TRef<IPointDAttacheCanauxCommunication> CreerPointDAttacheServiceMiseAJour(bool AVersion3, const std::string& ADossier);

}  // namespace qv
