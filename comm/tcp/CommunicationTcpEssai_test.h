// Test support of the TCP communication, shared by its tests and benchmarks: a loopback TCP
// connection, a peer written with plain socket calls that sends and reads frames, and a
// communication with one connection (identifier 1) over an adopted socket, which records the
// orders it dispatches and closes on a bad format as the server does.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "comm/tcp/CommunicationTcp.h"
#include "comm/tcp/SocketTcp.h"
#include "comm/tcp/TrameTcp.h"
#include "core/base/BufferDynamique.h"
#include "platform/BouclePrincipale.h"

namespace qv::test {

// Turns ABoucle without blocking until ACondition holds (false after ADuree), or for ADuree
// when there is no condition.
inline bool TournerBoucle(platform::TBouclePrincipale& ABoucle, const std::function<bool()>& ACondition,
                          std::chrono::milliseconds ADuree = std::chrono::milliseconds(2000)) {
  const auto LFin = std::chrono::steady_clock::now() + ADuree;
  while (std::chrono::steady_clock::now() < LFin) {
    if (ACondition && ACondition()) return true;
    ABoucle.TraiterUnTour([](bool, bool) { return true; });
  }
  return ACondition && ACondition();
}

// Two ends of a loopback TCP connection.
inline std::pair<int, int> PaireTcp() {
  const int LEcoute = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t LTaille = sizeof(LAdresse);
  const int LClient = ::socket(AF_INET, SOCK_STREAM, 0);
  const bool LOk = ::bind(LEcoute, reinterpret_cast<sockaddr*>(&LAdresse), LTaille) == 0 && ::listen(LEcoute, 1) == 0 &&
                   ::getsockname(LEcoute, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille) == 0 &&
                   ::connect(LClient, reinterpret_cast<sockaddr*>(&LAdresse), LTaille) == 0;
  const int LServeur = LOk ? ::accept(LEcoute, nullptr, nullptr) : -1;
  ::close(LEcoute);
  if (LServeur < 0) throw std::runtime_error("pas de connexion de bouclage");
  return {LServeur, LClient};
}

// A blocking connect to 127.0.0.1:APort, made non-blocking once connected (the listener's
// backlog completes it before anyone accepts); -1 when refused.
inline int ConnecterBouclage(uint16_t APort) {
  const int L = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  LAdresse.sin_port = htons(APort);
  if (::connect(L, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) != 0) {
    ::close(L);
    return -1;
  }
  ::fcntl(L, F_SETFL, ::fcntl(L, F_GETFL) | O_NONBLOCK);
  return L;
}

// The far end of a connection, written with plain socket calls so that our end is checked
// frame by frame; the loop turns while it waits.
class TPairEssai {
public:
  TPairEssai(platform::TBouclePrincipale& ABoucle, int ADescripteur) : FBoucle(ABoucle), FDescripteur(ADescripteur) {}
  ~TPairEssai() { Fermer(); }
  TPairEssai(const TPairEssai&) = delete;
  TPairEssai& operator=(const TPairEssai&) = delete;

  int Descripteur() const { return FDescripteur; }
  void Fermer() {
    if (FDescripteur >= 0) ::close(FDescripteur);
    FDescripteur = -1;
  }
  bool EnvoyerBrut(const TypeOctetsTcp& AOctets) {
    return ::send(FDescripteur, AOctets.data(), AOctets.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(AOctets.size());
  }
  bool Envoyer(uint32_t AOrdre, int32_t AIdent, TypeOctetsTcp AOctets = {}) {
    TypePiecesOrdre LPieces{std::move(AOctets)};
    return EnvoyerBrut(ConstruireTrameOrdre(AIdent, AOrdre, LPieces));
  }
  // The next order received within two seconds; an order 0xFFFFFFFF when none came.
  TypeOrdreTcp Recevoir() {
    TypeOrdreTcp L;
    if (!TournerBoucle(FBoucle, [&] {
          Lire();
          return DecoderEnteteTrame(FRecu, L, "pair") == TypeResultatTrame::trOrdre;
        }))
      L.Ordre = 0xFFFFFFFF;
    return L;
  }
  // Nothing arrived while the loop turned a little.
  bool RienRecu() {
    TournerBoucle(FBoucle, {}, std::chrono::milliseconds(50));
    Lire();
    return FRecu.GetSize() == 0 && !FFin;
  }
  // The other end closed, within two seconds; what arrived before is kept.
  bool FermeParLAutre() {
    return TournerBoucle(FBoucle, [&] {
      Lire();
      return FFin;
    });
  }

private:
  void Lire() {
    uint8_t LBloc[65536];
    for (;;) {
      const ssize_t N = ::recv(FDescripteur, LBloc, sizeof(LBloc), MSG_DONTWAIT);
      if (N > 0) {
        FRecu.Put(LBloc, static_cast<uint32_t>(N));
        continue;
      }
      if (N == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) FFin = true;
      return;
    }
  }

  platform::TBouclePrincipale& FBoucle;
  int FDescripteur;
  TBufferDynamique FRecu;
  bool FFin = false;
};

// One connection (identifier 1) over an adopted socket: what a server or client end does
// with its table of connections, reduced to one entry.
class TCommunicationEssai final : public TCommunicationTcp {
public:
  TCommunicationEssai(platform::TBouclePrincipale& ABoucle, TGestionnaireInvocateursMultiples* AGestionnaire, bool AServeur)
      : TCommunicationTcp(ABoucle, AGestionnaire), FServeur(AServeur) {}
  ~TCommunicationEssai() override {
    Desactiver(MDA_Aucun);
    if (FSocket) FSocket->Fermer();
    FReception->ReleaseRef();
    FEmission->ReleaseRef();
  }
  void Brancher(int ADescripteur) {
    FSocket = TSocketTcp::Adopter(Boucle(), ADescripteur);
    FSocket->FIdentConnexion = 1;
    SurveillerSocket(*FSocket);
    ConnexionSocket(*FSocket);
  }
  std::string AdresseIPSocketServeur() override { return "127.0.0.1"; }
  uint16_t PortServeur() override { return 0; }
  void EnvoyerOrdreReseau(int32_t AIdentConnexion, int32_t AAutorisations, TypeOctetsTcp& ABuffer) override {
    EmettreOrdreReseau(AIdentConnexion, AAutorisations, ABuffer);
  }
  int32_t DuClientOuAuClient(int32_t AIdentClient) override { return AIdentClient; }
  std::string GetInfoConnexionDepuisIdent(int32_t AIdent) override { return "{\"id\":" + std::to_string(AIdent) + "}"; }
  using TCommunicationTcp::FTailleMaxFileEmission;
  using TCommunicationTcp::SetIntervalleKeepAlive;

  std::shared_ptr<TSocketTcp> FSocket;
  TBufferDynamique* FReception = new TBufferDynamique;
  TBufferDynamique* FEmission = new TBufferDynamique;
  std::vector<uint32_t> FOrdres;
  int FFermetures = 0;
  int FDeconnexions = 0;
  size_t FArreterApres = SIZE_MAX;  // the handler of that order answers false
  int32_t FTailleMax = KTailleMaxTrame;

protected:
  bool TraiterOrdre(const sockaddr_in& AAdresse, int32_t AIdentSocket, TypeOrdreTcp& AOrdre) override {
    FOrdres.push_back(AOrdre.Ordre);
    if (FOrdres.size() == FArreterApres) return false;
    switch (AOrdre.Ordre) {
      case CM_ENVOYER_HOST:
        if (!FServeur) return TraiterReceptionHostServeur(AAdresse, AOrdre);
        TraiterReceptionHostClient(AOrdre.IdentConnexion, AOrdre, true);
        return true;
      case CM_DEMANDER_IDENT_CONNEXION:
        LireDemandeIdentConnexion(AOrdre, GetInfoConnexionDepuisIdent(AOrdre.IdentConnexion));
        return true;
      default: return TCommunicationTcp::TraiterOrdre(AAdresse, AIdentSocket, AOrdre);
    }
  }
  void EnvoyerDonneesBrutes(int32_t, TypeOctetsTcp& ATrame, uint8_t) override {
    if (FSocket) EcrireDonnees(*FSocket, ATrame.data(), ATrame.size());
  }
  bool TrouverBufferSocket(TSocketTcp& ASocket, TypeBufferSocket AQuel, TBufferDynamique*& ABuffer, int32_t& AIdent) override {
    if (&ASocket != FSocket.get()) return false;
    ABuffer = AQuel == bsReception ? FReception : FEmission;
    AIdent = ASocket.FIdentConnexion;
    return true;
  }
  bool AutoriserLecture(int32_t) override { return true; }
  void FermerSocket(TSocketTcp& ASocket) override {
    ++FFermetures;
    ASocket.Fermer();
  }
  void DeconnexionSocket(TSocketTcp&) override { ++FDeconnexions; }
  // As the server does: a bad format closes the connection.
  void SignalerMauvaisFormat(TSocketTcp& ASocket, const std::string& ANomCanal, const std::string& ARaison) override {
    TCommunicationTcp::SignalerMauvaisFormat(ASocket, ANomCanal, ARaison);
    FermerSocket(ASocket);
  }
  void SendHeartBeat() override { EnvoyerOrdre(0, CM_HEARTBIT); }
  int32_t TailleMaxTrame(int32_t) override { return FTailleMax; }

private:
  bool FServeur;
};

}  // namespace qv::test
