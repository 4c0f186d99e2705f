// The common part of both ends of the framed TCP protocol: reading a connection's bytes on
// the main loop and dispatching its orders, sending frames in pieces behind an emission
// queue, keeping the connection alive, the host messages and the exchange trace. The server
// and client ends derive from it and own the sockets and the table of connections.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "comm/invocation/Methode.h"
#include "comm/tcp/ConfigReseau.h"
#include "comm/tcp/EnvoiHost.h"
#include "comm/tcp/TrameTcp.h"
#include "core/base/Formater.h"
#include "core/base/Objet.h"
#include "core/base/vocabulary/Administration.h"

namespace qv {

namespace platform {
class TBouclePrincipale;
class TMinuterieBoucle;
}  // namespace platform

class TBufferDynamique;
class TGestionnaireInvocateursMultiples;
class TSocketTcp;
class TTraceSimple;

// Multicast to the owner's subscribers.
using TEvenementMauvaisFormatEchangeDonnees = TypeMethode<void(std::string ANomCanal, std::string ARaison)>;
using TEvenementDesactivationImminente = TypeMethode<void(TypeModeDeconnexionApplicatif AMode)>;

enum TErrorEvent : uint8_t { eeGeneral, eeSend, eeReceive, eeConnect, eeDisconnect, eeAccept, eeLookup };
enum TypeBufferSocket : uint8_t { bsEmission = 0, bsReception = 1 };

inline constexpr int64_t KIntervalleKeepAlive = 60'000;

class TCommunicationTcp : public TObjet {
public:
  using TSurActivation = std::function<void(TCommunicationTcp& ASender)>;
  using TSurConnexionInterne = std::function<void(TCommunicationTcp& ASender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur)>;
  using TSurDeconnexionInterne = std::function<void(TCommunicationTcp& ASender, int32_t AIdentConnexion,
                                                    int32_t AIdentConnexionServeur, const std::string& ANomCanal)>;
  using TSurCommunicationPreteTcp =
      std::function<void(int32_t AIdentLocal, int32_t AIdentDirect, int32_t AIdentServeurDonnees, int32_t IdentConnexionAnnexe)>;
  using TRemplirHostClient = std::function<void(TCommunicationTcp& ASender, int32_t AIdentConnexion, TEnvoiHostClient& AHostClient)>;
  using TRemplirHostServeur = std::function<void(TCommunicationTcp& ASender, int32_t AIdentConnexion, TEnvoiHostServeur& AHostServeur)>;
  using TSurReceptionHostClient = std::function<void(int32_t AIdentConnexion, TEnvoiHostClient& AHostClient, bool AClientAutorise)>;
  using TSurReceptionHostServeur =
      std::function<bool(int32_t AIdentConnexion, const sockaddr_in& AAdresse, TEnvoiHostServeur& AHostServeur)>;
  using TOnExecutionOrdreReseau = std::function<void(TCommunicationTcp& ASender, const sockaddr_in& AAdresseEmetteur, int32_t AIdentConnexion,
                                                     int32_t AAutorisationsSpeciales, TypeOctetsTcp& AParametre)>;
  // The handler may clear ACodeErreur.
  using TSocketErrorEvent = std::function<void(TCommunicationTcp& ASender, TErrorEvent AEvenement, int32_t& ACodeErreur)>;

  // The sockets run on ABoucle; AGestionnaireEvenements is not owned and may be null.
  TCommunicationTcp(platform::TBouclePrincipale& ABoucle, TGestionnaireInvocateursMultiples* AGestionnaireEvenements);
  // Subclasses deactivate in their own destructor, while their part is still there.
  ~TCommunicationTcp() override;

  bool Activer();
  bool Desactiver(TypeModeDeconnexionApplicatif AMode);
  bool Actif() const { return FActif; }

  const std::string& AdresseLocal() const { return FAdresseLocal; }
  void SetAdresseLocal(std::string A) { FAdresseLocal = std::move(A); }
  uint16_t PortLocal() const { return FPortLocal; }
  void SetPortLocal(uint16_t A) { FPortLocal = A; }
  const std::string& AdresseDistant() const { return FAdresseDistant; }
  // Both raise while the communication is active.
  void SetAdresseDistant(std::string A);
  uint16_t PortDistant() const { return FPortDistant; }
  void SetPortDistant(uint16_t A);
  TypeGenreApplicationVexor GenreApplication() const { return FGenreApplication; }
  void SetGenreApplication(TypeGenreApplicationVexor A) { FGenreApplication = A; }
  TypeProduitVexorSystemes GenreProduit() const { return FGenreProduit; }
  void SetGenreProduit(TypeProduitVexorSystemes A) { FGenreProduit = A; }
  const std::string& NomApplication() const { return FNomApplication; }
  void SetNomApplication(std::string A) { FNomApplication = std::move(A); }
  const std::string& IpServeur() const { return FIpServeur; }
  void SetIpServeur(std::string A) { FIpServeur = std::move(A); }
  int32_t CodeErreur() const { return FCodeErreur; }
  TErrorEvent ErreurEvenement() const { return FErreurEvenement; }
  bool KeepAlive() const { return FKeepAlive; }
  void SetKeepAlive(bool A);
  // The folder of ConfigReseau.ini; empty: the system's socket buffer sizes.
  const std::string& DossierDonnees() const { return FDossierDonnees; }
  void SetDossierDonnees(std::string A) { FDossierDonnees = std::move(A); }
  TTraceSimple* TraceFormatEchanges() const { return FTraceFormatEchanges.get(); }
  void SetTraceFormatEchanges(std::unique_ptr<TTraceSimple> ATrace);

  virtual std::string AdresseIPSocketServeur() = 0;
  virtual uint16_t PortServeur() = 0;

  void EnvoyerOrdre(int32_t AIdentConnexion, uint32_t AOrdreId);
  // The pieces are joined last first and cleared.
  void EnvoyerOrdre(int32_t AIdentConnexion, uint32_t AOrdreId, TypePiecesOrdre& ABuffer);
  void EnvoyerOrdreRecord(int32_t AIdentConnexion, uint32_t AOrdreId, const void* ABuffer, size_t ATaille);
  void EnvoyerHostClient(int32_t AIdentConnexion, const TEnvoiHostClient& AHostClient, TypeVersionHostClient AVersionFormatHost);
  void EnvoyerHostClient(int32_t AIdentConnexion, TypeVersionHostClient AVersionFormatHost);
  void EnvoyerHostServeur(int32_t AIdentConnexion, const TEnvoiHostServeur& AHostServeur, TypeVersionHostServeur AVersionFormatHost);
  void EnvoyerHostServeur(int32_t AIdentConnexion, TypeVersionHostServeur AVersionFormatHost);
  virtual void EnvoyerOrdreReseau(int32_t AIdentConnexion, int32_t AAutorisations, TypeOctetsTcp& ABuffer) = 0;
  // The connection id to put in an order for a given client.
  virtual int32_t DuClientOuAuClient(int32_t AIdentClient) = 0;
  // The description of a connection as JSON text, the channel of its faults.
  virtual std::string GetInfoConnexionDepuisIdent(int32_t AIdentConnexion) = 0;

  TSurActivation SurActivation, SurDesactivation;
  TRemplirHostClient OnRemplirInfosHostClient;
  TRemplirHostServeur OnRemplirInfosHostServeur;
  TSurReceptionHostClient OnReceptionHostClient;
  TSurReceptionHostServeur OnReceptionHostServeur;
  TSurConnexionInterne SurConnexion;
  TSurDeconnexionInterne SurDeconnexion;
  TSurCommunicationPreteTcp SurCommunicationPrete;
  TSocketErrorEvent SurErreurSocket;
  TOnExecutionOrdreReseau ExecuterOrdreReseau;

protected:
  virtual void SignalerMauvaisFormat(TSocketTcp& ASocket, const std::string& ANomCanal, const std::string& ARaison);
  // Base: the heartbeat and the network order; anything else is an unknown order. Answers
  // whether decoding of the buffer goes on.
  virtual bool TraiterOrdre(const sockaddr_in& AAdresseEmetteur, int32_t AIdentSocket, TypeOrdreTcp& AOrdre);
  // Puts a finished frame on the socket of AIdentConnexion (through EcrireDonnees).
  virtual void EnvoyerDonneesBrutes(int32_t AIdentConnexion, TypeOctetsTcp& ATrame, uint8_t AVersion) = 0;
  virtual bool ActiverCommunication();
  virtual bool DesactiverCommunication(TypeModeDeconnexionApplicatif AMode);
  virtual void RemplirInfosHostClient(int32_t AIdentConnexion, TEnvoiHostClient& AHostClient);
  virtual void RemplirInfosHostServeur(int32_t AIdentConnexion, TEnvoiHostServeur& AHostServeur);
  virtual bool TrouverBufferSocket(TSocketTcp& ASocket, TypeBufferSocket AQuel, TBufferDynamique*& ABuffer, int32_t& AIdentConnexion) = 0;
  virtual bool AutoriserLecture(int32_t AIdentConnexion) = 0;
  // Bytes arrived from the connection (its end of stream is no data).
  virtual void SurDonneesRecues(int32_t /*AIdentConnexion*/) {}
  virtual void ConnexionSocket(TSocketTcp& ASocket);
  // The peer closed or the connection failed; the socket is closed afterwards when still open.
  virtual void DeconnexionSocket(TSocketTcp& ASocket);
  virtual void GestionExceptionErreurCommunication(TSocketTcp& ASocket, const std::exception& AException);
  virtual void FermerSocket(TSocketTcp& ASocket) = 0;
  virtual void SendHeartBeat();
  virtual void CreerSocket();
  virtual void LibererSocket();
  // The largest frame taken from this connection; lower before it has authenticated.
  virtual int32_t TailleMaxTrame(int32_t AIdentConnexion);

  // Watches ASocket's read events from now on; the configured buffer sizes are applied.
  void SurveillerSocket(TSocketTcp& ASocket);
  // The ConfigReseau.ini sizes, read at activation.
  const TypeTaillesBuffersSocket& TaillesBuffersConfig() const { return FTaillesBuffers; }
  // False when the socket is no longer to be watched.
  bool TraiterReception(TSocketTcp& ASocket);
  void TraiterEcriture(TSocketTcp& ASocket);
  // Sends ATaille bytes on ASocket in pieces of at most 1,024 behind what is queued, closing
  // a socket whose send failed or whose queue grew too long.
  void EcrireDonnees(TSocketTcp& ASocket, const uint8_t* AOctets, size_t ATaille);
  void EmettreOrdreReseau(int32_t AIdentConnexion, int32_t AAutorisations, TypeOctetsTcp& ABuffer);
  void SurErreurSocketInterne(TErrorEvent AEvenement, int32_t ACodeErreur);
  void EffacerCodeErreur() { FCodeErreur = 0; }
  // Order 6 on the server: a direct connection is answered with the server's message.
  void TraiterReceptionHostClient(int32_t AIdentConnexion, const TypeOrdreTcp& AOrdre, bool AConnexionDirecte);
  // A client's host message was read (ALu: completely), before the server answers it.
  virtual void HostClientLu(int32_t /*AIdentConnexion*/, const TEnvoiHostClient& /*AHostClient*/, bool /*ALu*/) {}
  // Order 6 on the client: the handler's answer decides whether decoding goes on.
  bool TraiterReceptionHostServeur(const sockaddr_in& AAdresse, const TypeOrdreTcp& AOrdre);
  void Tracer(std::string_view AFormat, std::initializer_list<TValeurFormat> AArgs, int32_t ANiveau = 1);
  bool TraceActive() const;

  platform::TBouclePrincipale& Boucle() const { return FBoucle; }
  TGestionnaireInvocateursMultiples* GestionnaireEvenements() const { return FGestionnaireEvenements; }
  bool SocketValide() const { return FSocketValide; }
  void SetIntervalleKeepAlive(int64_t AIntervalle);
  // The heaviest emission queue allowed before a connection is closed.
  uint64_t FTailleMaxFileEmission;

private:
  // Runs the checks of an order's receiver, naming the channel only when one fails (and the
  // fault does not name one already).
  template <class F>
  auto SurCanal(int32_t AIdentConnexion, F AVerification);
  void ArmerKeepAlive();
  void AttendreLecture(TSocketTcp& ASocket);

  platform::TBouclePrincipale& FBoucle;
  bool FActif = false;
  std::string FAdresseLocal;
  std::string FAdresseDistant;
  uint16_t FPortLocal = 0;
  uint16_t FPortDistant = 0;
  TypeGenreApplicationVexor FGenreApplication = GAV_Indefini;
  TypeProduitVexorSystemes FGenreProduit = PVX_NONASSIGNE;
  std::string FNomApplication;
  TGestionnaireInvocateursMultiples* FGestionnaireEvenements;
  bool FSocketValide = false;
  std::string FIpServeur;
  int32_t FCodeErreur = 0;
  TErrorEvent FErreurEvenement = eeGeneral;
  std::unique_ptr<platform::TMinuterieBoucle> FTimerKeepAlive;
  bool FKeepAlive = false;
  std::string FDossierDonnees;
  TypeTaillesBuffersSocket FTaillesBuffers;
  std::unique_ptr<TTraceSimple> FTraceFormatEchanges;
};

}  // namespace qv
