// The server end of the TCP protocol: it listens, gives every connection an identifier from
// one sequence that is never reused, creates the entries of the clients a relay carries,
// checks that silent direct clients are still alive, removes a connection with everything
// it carries, and tells its owner of every change of its table of connected clients. A
// connection only sends orders for itself or for the clients it relays.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "comm/tcp/CommunicationTcp.h"
#include "comm/tcp/TableClientConnecte.h"
#include "comm/transport/TypeCommIp.h"
#include "core/base/CustomJournal.h"

namespace qv {

class TEcouteTcp;

// Multicast to the owner's subscribers: the black-listing asks before a new direct connection
// is accepted and before a connection's data is read; a client is about to be disconnected
// for a reason.
using TEvenementBlacklistageSurOuvertureCanal = TypeMethode<void(std::string AAdresseIp, bool& AAcceptee)>;
using TEvenementBlacklistageSurLectureDonnees =
    TypeMethode<void(std::string ANomCanal, bool& AAcceptee, int32_t& ADureeRefusMs)>;
using TEvenementDeconnecteClient =
    TypeMethode<void(const TypeClientIP& AClientConnecte, TypeModeDeconnexionApplicatif AMode, int32_t ADelaiAvantReconnexionMs)>;

inline constexpr int64_t KIntervalleControleActivite = 10'000;
// Between the notice of a disconnection with a reason and the closing of the socket.
inline constexpr int64_t KDelaiFermetureAvecRaison = 100;
// Defaults of the settings: frames of a connection before its first login, and entries one
// relay may ask for.
inline constexpr int32_t KTailleMaxTrameNonAuthentifiee = 16 << 20;
inline constexpr int32_t KNombreMaxClientsParRelais = 10'000;

class TCommunicationTcpServeur : public TCommunicationTcp {
public:
  using TSurChangementsClientsConnectes =
      std::function<void(TypeGenreChangementTableCommunication AChangement, const TypeTableauInfosConnexionsTcp& AInfosConnexions)>;
  using TSurSuppressionInfosDistant = std::function<void(int32_t AIdentConnexion, int32_t AIdentConnexionServeur)>;

  // AJournalDeconnexionClientsMorts may be null.
  TCommunicationTcpServeur(platform::TBouclePrincipale& ABoucle, TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                           TRef<ICustomJournal> AJournalDeconnexionClientsMorts = nullptr);
  ~TCommunicationTcpServeur() override;

  // Null while inactive.
  TXiClientConnecte* TableClientConnecte() const { return FTableClientConnecte.get(); }
  bool DeconnecterClientsMorts() const { return FDeconnecterClientsMorts; }
  // Starts or stops the activity check and switches the dead-client journal on or off.
  void SetDeconnecterClientsMorts(bool AValeur);
  int32_t TailleMaxTrameNonAuthentifiee() const { return FTailleMaxTrameNonAuthentifiee; }
  void SetTailleMaxTrameNonAuthentifiee(int32_t AValeur) { FTailleMaxTrameNonAuthentifiee = AValeur; }
  int32_t NombreMaxClientsParRelais() const { return FNombreMaxClientsParRelais; }
  void SetNombreMaxClientsParRelais(int32_t AValeur) { FNombreMaxClientsParRelais = AValeur; }
  // The identifier the next connection will receive.
  int32_t IdentConnexionSuivant() const { return FIdentConnexion; }

  // False when there is no table or no such entry.
  bool TrouverClientConnecteDIdent(int32_t AIdent, uint32_t& ANumero, TypeClientIP& AClientConnecte) const;
  bool TrouverClientConnecteDeSocket(const TSocketTcp* ASocket, uint32_t& ANumero, TypeClientIP& AClientConnecte) const;
  bool TrouverClientConnecteAuRelais(int32_t AIdentConnexionServeur, uint32_t& ANumero, TypeClientIP& AClientConnecte) const;
  // The entry itself when direct, else the direct connection that carries it.
  bool TrouverParentClientConnecte(int32_t AIdent, uint32_t& ANumero, TypeClientIP& AClientConnecte) const;
  void ModifierClientConnecte(uint32_t ANumeroClientConnecte, const TypeClientIP& AClientConnecte);
  // Closes the entry's socket when it has one; its disconnection is handled once.
  void FermerConnexionClient(const TypeClientIP& AClientConnecte);
  // Removes the entry and every entry it carries, reported as one GCTC_Suppression.
  void ClientNumeroDeconnecte(uint32_t ANumeroClientConnecte);
  // With a reason other than MDA_Aucun, the subscribers are told first and the socket closes
  // KDelaiFermetureAvecRaison later, nothing more being read from it meanwhile.
  void DeconnecterClientAvecRaison(int32_t AIdent, TypeModeDeconnexionApplicatif ASignal, int32_t ADelaiAvantReconnexionMs);
  void EnvoyerIdentConnexion(int32_t AIdentConnexion, int32_t AIdentLocal, int32_t AIdentFinal, int32_t AIdentSrvDonnees,
                             int32_t IdentConnexionAnnexe);
  // A login succeeded on the connection: its frames, and those of the relay that carries it,
  // may reach the protocol's maximum.
  void MarquerConnexionAuthentifiee(int32_t AIdent);
  void NotifierChangementClientsConnectes(TypeGenreChangementTableCommunication AChangement, const TypeInfosConnexionTcp& AInfosConnexion);
  void NotifierChangementsClientsConnectes(TypeGenreChangementTableCommunication AChangement,
                                           const TypeTableauInfosConnexionsTcp& AInfosConnexions);
  bool AutoriserCreationClientConnecte(const sockaddr_in& AAdresseClient);
  // The activity check, run by its timer every KIntervalleControleActivite.
  void ControlerActiviteClients();
  // On the server an order to a client carries that client's own identifier.
  int32_t AuClient(int32_t AIdentConnexion) const { return AIdentConnexion; }

  std::string AdresseIPSocketServeur() override { return {}; }
  // The listening port (the one the system chose when PortLocal is 0).
  uint16_t PortServeur() override;
  int32_t DuClientOuAuClient(int32_t AIdentClient) override { return AIdentClient; }
  // Sent only to a connection in the table.
  void EnvoyerOrdreReseau(int32_t AIdentConnexion, int32_t AAutorisations, TypeOctetsTcp& ABuffer) override;
  std::string GetInfoConnexion(const TypeClientIP& AClientConnecte) const;
  // Empty for an unknown identifier.
  std::string GetInfoConnexionDepuisIdent(int32_t AIdentConnexion) override;

  TSurChangementsClientsConnectes SurChangementsClientsConnectes;
  TSurSuppressionInfosDistant SurSuppressionInfosDistant;

protected:
  void SignalerMauvaisFormat(TSocketTcp& ASocket, const std::string& ANomCanal, const std::string& ARaison) override;
  bool TraiterOrdre(const sockaddr_in& AAdresseEmetteur, int32_t AIdentSocket, TypeOrdreTcp& AOrdre) override;
  void EnvoyerDonneesBrutes(int32_t AIdentConnexion, TypeOctetsTcp& ATrame, uint8_t AVersion) override;
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) override;
  bool TrouverBufferSocket(TSocketTcp& ASocket, TypeBufferSocket AQuel, TBufferDynamique*& ABuffer, int32_t& AIdentConnexion) override;
  bool AutoriserLecture(int32_t AIdentConnexion) override;
  void SurDonneesRecues(int32_t AIdentConnexion) override;
  void ConnexionSocket(TSocketTcp& ASocket) override;
  void DeconnexionSocket(TSocketTcp& ASocket) override;
  void GestionExceptionErreurCommunication(TSocketTcp& ASocket, const std::exception& AException) override;
  void FermerSocket(TSocketTcp& ASocket) override;
  void CreerSocket() override;
  void LibererSocket() override;
  int32_t TailleMaxTrame(int32_t AIdentConnexion) override;
  void HostClientLu(int32_t AIdentConnexion, const TEnvoiHostClient& AHostClient, bool ALu) override;

private:
  struct TypeFermetureDifferee {
    int32_t IdentConnexion;
    std::chrono::steady_clock::time_point Echeance;
  };

  // An entry with its two new buffers, ready to be filled in.
  static TypeClientIP NouveauClient(int32_t AIdentConnexion, int32_t AIdentConnexionParent, bool ADirect);
  // Adds the entry and answers its number; its buffers are released when it is refused.
  uint32_t AjouterClient(TypeClientIP& AClient);
  void RemplacerTable();
  void LibererTable();
  // Raises a format fault unless the order is for the socket's connection, for one it relays,
  // or for 0 before the connection used its identifier.
  void VerifierConnexionDeLOrdre(int32_t AIdentSocket, const TypeOrdreTcp& AOrdre);
  void TraiterDemandeIdentConnexion(int32_t AIdentSocket, const TypeOrdreTcp& AOrdre);
  void TraiterNotifDeconnexionClientPasserelle(int32_t AIdentSocket, const TypeOrdreTcp& AOrdre);
  void RetirerClient(uint32_t ANumero, TypeTableauInfosConnexionsTcp& ASupprimes);
  void FermerConnexionsDifferees();
  std::string DescriptionSocket(const sockaddr_in& ALocale, const sockaddr_in& ADistante, int32_t AIdentConnexion) const;
  void JournaliserClientMort(std::string_view AFormat, std::initializer_list<TValeurFormat> AArguments);

  std::unique_ptr<TXiClientConnecte, TLibererObjet> FTableClientConnecte;
  int32_t FIdentConnexion = 1;
  std::unique_ptr<platform::TMinuterieBoucle> FTimerControleActiviteClients;
  bool FDeconnecterClientsMorts = false;
  TRef<ICustomJournal> FJournalDeconnexionClientsMorts;
  int32_t FTailleMaxTrameNonAuthentifiee = KTailleMaxTrameNonAuthentifiee;
  int32_t FNombreMaxClientsParRelais = KNombreMaxClientsParRelais;
  std::unique_ptr<TEcouteTcp> FEcoute;
  // Where it listens, and the buffer sizes its accepted sockets inherit.
  sockaddr_in FAdresseEcoute{};
  int32_t FTailleReceptionEcoute = 0;
  int32_t FTailleEmissionEcoute = 0;
  std::vector<TypeFermetureDifferee> FFermeturesDifferees;
  std::unique_ptr<platform::TMinuterieBoucle> FTimerFermetures;
};

}  // namespace qv
