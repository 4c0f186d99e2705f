// Bytes from a peer, received in blocks, taken out frame by frame under a small cap: every
// outcome is a frame, a wait or a format fault that empties the buffer; a decoded order
// built again by our writer reads back the same, and its receiver's checks hold.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "comm/tcp/TrameTcp.h"
#include "core/base/BufferDynamique.h"

namespace {

void Verifier(bool ACondition) {
  if (!ACondition) std::abort();
}

void VerifierRelecture(const qv::TypeOrdreTcp& AOrdre) {
  qv::TypePiecesOrdre LPieces{AOrdre.Octets};
  const qv::TypeOctetsTcp LTrame = qv::ConstruireTrameOrdre(AOrdre.IdentConnexion, AOrdre.Ordre, LPieces);
  qv::TBufferDynamique LBuffer;
  LBuffer.Put(LTrame.data(), static_cast<uint32_t>(LTrame.size()));
  qv::TypeOrdreTcp LRelu;
  const auto LResultat = qv::DecoderEnteteTrame(LBuffer, LRelu, "relecture");
  Verifier(LResultat == qv::TypeResultatTrame::trOrdre);
  Verifier(LRelu.Ordre == AOrdre.Ordre && LRelu.IdentConnexion == AOrdre.IdentConnexion && LRelu.Octets == AOrdre.Octets);
  Verifier(LBuffer.GetSize() == 0);
}

// The receivers' checks of each order: a fault is a format fault, never a read past the bytes.
void LireOrdre(const qv::TypeOrdreTcp& AOrdre) {
  try {
    switch (AOrdre.Ordre) {
      case qv::CM_HEARTBIT: qv::VerifierHeartBit(AOrdre, "fuzz"); break;
      case qv::CM_ENVOYER_HOST: qv::VerifierTailleHost(AOrdre, "fuzz"); break;
      case qv::CM_DEMANDER_IDENT_CONNEXION: {
        const auto L = qv::LireDemandeIdentConnexion(AOrdre, "fuzz");
        Verifier(qv::EcrireDemandeIdentConnexion(L).size() == AOrdre.Octets.size());
        break;
      }
      case qv::CM_ENVOYER_IDENT_CONNEXION: qv::LireIdentConnexion(AOrdre, "fuzz"); break;
      case qv::CM_NOTIFDECONNEXIONCLIENTPASSERELLE: qv::LireNotifDeconnexionClientPasserelle(AOrdre, "fuzz"); break;
      case qv::CM_ENVOYER_OrdreReseau:
        Verifier(qv::LireOrdreReseau(AOrdre, "fuzz").Parametre.size() + qv::KTailleEnteteOrdreReseau <=
                 AOrdre.Octets.size());
        break;
      default: qv::LeverOrdreInconnu(AOrdre, "fuzz");
    }
  } catch (const qv::EMauvaisFormatEchangeDonneesException&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  if (ATaille == 0) return 0;
  // The first byte sets the size of the received blocks.
  const size_t LBloc = AData[0] % 64 + 1;
  qv::TBufferDynamique LBuffer;
  qv::TypeOrdreTcp LOrdre;
  for (size_t I = 1; I < ATaille; I += LBloc) {
    const size_t LTaille = std::min(LBloc, ATaille - I);
    LBuffer.Put(AData + I, static_cast<uint32_t>(LTaille));
    for (;;) {
      const int32_t LAvant = LBuffer.GetSize();
      qv::TypeResultatTrame LResultat;
      try {
        LResultat = qv::DecoderEnteteTrame(LBuffer, LOrdre, "fuzz", 1 << 20);
      } catch (const qv::EMauvaisFormatEchangeDonneesException&) {
        Verifier(LBuffer.GetSize() == 0);
        break;
      }
      if (LResultat == qv::TypeResultatTrame::trAucune) {
        Verifier(LBuffer.GetSize() == LAvant);
        break;
      }
      Verifier(LBuffer.GetSize() < LAvant);
      if (LResultat == qv::TypeResultatTrame::trOrdre) {
        VerifierRelecture(LOrdre);
        LireOrdre(LOrdre);
      }
      if (LResultat == qv::TypeResultatTrame::trOrdreReseauRejete) break;
    }
  }
  return 0;
}
