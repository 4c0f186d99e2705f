// Bytes from a peer, received in blocks, taken out frame by frame under a small cap: every
// outcome is a frame, a wait or a format fault that empties the buffer; a decoded order
// built again by our writer reads back the same, and its receiver's checks hold, host
// messages read as the server and the client read them included.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "comm/tcp/EnvoiHost.h"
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

// What the server and the client make of a host message: a complete one written again by us
// reads back complete with the same fields.
void LireHosts(const std::vector<uint8_t>& AOctets) {
  qv::TEnvoiHostClient LClient;
  if (LClient.Deserialiser(AOctets)) {
    std::vector<uint8_t> L;
    LClient.Serialiser(qv::VHC_HostClient, L);
    qv::TEnvoiHostClient LRelu;
    Verifier(LRelu.Deserialiser(L) && LRelu.FHost == LClient.FHost && LRelu.FIdSession == LClient.FIdSession &&
             LRelu.FOptions == LClient.FOptions && LRelu.FVersion == LClient.FVersion);
  }
  qv::TEnvoiHostServeur LServeur;
  if (LServeur.Deserialiser(AOctets)) {
    std::vector<uint8_t> L;
    LServeur.Serialiser(qv::VHS_HostServeur, L);
    qv::TEnvoiHostServeur LRelu;
    Verifier(LRelu.Deserialiser(L) && LRelu.FNomFichier == LServeur.FNomFichier && LRelu.FUrlsEspaces == LServeur.FUrlsEspaces &&
             LRelu.FIdentServeurDonnees == LServeur.FIdentServeurDonnees);
  }
}

// The receivers' checks of each order: a fault is a format fault, never a read past the bytes.
void LireOrdre(const qv::TypeOrdreTcp& AOrdre) {
  try {
    switch (AOrdre.Ordre) {
      case qv::CM_HEARTBIT: qv::VerifierHeartBit(AOrdre, "fuzz"); break;
      case qv::CM_ENVOYER_HOST:
        qv::VerifierTailleHost(AOrdre, "fuzz");
        LireHosts(AOrdre.Octets);
        break;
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
