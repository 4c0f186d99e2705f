#include "comm/tcp/EchangesTcp.h"

#include <algorithm>

#include "core/base/BufferDynamique.h"

namespace qv {

void DecoderTrames(TBufferDynamique& ABuffer, const std::string& ANomCanal, int32_t ATailleMax,
                   const std::function<bool()>& AActif, const std::function<bool(TypeOrdreTcp&)>& ATraiterOrdre) {
  TypeOrdreTcp LOrdre;
  while (AActif()) {
    switch (DecoderEnteteTrame(ABuffer, LOrdre, ANomCanal, ATailleMax)) {
      case TypeResultatTrame::trOrdre:
        if (!ATraiterOrdre(LOrdre)) return;
        break;
      case TypeResultatTrame::trVide:
        break;
      case TypeResultatTrame::trAucune:
      case TypeResultatTrame::trOrdreReseauRejete:
        return;
    }
  }
}

bool EcrireDonnees(ISocketBufferDynamique& ASocket, bool AConnecte, TBufferDynamique& AEmission, const uint8_t* AOctets,
                   size_t ATaille, uint64_t ATailleMaxFile) {
  size_t LEnvoye = 0;
  try {
    if (AEmission.EstVide()) {
      while (LEnvoye < ATaille) {
        const size_t LPiece = std::min<size_t>(ATaille - LEnvoye, TBufferDynamique::KTaillePieceEnvoi);
        const int32_t LPris = AConnecte ? ASocket.SendBuf(AOctets + LEnvoye, static_cast<int32_t>(LPiece)) : 0;
        if (LPris > 0) LEnvoye += static_cast<size_t>(LPris);
        if (LPris < static_cast<int32_t>(LPiece)) break;
      }
    } else {
      AEmission.EcrireSocket(ASocket);
    }
  } catch (const std::exception&) {
    return true;
  }
  if (LEnvoye < ATaille && AConnecte) {
    // The queue holds at most a little more than its cap, so one append never overflows it.
    if (static_cast<uint64_t>(AEmission.GetSize()) + (ATaille - LEnvoye) > ATailleMaxFile) return true;
    AEmission.Put(AOctets + LEnvoye, static_cast<uint32_t>(ATaille - LEnvoye));
  }
  return false;
}

}  // namespace qv
