// The server's black-listing service: it sets the black-list up from one security level,
// feeds it from the events of the TCP server, the login services and the interlocutor, keeps
// the security settings in the application's settings file and writes a periodic HTML log of
// the connections. Registered under IBlackListageServeurTCP; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "comm/canal/RoutinesCanal.h"
#include "comm/invocation/DeclarationsInterlocuteurs.h"
#include "comm/tcp/BlackListageClientServeur.h"
#include "core/base/InformationApplication.h"
#include "core/base/LogStatistiques.h"
#include "core/serialisation/PersistanceParametresApplicatif.h"
#include "model/records/LimitationDemandeDePresence.h"

namespace qv {

namespace platform {
class TBouclePrincipale;
class TMinuterieBoucle;
}  // namespace platform

class TCommunicationTcpServeur;
class TEnvoiHostClient;
class TGestionnaireInvocateursMultiples;
struct IInterlocuteur;

inline constexpr int32_t KNiveauSecuriteParDefaut = 3;

struct IAbonnementBlacklistage : IInterface {
  QV_INTERFACE("{5F0E3B7A-9C21-4D86-B4E7-0A1D2C3F6B58}");
  virtual void Desabonner() = 0;
};

struct IBlackListageServeurTCP : IInterface {
  QV_INTERFACE("{C3A85E12-6B4F-4F0D-9E27-81D4B6A0F3C9}");
  // AEvenementsServeur: the server object's events; ACommunication, when given, is told of
  // the connections that authenticated.
  virtual void AbonnerServeur(TGestionnaireInvocateursMultiples& AEvenementsServeur, TCommunicationTcpServeur* ACommunication) = 0;
  virtual void AbonnerInterlocuteurs(IInterlocuteur* AInterlocuteur) = 0;
  virtual bool GetModePasDeBlackListage() = 0;
  virtual bool GetModeBlackListageMachine() = 0;
  // Without the records of an empty address.
  virtual std::vector<TypeIPPosteConnecte> GetListePostesConnectes() = 0;
  virtual std::vector<double> GetDatesSaturation() = 0;
  virtual int32_t GetNiveauSecurite() = 0;
  virtual void GetParametres(int32_t& ANiveau, bool& AFiltrageDesApplications, bool& AGererParInterdiction,
                             uint32_t& AInterdictionApplication, TypeListeIPBlackListage& AListe) = 0;
  virtual void SetModePasDeBlackListage(bool AValeur) = 0;
  virtual void SetModeBlackListageMachine(bool AValeur) = 0;
  virtual void SetNiveauSecurite(int32_t ANiveau) = 0;
  virtual void SetOptionsSecurite(bool AFiltrageDesApplications, bool AGererParInterdiction) = 0;
  virtual void SetInterdictionApplication(uint32_t AValeur) = 0;
  // Nothing when a declared rule of that genre covers the address already.
  virtual void AjouterIPBlackListage(const TypeAdresseIP& AAdresse, TypeParametreSecuriteClientServeur AGenre) = 0;
  virtual void SupprimerIPBlackListage(const TypeAdresseIP& AAdresse, TypeParametreSecuriteClientServeur AGenre) = 0;
  virtual void SetListeIPBlackListage(const TypeListeIPBlackListage& AListe) = 0;
  virtual void EffacerBlackList() = 0;
};

// What the black-listing knows of a channel (a connection, by its JSON description).
struct TypeInfoCanal {
  std::string NomCanal;
  std::string AdresseIp;  // empty for a channel that is not TCP
  std::string IdBlacklistage;  // the workstation, once known
  bool PointsARecuperer = false;  // the connection malus may still come back
  TypeAdresseIP IP;  // AdresseIp, read once
  TypeReglesAdresse Regles;  // what the address rules say of IP
  bool Tcp = false;
  // From the client's host message.
  bool HostRecu = false;
  std::string IdentifiantPoste;
  TypeGenreApplicationVexor GenreApplication = GAV_Indefini;
  TypeVersion Version;
};

// The connection a server-side description names ("cnxid":"#n"); 0 when none.
int32_t IdentConnexionDeCanal(const std::string& ADescription);

// The section of the settings file that keeps the security settings.
class TStockageParametresSecurite {
public:
  static constexpr const char* KSection = "ParametresSecuriteClientServeur";
  static constexpr const char* KSectionAncienne = "PARAMETRESSECURITECLIENTSERVEUR";
  static constexpr int32_t KVersion = 2;

  TStockageParametresSecurite(TRef<IPersistanceParametresApplicatif> APersistance, TBlackListageClientServeur& ABlackListe,
                              int32_t& ANiveauSecurite);
  void Lire();
  void Ecrire();
  // The former text form ("version 1.0;IP:…;BOOLEAN:…;NiveauSecurite:…").
  void LireTexteVersion1(const std::string& ATexte);

private:
  TRef<IPersistanceParametresApplicatif> FPersistance;
  TBlackListageClientServeur& FBlackListe;
  int32_t& FNiveauSecurite;
};

class TBlackListageServeurTCP;

// The daily HTML log of the connections, written at each tick of its timer.
class TGestionLogBlackListage : public TAvecInterfaces<TObjetInterfacable, IFournisseurLogStatistiques> {
public:
  // ABoucle null: no timer (EcrireSuivi is then called by its owner).
  TGestionLogBlackListage(platform::TBouclePrincipale* ABoucle, TBlackListageServeurTCP& AService, std::string ARepertoire,
                          std::string ASousRepertoire);
  ~TGestionLogBlackListage() override;
  void AppliquerNiveau(int32_t ANiveau);
  void EcrireSuivi();
  bool Actif() const { return FActif; }
  int64_t Intervalle() const { return FIntervalle; }
  // "<folder>/<sub-folder>/yyyy-mm-dd.log" of the given local date.
  std::string CheminFichier(double ADate) const;

  std::vector<std::string> FichiersATransferer(const std::string& ADossierDestination) override;
  std::string NomFournisseur() override { return "ConnexionsTCP"; }

private:
  std::unique_ptr<platform::TMinuterieBoucle> FTimer;
  TBlackListageServeurTCP& FService;
  std::string FRepertoire;
  std::string FSousRepertoire;
  bool FActif = false;
  int64_t FIntervalle = 1'800'000;
};

class TBlackListageServeurTCP : public TAvecInterfaces<TObjetInterfacable, IBlackListageServeurTCP> {
public:
  // AEvenements: the application's events (logins), may be null; AListeLogs may be null;
  // ABoucle, when given, runs the connection log's timer.
  TBlackListageServeurTCP(TRef<IInformationApplication> AInformationApplication, TGestionnaireInvocateursMultiples* AEvenements,
                          TRef<IPersistanceParametresApplicatif> APersistance, const TypeGenresApplicationsVexor& AServeursControles,
                          const TypeGenresApplicationsVexor& AClientsControles, const std::string& ARepertoireJournaux,
                          const std::string& ASousRepertoireLog, TRef<IListeFournisseurLogStatistiques> AListeLogs,
                          platform::TBouclePrincipale* ABoucle = nullptr);
  ~TBlackListageServeurTCP() override;

  void AbonnerServeur(TGestionnaireInvocateursMultiples& AEvenementsServeur, TCommunicationTcpServeur* ACommunication) override;
  void AbonnerInterlocuteurs(IInterlocuteur* AInterlocuteur) override;
  bool GetModePasDeBlackListage() override { return FBlackListe.ModePasDeBlacklistage(); }
  bool GetModeBlackListageMachine() override { return FBlackListe.ModeBlackListageMachine(); }
  std::vector<TypeIPPosteConnecte> GetListePostesConnectes() override;
  std::vector<double> GetDatesSaturation() override { return FLimitation.ListeEvenementsLimitationDemandeDePresence(); }
  int32_t GetNiveauSecurite() override { return FNiveauSecurite; }
  void GetParametres(int32_t& ANiveau, bool& AFiltrageDesApplications, bool& AGererParInterdiction,
                     uint32_t& AInterdictionApplication, TypeListeIPBlackListage& AListe) override;
  void SetModePasDeBlackListage(bool AValeur) override;
  void SetModeBlackListageMachine(bool AValeur) override;
  void SetNiveauSecurite(int32_t ANiveau) override;
  void SetOptionsSecurite(bool AFiltrageDesApplications, bool AGererParInterdiction) override;
  void SetInterdictionApplication(uint32_t AValeur) override;
  void AjouterIPBlackListage(const TypeAdresseIP& AAdresse, TypeParametreSecuriteClientServeur AGenre) override;
  void SupprimerIPBlackListage(const TypeAdresseIP& AAdresse, TypeParametreSecuriteClientServeur AGenre) override;
  void SetListeIPBlackListage(const TypeListeIPBlackListage& AListe) override;
  void EffacerBlackList() override { FBlackListe.EffacerBlacklist(); }

  TBlackListageClientServeur& BlackListe() { return FBlackListe; }
  TLimitationDemandeDePresence& Limitation() { return FLimitation; }
  TGestionLogBlackListage& Log() { return *FLog; }
  // The channel's entry, created from its description when missing; null when the
  // description cannot be read.
  TypeInfoCanal* InfoCanal(const std::string& ANomCanal, bool APointsARecuperer);
  const TypeInfoCanal* CanalConnu(const std::string& ANomCanal) const;
  size_t NombreCanaux() const { return FCanaux.size(); }

  // The handlers (public for the subscriptions).
  void SurOuvertureCanal(const std::string& AAdresseIp, bool& AAcceptee);
  void SurLectureDonnees(const std::string& ANomCanal, bool& AAcceptee, int32_t& ADureeRefusMs);
  void SurMauvaisFormat(const std::string& ANomCanal, const std::string& ARaison);
  void SurDeconnexion(const std::string& ANomCanal) { FCanaux.erase(ANomCanal); }
  void SurReceptionHostClient(const std::string& ANomCanal, const TEnvoiHostClient& AHostClient);
  void SurAnnonceRelais(const std::string& AAdresseIp, bool& AAutorise);
  void SurIdentificationMachine(const TGUID& AIdentifiant, const std::string& ANomCanal);
  void SurSuppressionIdentifiant(const std::string& ANomCanal) { FCanaux.erase(ANomCanal); }
  // Throws EExceptionDeconnexionClient when the peer of the channel may not stay.
  void VerifierContraintesApplicatives(const std::string& ANomCanal, bool ACanalTrouve);
  void SurReponseIdentification(std::string ANomCanal, TGUID AIdInterlocuteur, bool AConnexionDirecte, std::string AStrIdentite,
                                TypeResultatReponseLogin AResultat);
  void SurReponseAuthentification(std::string ANomCanal, TGUID AIdInterlocuteur, bool AConnexionDirecte,
                                  TypeResultatReponseLogin AResultat);
  void SurVerificationCodePIN(std::string ANomCanal, TGUID AIdInterlocuteur, bool AConnexionDirecte, bool ASucces);
  void SurVerificationCodeReinitPIN(std::string ANomCanal, TGUID AIdInterlocuteur, bool AConnexionDirecte, bool ASucces);

private:
  void AppliquerNiveauSecurite();
  void Enregistrer() { FStockage->Ecrire(); }
  void SignalerLogin(const std::string& ANomCanal, bool AConnexionDirecte, const std::string& AEvenement, bool AEchec,
                     const std::string& ARaison);
  void AbonnerLogins(bool AAbonner);

  TRef<IInformationApplication> FInformationApplication;
  TGestionnaireInvocateursMultiples* FEvenements;
  TBlackListageClientServeur FBlackListe;
  TLimitationDemandeDePresence FLimitation;
  int32_t FNiveauSecurite = KNiveauSecuriteParDefaut;
  std::unique_ptr<TStockageParametresSecurite> FStockage;
  std::unique_ptr<TGestionLogBlackListage, TLibererObjet> FLog;
  TRef<IListeFournisseurLogStatistiques> FListeLogs;
  std::vector<TRef<IAbonnementBlacklistage>> FAbonnements;
  std::unordered_map<std::string, TypeInfoCanal> FCanaux;
  // The communications told of authenticated connections.
  std::vector<TCommunicationTcpServeur*> FCommunications;
};

// The composition root's part: the service created as the server creates it (filtered
// kinds, "Journaux" of the data folder, "connexions_serveur"), registered under
// IBlackListageServeurTCP and subscribed to the server object and to its interlocutor.
struct TypeMiseEnServiceBlackListage {
  platform::TBouclePrincipale* Boucle = nullptr;
  TRef<IInformationApplication> InformationApplication;
  TGestionnaireInvocateursMultiples* EvenementsApplication = nullptr;
  TRef<IPersistanceParametresApplicatif> Persistance;
  std::string DossierDonnees;
  TRef<IListeFournisseurLogStatistiques> ListeLogs;
  TGestionnaireInvocateursMultiples* EvenementsServeur = nullptr;
  TCommunicationTcpServeur* Communication = nullptr;
  IInterlocuteur* Interlocuteur = nullptr;
};
TRef<IBlackListageServeurTCP> MettreEnServiceBlackListageServeurTCP(const TypeMiseEnServiceBlackListage& AParametres);
// Unregisters it; its subscriptions end with its last reference.
void RetirerBlackListageServeurTCP();

}  // namespace qv
