// Channel frames as a peer may send them to an attached intermediary of the communication
// service, and channel descriptions as an endpoint may give them. Input: one byte of options
// (bits 0-1: 0 the rest is one channel description, 1 frames of version 14, 2 frames of
// version 3; bit 2: the channel key is set; bit 3: each frame's body is enciphered here
// first, under the fixed key when the frame's word has 0x100 or the version is 3, else under
// the channel key, so that the fuzzer reaches the interlocutor's readers), then blocks, each
// a 4-byte length and that many bytes received as one frame. Every frame is handled or closes
// the channel with its reason, without crash or leak.
#include <cstdint>
#include <cstring>
#include <string>

#include "comm/canal/InterlocuteurServiceCommunication.h"
#include "comm/canal/RoutinesCanal.h"
#include "comm/canal/TrameCanal.h"

namespace {

const qv::TypeOctets KCle{7, 6, 5, 4, 3, 2, 1, 0, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr qv::TypeCanal KCanal = 7;

// Re-enciphers the body of a frame in place, when it has a whole header.
void Chiffrer(qv::TypeOctets& ATrame, int32_t AVersion, bool ACleCanal) {
  using namespace qv;
  const size_t LEnTete = AVersion == KVersionProtocoleCanalV3 ? KTailleEnTeteTrameCanalV3 : KTailleEnTeteTrameCanal;
  if (ATrame.size() < LEnTete) return;
  uint32_t LMot = 0;
  std::memcpy(&LMot, ATrame.data() + 4, 4);
  const bool LFixe = AVersion == KVersionProtocoleCanalV3 || (LMot & AUT_ChiffrementFixe) != 0;
  if (!LFixe && !ACleCanal) return;
  const TRef<IChiffreur> LChiffreur = LFixe ? CreerChiffreurCanalParDefaut() : CreerChiffreurCanal(KCle);
  const TypeOctets LChiffre = LChiffreur->Chiffrer(TypeOctets(ATrame.begin() + static_cast<std::ptrdiff_t>(LEnTete), ATrame.end()));
  ATrame.resize(LEnTete);
  ATrame.insert(ATrame.end(), LChiffre.begin(), LChiffre.end());
  const auto N = static_cast<int32_t>(LChiffre.size());
  std::memcpy(ATrame.data() + 12, &N, 4);
}

void LireDescription(const uint8_t* AData, size_t ATaille) {
  std::string LAdresse;
  const std::string LDescription(reinterpret_cast<const char*>(AData), ATaille);
  if (qv::TryAdresseDistanteCanal(LDescription, LAdresse) && LAdresse.size() > LDescription.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  using namespace qv;
  if (ATaille < 1) return 0;
  const uint8_t LOptions = AData[0];
  const int LMode = LOptions & 3;
  if (LMode == 0 || LMode == 3) {
    LireDescription(AData + 1, ATaille - 1);
    return 0;
  }
  const int32_t LVersion = LMode == 1 ? KVersionProtocoleCanal : KVersionProtocoleCanalV3;
  // A service never started: what the intermediary writes is dropped, what it hands back
  // through the thread comes back at once.
  const TRef<IAttente> LAttente(Creer<TAttenteBloquante>(false));
  const TRef<IConnecteurServiceCommunication> LConnecteur(Creer<TConnecteurServiceCommunication>(
      InterfaceDe<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientTubeNomme>("/nonexistent/fuzz", 0xC0000000, 0)), LAttente,
      nullptr, LVersion));
  const TRef<TInterlocuteurServiceCommunication> LInterlocuteur(Creer<TInterlocuteurServiceCommunication>(0x1000, LConnecteur, nullptr, false));
  auto* LIntermediaire = Creer<TIntermediaireServiceCommunication>(TRef<IInterlocuteur>(LInterlocuteur.Get()), LConnecteur, KCanal,
                                                                  R"({"type":"namedpipe","role":"server"})");
  {
    const TRef<IIntermediaire> LGarde(static_cast<IIntermediaire*>(LIntermediaire));
    LInterlocuteur->DeclarerConnexion(LIntermediaire);
    if ((LOptions & 4) != 0) LIntermediaire->DefinirCleChiffrement(KCle);
    size_t P = 1;
    while (P + 4 <= ATaille && LIntermediaire->Attache()) {
      uint32_t LTaille = 0;
      std::memcpy(&LTaille, AData + P, 4);
      P += 4;
      LTaille = static_cast<uint32_t>(std::min<size_t>(LTaille, ATaille - P));
      TypeOctets LTrame(AData + P, AData + P + LTaille);
      P += LTaille;
      if ((LOptions & 8) != 0) Chiffrer(LTrame, LVersion, (LOptions & 4) != 0);
      LIntermediaire->TraiterReceptionDonnees(KCanal, LTrame);
    }
    // The channel closes: the routes through it go, and the guard frees it.
    LIntermediaire->TraiterFermetureCanal(KCanal);
  }
  LInterlocuteur->SetConnecte(false);
  return 0;
}
