#include "comm/tcp/CommunicationTcpClient.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <algorithm>

#include "comm/tcp/SocketTcp.h"
#include "comm/transport/AdressesIp.h"
#include "comm/transport/UtilitairesSockets.h"
#include "core/base/BufferDynamique.h"
#include "core/base/Formater.h"
#include "core/base/TraceSimple.h"

namespace qv {

namespace {

std::string TexteIPv4(const sockaddr_in& AAdresse) {
  char L[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &AAdresse.sin_addr, L, sizeof(L));
  return L;
}

// 10/8, 172.16/12, 192.168/16 and 127/8.
bool EstPriveeOuBouclage(uint32_t AAdresse) {
  return (AAdresse >> 24) == 10 || (AAdresse >> 20) == 0xAC1 || (AAdresse >> 16) == 0xC0A8 || (AAdresse >> 24) == 127;
}

}  // namespace

TCommunicationTcpClient::TCommunicationTcpClient(platform::TBouclePrincipale& ABoucle, TGestionnaireInvocateursMultiples* AGestionnaireEvenements)
    : TCommunicationTcp(ABoucle, AGestionnaireEvenements),
      FBufferEmission(new TBufferDynamique),
      FBufferReception(new TBufferDynamique) {
  Tracer("TCommunicationTcpClient.Create () formats émission/réception initialisés", {});
}

TCommunicationTcpClient::~TCommunicationTcpClient() {
  Desactiver(MDA_Aucun);
  LibererSocket();
  FBufferEmission->ReleaseRef();
  FBufferReception->ReleaseRef();
}

std::string TCommunicationTcpClient::AdresseIPSocketServeur() { return FSocket ? TexteIPv4(FSocket->AdresseDistante()) : std::string(); }

void TCommunicationTcpClient::CreerSocket() {
  TCommunicationTcp::CreerSocket();
  FConnecte = false;
}

void TCommunicationTcpClient::LibererSocket() {
  FConnecte = false;
  if (FSocket) FSocket->Fermer();
  FSocket.reset();
  TCommunicationTcp::LibererSocket();
}

void TCommunicationTcpClient::ViderBuffers() {
  FBufferEmission->Clear();
  FBufferReception->Clear();
}

bool TCommunicationTcpClient::ActiverCommunication() {
  try {
    CreerSocket();
    FIdentConnexionDirecte = FIdentConnexionServeurDonnees = FIdentConnexionAnnexe = 0;
    FNomCanal.clear();
    std::string LAdresse = AdresseDistant();
    LAdresse.erase(std::remove(LAdresse.begin(), LAdresse.end(), ' '), LAdresse.end());
    sockaddr_storage LPoint{};
    // Not an address: a host name, resolved with its spaces as given.
    if (!LireAdresseSocket(AF_INET, LAdresse, LPoint))
      LPoint = PremiereAdresseIPv4(ResoudreAdresse(AdresseDistant(), {}, 0, AF_INET, SOCK_STREAM, IPPROTO_TCP));
    auto& LIPv4 = reinterpret_cast<sockaddr_in&>(LPoint);
    LIPv4.sin_port = htons(PortDistant());
    FSocket = TSocketTcp::Connecter(Boucle(), LIPv4, [this](TSocketTcp& S, int ACode) {
      if (ACode == 0) {
        ConnexionSocket(S);
        return;
      }
      SurErreurSocketInterne(eeConnect, ACode);
      if (&S == FSocket.get()) FSocket->Fermer();
    });
    Tracer("TCommunicationTcpClient(%x).ActiverCommunication (port serveur = \"%d\", adresse serveur = \"%s\") socket = %d",
           {reinterpret_cast<uintptr_t>(this), PortDistant(), AdresseDistant(), FSocket->Descripteur()}, 2);
    TCommunicationTcp::ActiverCommunication();
    ViderBuffers();
    return true;
  } catch (const std::exception&) {
    LibererSocket();
    return false;
  }
}

bool TCommunicationTcpClient::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) {
  TCommunicationTcp::DesactiverCommunication(AMode);
  ViderBuffers();
  LibererSocket();
  Tracer("TCommunicationTcpClient.DesactiverCommunication () formats émission/réception initialisés", {});
  return true;
}

void TCommunicationTcpClient::ConnexionSocket(TSocketTcp& ASocket) {
  Tracer("TCommunicationTcpClient.ConnexionSocket() socket=%d--->", {ASocket.Descripteur()}, 2);
  SurErreurSocketInterne(eeGeneral, 0);
  const sockaddr_in LLocale = ASocket.AdresseLocale();
  const sockaddr_in LDistante = ASocket.AdresseDistante();
  // A connect to a free local port may connect the socket to itself: that is no server.
  if (LLocale.sin_port == LDistante.sin_port && ntohs(LDistante.sin_port) == PortDistant()) {
    const std::string LTexte = TexteIPv4(LDistante);
    if (EstAdresseBouclage(LTexte) || EstAdresseLocale(LTexte, true)) {
      ASocket.Fermer();
      return;
    }
  }
  FConnecte = true;
  SurveillerSocket(ASocket);
  if (SurConnexion) SurConnexion(*this, FIdentConnexionDirecte, 0);
  TCommunicationTcp::ConnexionSocket(ASocket);
}

void TCommunicationTcpClient::DeconnexionSocket(TSocketTcp&) {
  FConnecte = false;
  if (Actif()) Desactiver(MDA_Aucun);
  if (SurDeconnexion) SurDeconnexion(*this, FIdentConnexionDirecte, 0, FNomCanal);
}

void TCommunicationTcpClient::FermerSocket(TSocketTcp& ASocket) {
  if (&ASocket == FSocket.get()) Desactiver(MDA_Aucun);
}

void TCommunicationTcpClient::SignalerMauvaisFormat(TSocketTcp& ASocket, const std::string& ANomCanal, const std::string& ARaison) {
  Desactiver(MDA_Aucun);
  TCommunicationTcp::SignalerMauvaisFormat(ASocket, ANomCanal, ARaison);
}

bool TCommunicationTcpClient::TrouverBufferSocket(TSocketTcp& ASocket, TypeBufferSocket AQuel, TBufferDynamique*& ABuffer,
                                                  int32_t& AIdentConnexion) {
  if (&ASocket != FSocket.get()) return false;
  ABuffer = AQuel == bsEmission ? FBufferEmission : FBufferReception;
  AIdentConnexion = 0;
  return true;
}

void TCommunicationTcpClient::EnvoyerDonneesBrutes(int32_t, TypeOctetsTcp& ATrame, uint8_t) {
  // Held for the send: a failed send deactivates, which lets the socket go.
  if (const auto LSocket = FSocket) EcrireDonnees(*LSocket, ATrame.data(), ATrame.size());
}

bool TCommunicationTcpClient::TraiterOrdre(const sockaddr_in& AAdresseEmetteur, int32_t AIdentSocket, TypeOrdreTcp& AOrdre) {
  switch (AOrdre.Ordre) {
    case CM_ENVOYER_HOST: return TraiterReceptionHostServeur(AAdresseEmetteur, AOrdre);
    case CM_ENVOYER_IDENT_CONNEXION: TraiterEnvoiIdentConnexion(AOrdre); return true;
    default: return TCommunicationTcp::TraiterOrdre(AAdresseEmetteur, AIdentSocket, AOrdre);
  }
}

void TCommunicationTcpClient::TraiterEnvoiIdentConnexion(const TypeOrdreTcp& AOrdre) {
  Tracer("TCommunicationTcpClient.TraiterEnvoiIdentConnexion", {});
  const TypeIdentConnexionTcp L = LireIdentConnexion(AOrdre, GetInfoConnexionDepuisIdent(AOrdre.IdentConnexion));
  if (L.IdentLocal == 0) {
    FIdentConnexionServeurDonnees = L.IdentServeurDonnees;
    FIdentConnexionAnnexe = L.IdentConnexionAnnexe;
    FIdentConnexionDirecte = AOrdre.IdentConnexion;
    FNomCanal = GetInfoConnexionDepuisIdent(AOrdre.IdentConnexion);
  }
  if (SurAffectationIdentConnexion) SurAffectationIdentConnexion(L.IdentLocal, L.IdentFinal);
  if (SurCommunicationPrete) SurCommunicationPrete(L.IdentLocal, L.IdentFinal, L.IdentServeurDonnees, L.IdentConnexionAnnexe);
  if (L.IdentLocal == 0) EnvoyerHostClient(DuClient(0), VHC_HostClient);
}

void TCommunicationTcpClient::DemanderIdentConnexion(int32_t AIdentLocal, const std::string& ANomCanal, const sockaddr_in& AAdresseLocale) {
  TypeParametresDemandeIdentConnexionAvecCanal L;
  L.IdentConnexionClient = AIdentLocal;
  L.AdresseIpClient = AAdresseLocale;
  L.NomCanal = ANomCanal;
  TypePiecesOrdre LPieces{EcrireDemandeIdentConnexion(L)};
  EnvoyerOrdre(DuClient(0), CM_DEMANDER_IDENT_CONNEXION, LPieces);
}

void TCommunicationTcpClient::NotifierDeconnexionClientPasserelle(int32_t AIdentConnexionServeur) {
  TypePiecesOrdre LPieces{EcrireNotifDeconnexionClientPasserelle(AIdentConnexionServeur)};
  EnvoyerOrdre(DuClient(0), CM_NOTIFDECONNEXIONCLIENTPASSERELLE, LPieces);
}

void TCommunicationTcpClient::EnvoyerOrdreReseau(int32_t AIdentConnexion, int32_t AAutorisations, TypeOctetsTcp& ABuffer) {
  EmettreOrdreReseau(AIdentConnexion, AAutorisations, ABuffer);
}

void TCommunicationTcpClient::SendHeartBeat() { EnvoyerOrdre(DuClient(0), CM_HEARTBIT); }

bool TCommunicationTcpClient::EstEnConnexionInterne() const {
  return FSocket && EstPriveeOuBouclage(ntohl(FSocket->AdresseDistante().sin_addr.s_addr));
}

void TCommunicationTcpClient::GetTailleBuffersSocket(int32_t& AReception, int32_t& AEnvoi) const {
  AReception = AEnvoi = 0;
  if (FSocket && FSocket->Connecte()) LireTaillesTamponsSocket(FSocket->Descripteur(), AReception, AEnvoi);
}

std::string TCommunicationTcpClient::GetInfoConnexionDepuisIdent(int32_t AIdentConnexion) {
  return Formater(R"({"type":"tcp","role":"client","localaddress":"%0:s:%1:d","remoteaddress":"%2:s:%3:d","cnxid":"#%4:d"})",
                  {AdresseLocal(), PortLocal(), AdresseDistant(), PortDistant(), AIdentConnexion});
}

void TCommunicationTcpClient::RemplirInfosHostClient(int32_t AIdentConnexion, TEnvoiHostClient& AHostClient) {
  TCommunicationTcp::RemplirInfosHostClient(AIdentConnexion, AHostClient);
  GetTailleBuffersSocket(AHostClient.FTailleBufferReception, AHostClient.FTailleBufferEmission);
  AHostClient.FConnexionInterne = EstEnConnexionInterne();
  AHostClient.FProcessId = static_cast<uint32_t>(::getpid());
}

}  // namespace qv
