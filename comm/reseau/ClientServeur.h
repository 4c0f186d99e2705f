// The application objects of the TCP layer: one per endpoint, a listening server
// (TVxServeur, TVxServeurDonnees) or an outgoing connection (TVxClient, TVxClientDonnees).
// Each owns its communication, turns its callbacks into multicast events, guards activation
// with vetoable queries, checks the peer's product and version from the host messages, and
// carries interlocutor messages inside network orders (the 44-byte envelope below).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/invocation/Interlocuteur.h"
#include "comm/reseau/EvenementsClientServeur.h"
#include "comm/tcp/CommunicationTcpClient.h"
#include "comm/tcp/CommunicationTcpServeur.h"
#include "core/base/CustomJournal.h"
#include "core/base/InformationApplication.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

namespace platform {
class TBouclePrincipale;
}

// The intermediary of one TCP connection as the client/server object reaches it: envelopes
// are offered to it, and it tells whether it serves a connection identifier.
QV_INTERFACE_INVOCABLE(IIntermediaireReseau, "{5C8E2F41-9A37-4B6D-8E15-C3F07A2D9B64}",
                       (void, TraiterOrdreReseau, (int32_t, AIdentConnexion), (const TGUID&, AIdSource), (const TGUID&, AIdCible),
                        (int32_t, AIdEchange), (int32_t, AAutorisations), (const TypeOctets&, ADonnees), (bool&, ATraite)),
                       (void, TesterIdentAttribue, (int32_t, AIdentConnexion), (bool&, AAttribue)));

// An interlocutor message as it travels in a network order.
struct TypeMessageReseau {
  uint32_t IdEchange = 0;
  int32_t Autorisations = 0;
  TypeOctets Donnees;
};

// The envelope: source GUID, target GUID, exchange id, authorisation word, length N (all
// little-endian), then the N bytes.
inline constexpr size_t KTailleEnveloppeReseau = 44;
// Added to the authorisations of the order that carries an interlocutor message.
inline constexpr int32_t KAutorisationOrdreInterlocuteur = 0x400;
inline constexpr char KMessageFormatFluxIncorrect[] = "Format de flux incorrect";
inline constexpr char KMessageIntermediaireNonTrouve[] = "Intermédiaire non trouvé !";

TypeOctetsTcp ConstruireEnveloppeReseau(const TGUID& AIdSource, const TGUID& AIdCible, const TypeMessageReseau& AMessage);
// Raises Exception "Format de flux incorrect" for a block shorter than the header or whose
// length field (read as a signed 32-bit value, compared in 64 bits) is not the rest.
void LireEnveloppeReseau(const TypeOctetsTcp& AOctets, TGUID& AIdSource, TGUID& AIdCible, TypeMessageReseau& AMessage);

// The text of the operating system's version, as the host messages carry it.
std::string VersionWindowsEnTexte();

// The object as the network connector and the network interlocutor see it.
struct ICommuniquantReseau : IInterface {
  QV_INTERFACE("{9ED433DF-DEEB-47A2-A762-50FB163D5590}");
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AValeur) = 0;
  virtual TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() = 0;
  virtual void EnvoyerOrdreReseauInterlocuteur(int32_t AIdentConnexion, const TGUID& AIdSource, const TGUID& AIdCible,
                                               const TypeMessageReseau& AMessage) = 0;
  virtual void DeconnecterDeForce(int32_t AIdentConnexion, TypeInformationsFermetureCanal AInformations, const std::string& AMessage) = 0;
  // The index beside the multicast of IIntermediaireReseau: an envelope reaches the
  // intermediary of its connection directly, however many connections there are.
  virtual void InscrireIntermediaire(int32_t AIdentConnexion, TRef<IIntermediaireReseau> AIntermediaire) = 0;
  virtual void RetirerIntermediaire(int32_t AIdentConnexion, IIntermediaireReseau* AIntermediaire) = 0;
};

class TVxClientServeur;

struct IServeur : ICommuniquantReseau {
  QV_INTERFACE("{4BB83311-72B8-4400-A065-56720087C40D}");
  virtual void SetNomApplication(const std::string& ANom) = 0;
  virtual bool GetDeconnecterClientsMorts() = 0;
  virtual void SetDeconnecterClientsMorts(bool AValeur) = 0;
  virtual uint16_t GetPortLocal() = 0;
  virtual void SetPortLocal(uint16_t APort) = 0;
  virtual uint16_t GetPort() = 0;
  virtual void SetPort(uint16_t APort) = 0;
  virtual std::string GetAdresseLocale() = 0;
  // Empty: every address of the machine.
  virtual void SetAdresseLocale(const std::string& AAdresse) = 0;
  // Null while inactive.
  virtual TXiClientConnecte* GetTableClientsConnectes() = 0;
  virtual void Activer(const TypeContexteActivation& AContexte, bool AForce) = 0;
  virtual void Desactiver(const TypeContexteDesactivation& AContexte, bool AForce) = 0;
  virtual void Reinitialiser() = 0;
};

class TVxClientServeur : public TAvecInterfaces<TObjetInterfacable, ICommuniquantReseau> {
public:
  using THook = std::function<void()>;
  using TVerifierCompatibilite =
      std::function<TypeCompatibiliteApplications(const TEnvoiHostServeur& AHost, TypeCauseIncompatibiliteApplication& ACause)>;

  ~TVxClientServeur() override;

  // ICommuniquantReseau
  bool GetActif() override { return FCommunication && FCommunication->Actif(); }
  void SetActif(bool AValeur) override;
  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override { return *FGestionnaireEvenements; }
  void EnvoyerOrdreReseauInterlocuteur(int32_t AIdentConnexion, const TGUID& AIdSource, const TGUID& AIdCible,
                                       const TypeMessageReseau& AMessage) override;
  void DeconnecterDeForce(int32_t AIdentConnexion, TypeInformationsFermetureCanal AInformations, const std::string& AMessage) override;
  void InscrireIntermediaire(int32_t AIdentConnexion, TRef<IIntermediaireReseau> AIntermediaire) override;
  void RetirerIntermediaire(int32_t AIdentConnexion, IIntermediaireReseau* AIntermediaire) override;

  virtual bool EstClient() { return false; }
  virtual uint16_t GetPort() = 0;
  virtual void SetPort(uint16_t APort) = 0;
  virtual void Activer(const TypeContexteActivation& AContexte, bool AForce);
  virtual void Desactiver(const TypeContexteDesactivation& AContexte, bool AForce);
  virtual void Reinitialiser();
  // Unpacks an envelope and offers it to the intermediaries; see the subclasses for what
  // becomes of its failures.
  virtual bool GererOrdreReseau(int32_t AIdentConnexion, const TypeOctetsTcp& AOctets);

  void SetGenreApplication(TypeGenreApplicationVexor A);
  void SetGenreProduit(TypeProduitVexorSystemes A);
  void SetNomApplicationCommunication(const std::string& A);
  void SetProduitsCompatibles(TypeProduitsVexorSystemes A) { FProduitsCompatibles = A; }
  TypeProduitsVexorSystemes ProduitsCompatibles() const { return FProduitsCompatibles; }
  uint16_t GetPortLocalCommunication() const { return FCommunication->PortLocal(); }
  void SetPortLocalCommunication(uint16_t A) { FCommunication->SetPortLocal(A); }
  uint16_t GetPortDistant() const { return FCommunication->PortDistant(); }
  void SetPortDistant(uint16_t A) { FCommunication->SetPortDistant(A); }
  uint16_t PortParDefaut() const { return FPortParDefaut; }
  void SetKeepAlive(bool A) { FCommunication->SetKeepAlive(A); }
  void SetTraceFormatEchanges(std::unique_ptr<TTraceSimple> ATrace);
  std::string GetInfoConnexionDepuisIdent(int32_t AIdent) { return FCommunication->GetInfoConnexionDepuisIdent(AIdent); }
  TCommunicationTcp& Communication() const { return *FCommunication; }
  IInformationApplication& InformationApplication() const { return *FInformationApplication; }

  // Hooks, each called before the matching event.
  THook FOnActivation, FOnDesactivation, FOnConnexion, FOnDeconnexion;
  std::function<void(int32_t AIdentDirect)> FOnCommunicationPrete;
  TVerifierCompatibilite FOnVerifierCompatibilite;

protected:
  explicit TVxClientServeur(TRef<IInformationApplication> AInformationApplication);
  // The rest of the construction, once the subclass has its communication.
  void Installer(std::unique_ptr<TCommunicationTcp, TLibererObjet> ACommunication);
  virtual void BrancherEvenementsCommunication();
  virtual void SurDesactivationCommunication();
  virtual bool GetNomCanal(std::string& ANomCanal);
  virtual void SurConnexionCommunication();
  virtual void SurDeconnexionCommunication(const std::string& ANomCanal);
  virtual void SurCommunicationPrete(int32_t AIdentLocal, int32_t AIdentDirect, int32_t AIdentServeurDonnees);
  virtual bool DoitTraiterIncompatibilite(TypeCauseIncompatibiliteApplication ACause) = 0;
  virtual void ExecuterOrdreReseau(int32_t AIdentConnexion, TypeOctetsTcp& AOctets) = 0;
  virtual int32_t IdentConnexionServeurDe(int32_t AIdentConnexion) = 0;
  void NotifierIdentConnexion(int32_t AIdentDirect);
  void SurErreurSocket(TErrorEvent AEvenement, int32_t& ACodeErreur);
  // Fires Pre/Post change events whose subscribers' exceptions are dropped.
  void SignalerChangement(TypeGenreEvenementChangementActivation AGenre, bool AAvant, bool AApres);
  void CompleterInfosHost(TEnvoiHost& AHost);

  std::unique_ptr<TCommunicationTcp, TLibererObjet> FCommunication;
  TRef<IInformationApplication> FInformationApplication;
  std::unique_ptr<TGestionnaireInvocateursMultiples, TLibererObjet> FGestionnaireEvenements;
  uint16_t FPortParDefaut = 0;
  TypeGenreApplicationVexor FGenreApplication = GAV_Indefini;
  TypeProduitVexorSystemes FGenreProduit = PVX_NONASSIGNE;
  std::string FNomApplication;
  TypeProduitsVexorSystemes FProduitsCompatibles;

private:
  std::unordered_map<int32_t, TRef<IIntermediaireReseau>> FIntermediaires;
};

class TVxServeur : public TAvecInterfaces<TVxClientServeur, IServeur> {
public:
  // AJournalClientsMorts goes to the communication; AJournal receives the stops on fault.
  TVxServeur(platform::TBouclePrincipale& ABoucle, TRef<IInformationApplication> AInformationApplication, uint16_t APort,
             TypeProduitsVexorSystemes AProduitsCompatibles, TRef<ICustomJournal> AJournalClientsMorts, TRef<ICustomJournal> AJournal);
  // Stops listening while the server's own handlers of the communication can still run.
  ~TVxServeur() override;

  // ICommuniquantReseau through IServeur.
  bool GetActif() override { return TVxClientServeur::GetActif(); }
  void SetActif(bool AValeur) override { TVxClientServeur::SetActif(AValeur); }
  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override { return TVxClientServeur::GetGestionnaireEvenements(); }
  void EnvoyerOrdreReseauInterlocuteur(int32_t AIdentConnexion, const TGUID& AIdSource, const TGUID& AIdCible,
                                       const TypeMessageReseau& AMessage) override {
    TVxClientServeur::EnvoyerOrdreReseauInterlocuteur(AIdentConnexion, AIdSource, AIdCible, AMessage);
  }
  void DeconnecterDeForce(int32_t AIdentConnexion, TypeInformationsFermetureCanal AInformations, const std::string& AMessage) override;
  void InscrireIntermediaire(int32_t AIdentConnexion, TRef<IIntermediaireReseau> AIntermediaire) override {
    TVxClientServeur::InscrireIntermediaire(AIdentConnexion, std::move(AIntermediaire));
  }
  void RetirerIntermediaire(int32_t AIdentConnexion, IIntermediaireReseau* AIntermediaire) override {
    TVxClientServeur::RetirerIntermediaire(AIdentConnexion, AIntermediaire);
  }

  // IServeur
  void SetNomApplication(const std::string& ANom) override { SetNomApplicationCommunication(ANom); }
  bool GetDeconnecterClientsMorts() override { return Serveur().DeconnecterClientsMorts(); }
  void SetDeconnecterClientsMorts(bool AValeur) override { Serveur().SetDeconnecterClientsMorts(AValeur); }
  uint16_t GetPortLocal() override { return GetPortLocalCommunication(); }
  void SetPortLocal(uint16_t APort) override { SetPortLocalCommunication(APort); }
  // While listening, the port the system gave when 0 was asked.
  uint16_t GetPort() override { return GetActif() ? Serveur().PortServeur() : FCommunication->PortLocal(); }
  void SetPort(uint16_t APort) override;
  std::string GetAdresseLocale() override { return FCommunication->AdresseLocal(); }
  void SetAdresseLocale(const std::string& AAdresse) override { FCommunication->SetAdresseLocal(AAdresse); }
  TXiClientConnecte* GetTableClientsConnectes() override { return Serveur().TableClientConnecte(); }
  void Activer(const TypeContexteActivation& AContexte, bool AForce) override { TVxClientServeur::Activer(AContexte, AForce); }
  void Desactiver(const TypeContexteDesactivation& AContexte, bool AForce) override { TVxClientServeur::Desactiver(AContexte, AForce); }
  void Reinitialiser() override;

  bool GererOrdreReseau(int32_t AIdentConnexion, const TypeOctetsTcp& AOctets) override;
  TCommunicationTcpServeur& Serveur() const { return static_cast<TCommunicationTcpServeur&>(*FCommunication); }
  // The port it listens on (the system's choice when the port asked was 0).
  uint16_t PortEcoute() const { return Serveur().PortServeur(); }
  bool TrouverClientConnecteDIdent(int32_t AIdent, uint32_t& ANumero, TypeClientIP& AClient) const {
    return Serveur().TrouverClientConnecteDIdent(AIdent, ANumero, AClient);
  }
  void ModifierClientConnecte(uint32_t ANumero, const TypeClientIP& AClient) { Serveur().ModifierClientConnecte(ANumero, AClient); }
  void DeconnecterClientAvecRaison(int32_t AIdent, TypeModeDeconnexionApplicatif AMode) { Serveur().DeconnecterClientAvecRaison(AIdent, AMode, 0); }

  // Called while the server's host message is filled.
  std::function<void(int32_t AIdentConnexion, TEnvoiHostServeur& AHost)> FOnCompleterInfosHostServeur;

protected:
  void BrancherEvenementsCommunication() override;
  bool GetNomCanal(std::string& ANomCanal) override;
  bool DoitTraiterIncompatibilite(TypeCauseIncompatibiliteApplication) override { return false; }
  void ExecuterOrdreReseau(int32_t AIdentConnexion, TypeOctetsTcp& AOctets) override { GererOrdreReseau(AIdentConnexion, AOctets); }
  int32_t IdentConnexionServeurDe(int32_t AIdentConnexion) override;
  virtual void SurReceptionHostClient(int32_t AIdentConnexion, const TEnvoiHostClient& AHost, bool AAccepte);
  void CompleterInfosHostServeur(int32_t AIdentConnexion, TEnvoiHostServeur& AHost);
  void SurChangementsClientsConnectes(TypeGenreChangementTableCommunication AChangement, const TypeTableauInfosConnexionsTcp& AInfos);
  void GererExceptionArretServeur(const std::exception& AException, const char* AOperation);

  TRef<ICustomJournal> FJournal;
};

class TVxServeurDonnees : public TVxServeur {
public:
  using TVxServeur::TVxServeur;

protected:
  // The client receives its identifiers before anyone hears of the connection.
  void SurCommunicationPrete(int32_t AIdentLocal, int32_t AIdentDirect, int32_t AIdentServeurDonnees) override;
};

// The workstation identifier a client announces.
struct IFournisseurIdPoste : IInterface {
  QV_INTERFACE("{6A0D3E58-B27C-4F91-A4E6-1D85C9F0B372}");
  virtual std::string IdPoste() = 0;
};

class TVxClient : public TVxClientServeur {
public:
  TVxClient(platform::TBouclePrincipale& ABoucle, TRef<IInformationApplication> AInformationApplication,
            TRef<IFournisseurIdPoste> AFournisseurIdPoste);

  bool EstClient() override { return true; }
  uint16_t GetPort() override { return FCommunication->PortDistant(); }
  void SetPort(uint16_t APort) override;
  void Reinitialiser() override;
  void DeconnecterDeForce(int32_t AIdentConnexion, TypeInformationsFermetureCanal AInformations, const std::string& AMessage) override;
  bool GererOrdreReseau(int32_t AIdentConnexion, const TypeOctetsTcp& AOctets) override;

  std::string GetAdresseDistante() const { return FCommunication->AdresseDistant(); }
  void SetAdresseDistante(const std::string& A) { FCommunication->SetAdresseDistant(A); }
  bool EstConnecte() const { return Client().Connecte(); }
  int32_t GetIdentConnexionDirecte() const { return Client().IdentConnexionDirecte(); }
  const TypeVersion& VersionServeur() const { return FVersionServeur; }
  void Connecter(const std::string& AAdresse, uint16_t APort);
  // The version test of a server's host message; ACause starts at CIA_AucuneIncompatibilite.
  TypeCompatibiliteApplications VerifierCompatibilite(const TEnvoiHostServeur& AHost, TypeCauseIncompatibiliteApplication& ACause);
  TCommunicationTcpClient& Client() const { return static_cast<TCommunicationTcpClient&>(*FCommunication); }

  std::function<uint8_t()> FOnOptionsHostClient;
  std::function<bool(const TEnvoiHostServeur&)> FOnHostServeurAccepte;

protected:
  void BrancherEvenementsCommunication() override;
  void SurDesactivationCommunication() override;
  bool GetNomCanal(std::string& ANomCanal) override;
  bool DoitTraiterIncompatibilite(TypeCauseIncompatibiliteApplication) override { return true; }
  void ExecuterOrdreReseau(int32_t AIdentConnexion, TypeOctetsTcp& AOctets) override;
  int32_t IdentConnexionServeurDe(int32_t) override { return 0; }
  virtual bool SurReceptionHostServeur(int32_t AIdentConnexion, const TEnvoiHostServeur& AHost);
  virtual void SurAffectationIdentConnexion(int32_t AIdentLocal, int32_t AIdentConnexion);
  void CompleterInfosHostClient(TEnvoiHostClient& AHost);

private:
  bool DemanderMiseAJour(const TEnvoiHostServeur& AHost, TypeCompatibiliteApplications ACompatibilite);

  TRef<IFournisseurIdPoste> FFournisseurIdPoste;
  TypeVersion FVersionServeur;
};

class TVxClientDonnees : public TVxClient {
public:
  using TVxClient::TVxClient;

protected:
  void SurAffectationIdentConnexion(int32_t, int32_t) override {}
};

}  // namespace qv
