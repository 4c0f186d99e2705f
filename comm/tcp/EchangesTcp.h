// The two halves of a connection's traffic that do not depend on the socket layer: taking
// every whole frame out of the reception buffer after a read, and sending a frame in pieces
// of at most 1,024 bytes behind whatever is already queued.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "comm/tcp/TrameTcp.h"

namespace qv {

class TBufferDynamique;
struct ISocketBufferDynamique;

// A connection whose emission queue grows past this is closed: its peer no longer reads.
inline constexpr uint64_t KTailleMaxFileEmission = 524'288'000;

// Decodes frames while AActif answers true and a whole frame is there, handing each order to
// ATraiterOrdre; stops when it answers false. Faults propagate as DecoderEnteteTrame raises them.
void DecoderTrames(TBufferDynamique& ABuffer, const std::string& ANomCanal, int32_t ATailleMax,
                   const std::function<bool()>& AActif, const std::function<bool(TypeOrdreTcp&)>& ATraiterOrdre);

// Sends AOctets on ASocket, directly when nothing is queued (while AConnecte; pieces of at most
// 1,024 bytes, stopping at the first short send), else behind the queue after trying to flush
// it; what is left is queued in AEmission. Answers true when the socket must be closed: a send
// raised, or the queue passed ATailleMaxFile.
bool EcrireDonnees(ISocketBufferDynamique& ASocket, bool AConnecte, TBufferDynamique& AEmission, const uint8_t* AOctets,
                   size_t ATaille, uint64_t ATailleMaxFile = KTailleMaxFileEmission);

}  // namespace qv
