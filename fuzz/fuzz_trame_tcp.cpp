// Bytes from a peer, received in blocks, taken out frame by frame under a small cap: every
// outcome is a frame, a wait or a format fault that empties the buffer; a decoded order
// built again by our writer reads back the same, and its receiver's checks hold, host
// messages read as the server and the client read them included.
// The same bytes then drive a server through three fake sockets: raw bytes or whole orders
// under any identifier (its own, 0, another connection's, a relayed client's), relay requests,
// closings, activity checks and disconnections. Its table stays whole: every relayed entry
// hangs on a live direct connection, identifiers are never given twice, and a connection
// that sent an order for a connection not its own is gone.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "comm/tcp/CommunicationTcpServeur.h"
#include "comm/tcp/EnvoiHost.h"
#include "comm/tcp/SocketTcp.h"
#include "comm/tcp/TrameTcp.h"
#include "core/base/BufferDynamique.h"
#include "platform/BouclePrincipale.h"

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

// ---- the server half

class TServeurFuzz final : public qv::TCommunicationTcpServeur {
public:
  using TCommunicationTcpServeur::ConnexionSocket;
  using TCommunicationTcpServeur::TCommunicationTcpServeur;
};

constexpr int KNombreSockets = 3;

class TBancServeur {
public:
  TBancServeur() {
    FServeur.SetAdresseLocal("127.0.0.1");
    FServeur.SetTailleMaxTrameNonAuthentifiee(1 << 20);
    FServeur.SurCommunicationPrete = [this](int32_t AIdentLocal, int32_t AIdentDirect, int32_t, int32_t) {
      Verifier(FDonnes.insert(AIdentDirect).second);
      if (AIdentLocal != 0) FRelayes.push_back(AIdentDirect);
      FServeur.EnvoyerIdentConnexion(AIdentDirect, AIdentLocal, AIdentDirect, AIdentDirect, AIdentDirect);
    };
    FServeur.Activer();
    for (int I = 0; I < KNombreSockets; ++I) Brancher(I);
  }
  ~TBancServeur() {
    for (int D : FPairs)
      if (D >= 0) ::close(D);
  }

  void Executer(const uint8_t* AData, size_t ATaille) {
    size_t P = 0;
    const auto Octet = [&]() -> uint8_t { return P < ATaille ? AData[P++] : 0; };
    while (P < ATaille) {
      const uint8_t LOp = Octet();
      const int LIndice = (LOp >> 5) % KNombreSockets;
      switch (LOp & 7) {
        case 0: {  // raw bytes
          const size_t LTaille = std::min<size_t>(Octet(), ATaille - P);
          Ecrire(LIndice, qv::TypeOctetsTcp(AData + P, AData + P + LTaille));
          P += LTaille;
          break;
        }
        case 1:
        case 2: EnvoyerOrdre(LIndice, Octet(), Octet(), Octet(), AData, ATaille, P); break;
        case 3: Brancher(LIndice); break;
        case 4: FServeur.ControlerActiviteClients(); break;
        case 5: FServeur.DeconnecterClientAvecRaison(Ident(LIndice, Octet()), static_cast<qv::TypeModeDeconnexionApplicatif>(Octet() % 12), 0); break;
        case 6: FServeur.MarquerConnexionAuthentifiee(Ident(LIndice, Octet())); break;
        default: {
          qv::TypeOctetsTcp L(Octet() % 32, 0x5A);
          FServeur.EnvoyerOrdreReseau(Ident(LIndice, Octet()), 0, L);
        }
      }
      Tourner();
      VerifierTable();
    }
  }

private:
  static void Verifier(bool ACondition) {
    if (!ACondition) std::abort();
  }

  // A fresh fake socket in place of the one at AIndice: our end goes to the server as if accepted.
  void Brancher(int AIndice) {
    if (FPairs[AIndice] >= 0) ::close(FPairs[AIndice]);
    FPairs[AIndice] = -1;
    int LPaire[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, LPaire) != 0) return;
    FPairs[AIndice] = LPaire[1];
    FSockets[AIndice] = qv::TSocketTcp::Adopter(FBoucle, LPaire[0]);
    FServeur.ConnexionSocket(*FSockets[AIndice]);
  }
  int32_t IdentPropre(int AIndice) const { return FSockets[AIndice] ? FSockets[AIndice]->FIdentConnexion : 0; }
  // Its own identifier, 0, another socket's, a relayed client's, or any.
  int32_t Ident(int AIndice, uint8_t AChoix) const {
    switch (AChoix % 5) {
      case 0: return IdentPropre(AIndice);
      case 1: return 0;
      case 2: return IdentPropre((AIndice + 1 + AChoix / 5 % 2) % KNombreSockets);
      case 3: return FRelayes.empty() ? 0 : FRelayes[AChoix / 5 % FRelayes.size()];
      default: return AChoix / 5 - 10;
    }
  }
  void EnvoyerOrdre(int AIndice, uint8_t AOrdre, uint8_t AChoixIdent, uint8_t ATaille, const uint8_t* AData, size_t AFin, size_t& P) {
    static constexpr uint32_t KOrdres[] = {qv::CM_HEARTBIT, qv::CM_ENVOYER_HOST, qv::CM_ENVOYER_OrdreReseau,
                                           qv::CM_DEMANDER_IDENT_CONNEXION, qv::CM_ENVOYER_IDENT_CONNEXION,
                                           qv::CM_NOTIFDECONNEXIONCLIENTPASSERELLE, 0x42};
    const uint32_t LOrdre = KOrdres[AOrdre % std::size(KOrdres)];
    const int32_t LIdent = Ident(AIndice, AChoixIdent);
    const size_t LTaille = std::min<size_t>(ATaille, AFin - P);
    qv::TypeOctetsTcp LOctets(AData + P, AData + P + LTaille);
    P += LTaille;
    // Empty bytes stand for the well-formed payload of the order, so that relays get made.
    if (LOctets.empty()) LOctets = Charge(LOrdre, AOrdre);
    // A whole order for a connection that is neither its own, nor one it relays, nor 0 while it
    // has not used its identifier, closes the sender (unless a partial frame was pending).
    qv::TypeClientIP LAvant;
    uint32_t LNumero;
    const bool LPresent = FServeur.TrouverClientConnecteDIdent(IdentPropre(AIndice), LNumero, LAvant) && !LAvant.EnFermeture &&
                          LAvant.BuffersCommunication[qv::bsReception]->GetSize() == 0;
    qv::TypeClientIP LCible;
    const bool LEtrangere = LIdent != IdentPropre(AIndice) && !(LIdent == 0 && !LAvant.Identifiee) &&
                            !(FServeur.TrouverClientConnecteDIdent(LIdent, LNumero, LCible) && !LCible.ConnexionDirecte &&
                              LCible.IdentConnexionParent == IdentPropre(AIndice));
    qv::TypePiecesOrdre LPieces{std::move(LOctets)};
    Ecrire(AIndice, qv::ConstruireTrameOrdre(LIdent, LOrdre, LPieces));
    Tourner();
    if (LPresent && LEtrangere) Verifier(!FServeur.TrouverClientConnecteDIdent(IdentPropre(AIndice), LNumero, LAvant));
  }
  static qv::TypeOctetsTcp Charge(uint32_t AOrdre, uint8_t AVariante) {
    switch (AOrdre) {
      case qv::CM_ENVOYER_HOST: {
        qv::TEnvoiHostClient L;
        L.FGenreApplication = AVariante & 8 ? qv::GAV_Client : qv::DIZ_Relais;
        L.FHost = "fuzz";
        qv::TypeOctetsTcp LOctets;
        L.Serialiser(qv::VHC_HostClient, LOctets);
        return LOctets;
      }
      case qv::CM_DEMANDER_IDENT_CONNEXION: {
        qv::TypeParametresDemandeIdentConnexionAvecCanal L;
        L.IdentConnexionClient = AVariante;
        L.NomCanal = R"({"type":"tcp","remoteaddress":"10.0.0.1:1"})";
        return qv::EcrireDemandeIdentConnexion(L);
      }
      case qv::CM_ENVOYER_OrdreReseau: return qv::TypeOctetsTcp(14, 0);
      default: return {};
    }
  }
  void Ecrire(int AIndice, const qv::TypeOctetsTcp& AOctets) {
    if (FPairs[AIndice] >= 0 && !AOctets.empty()) (void)::send(FPairs[AIndice], AOctets.data(), AOctets.size(), MSG_NOSIGNAL);
  }
  // Until the loop has nothing left to do; what the server sent is read and dropped.
  void Tourner() {
    for (int I = 0; I < 10'000; ++I) {
      for (int D : FPairs) {
        uint8_t LBloc[4096];
        while (D >= 0 && ::recv(D, LBloc, sizeof(LBloc), MSG_DONTWAIT) > 0) {
        }
      }
      const uint64_t LAvant = FBoucle.NombrePassesInactives();
      FBoucle.TraiterUnTour([](bool, bool) { return true; });
      if (FBoucle.NombrePassesInactives() != LAvant) return;
    }
  }
  void VerifierTable() {
    const qv::TXiClientConnecte* T = FServeur.TableClientConnecte();
    Verifier(T != nullptr);
    for (uint32_t N : T->Numeros()) {
      const qv::TypeClientIP& C = T->Contenu(N);
      Verifier(C.IdentConnexion > 0 && C.IdentConnexion < FServeur.IdentConnexionSuivant());
      Verifier(C.BuffersCommunication[0] && C.BuffersCommunication[1]);
      if (C.ConnexionDirecte) {
        Verifier(C.IdentConnexionParent == C.IdentConnexion);
        continue;
      }
      const uint32_t LParent = T->NumeroDIdent(C.IdentConnexionParent);
      Verifier(LParent != 0 && T->Contenu(LParent).ConnexionDirecte);
    }
  }

  qv::platform::TBouclePrincipale FBoucle;
  TServeurFuzz FServeur{FBoucle, nullptr};
  std::shared_ptr<qv::TSocketTcp> FSockets[KNombreSockets];
  int FPairs[KNombreSockets] = {-1, -1, -1};
  std::set<int32_t> FDonnes;
  std::vector<int32_t> FRelayes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  if (ATaille == 0) return 0;
  {
    TBancServeur LBanc;
    LBanc.Executer(AData, ATaille);
  }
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
