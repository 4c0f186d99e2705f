// The client end of the TCP protocol: one connection to a remote server, which it refuses
// when the socket connected to itself, identified by the server's answer, introduced by the
// client's host message and kept alive by heartbeats when asked. A relay asks identifiers
// for the clients it carries.
#pragma once

#include <memory>

#include "comm/tcp/CommunicationTcp.h"

namespace qv {

class TCommunicationTcpClient : public TCommunicationTcp {
public:
  using TSurAffectationIdentConnexion = std::function<void(int32_t AIdentLocal, int32_t AIdentConnexion)>;

  TCommunicationTcpClient(platform::TBouclePrincipale& ABoucle, TGestionnaireInvocateursMultiples* AGestionnaireEvenements);
  ~TCommunicationTcpClient() override;

  bool Connecte() const { return FConnecte; }
  int32_t IdentConnexionDirecte() const { return FIdentConnexionDirecte; }
  int32_t IdentConnexionServeurDonnees() const { return FIdentConnexionServeurDonnees; }
  int32_t IdentConnexionAnnexe() const { return FIdentConnexionAnnexe; }
  const std::string& NomCanal() const { return FNomCanal; }

  std::string AdresseIPSocketServeur() override;
  uint16_t PortServeur() override { return PortDistant(); }
  // AIdentClient, or this connection's identifier for 0.
  int32_t DuClient(int32_t AIdentClient) const { return AIdentClient != 0 ? AIdentClient : FIdentConnexionDirecte; }
  int32_t DuClientOuAuClient(int32_t AIdentClient) override { return DuClient(AIdentClient); }
  void DemanderIdentConnexion(int32_t AIdentLocal, const std::string& ANomCanal, const sockaddr_in& AAdresseLocale);
  void NotifierDeconnexionClientPasserelle(int32_t AIdentConnexionServeur);
  void EnvoyerOrdreReseau(int32_t AIdentConnexion, int32_t AAutorisations, TypeOctetsTcp& ABuffer) override;
  // The remote address is a private-network or loopback one.
  bool EstEnConnexionInterne() const;
  void GetTailleBuffersSocket(int32_t& AReception, int32_t& AEnvoi) const;
  std::string GetInfoConnexionDepuisIdent(int32_t AIdentConnexion) override;

  TSurAffectationIdentConnexion SurAffectationIdentConnexion;

protected:
  void SignalerMauvaisFormat(TSocketTcp& ASocket, const std::string& ANomCanal, const std::string& ARaison) override;
  bool TraiterOrdre(const sockaddr_in& AAdresseEmetteur, int32_t AIdentSocket, TypeOrdreTcp& AOrdre) override;
  void EnvoyerDonneesBrutes(int32_t AIdentConnexion, TypeOctetsTcp& ATrame, uint8_t AVersion) override;
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) override;
  void RemplirInfosHostClient(int32_t AIdentConnexion, TEnvoiHostClient& AHostClient) override;
  bool TrouverBufferSocket(TSocketTcp& ASocket, TypeBufferSocket AQuel, TBufferDynamique*& ABuffer, int32_t& AIdentConnexion) override;
  bool AutoriserLecture(int32_t) override { return true; }
  void ConnexionSocket(TSocketTcp& ASocket) override;
  void DeconnexionSocket(TSocketTcp& ASocket) override;
  void FermerSocket(TSocketTcp& ASocket) override;
  void SendHeartBeat() override;
  void CreerSocket() override;
  void LibererSocket() override;

private:
  void TraiterEnvoiIdentConnexion(const TypeOrdreTcp& AOrdre);
  void ViderBuffers();

  bool FConnecte = false;
  TBufferDynamique* FBufferEmission;
  TBufferDynamique* FBufferReception;
  int32_t FIdentConnexionDirecte = 0;
  int32_t FIdentConnexionServeurDonnees = 0;
  int32_t FIdentConnexionAnnexe = 0;
  std::string FNomCanal;
  std::shared_ptr<TSocketTcp> FSocket;
};

}  // namespace qv
