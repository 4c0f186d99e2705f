#include "comm/reseau/ClientServeur.h"

#include <arpa/inet.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstring>

#include "comm/transport/AdressesIp.h"
#include "core/base/LigneDeCommande.h"
#include "core/base/TraceSimple.h"
#include "core/serialisation/Resultat.h"
#include "platform/Utilisateur.h"

namespace qv {

// ---- The envelope

TypeOctetsTcp ConstruireEnveloppeReseau(const TGUID& AIdSource, const TGUID& AIdCible, const TypeMessageReseau& AMessage) {
  TypeOctetsTcp L(KTailleEnveloppeReseau + AMessage.Donnees.size());
  const auto LLongueur = static_cast<int32_t>(AMessage.Donnees.size());
  std::memcpy(L.data(), &AIdSource, 16);
  std::memcpy(L.data() + 16, &AIdCible, 16);
  std::memcpy(L.data() + 32, &AMessage.IdEchange, 4);
  std::memcpy(L.data() + 36, &AMessage.Autorisations, 4);
  std::memcpy(L.data() + 40, &LLongueur, 4);
  if (!AMessage.Donnees.empty()) std::memcpy(L.data() + KTailleEnveloppeReseau, AMessage.Donnees.data(), AMessage.Donnees.size());
  return L;
}

void LireEnveloppeReseau(const TypeOctetsTcp& AOctets, TGUID& AIdSource, TGUID& AIdCible, TypeMessageReseau& AMessage) {
  if (AOctets.size() < KTailleEnveloppeReseau) throw Exception(KMessageFormatFluxIncorrect);
  int32_t LLongueur = 0;
  std::memcpy(&LLongueur, AOctets.data() + 40, 4);
  if (static_cast<int64_t>(LLongueur) != static_cast<int64_t>(AOctets.size() - KTailleEnveloppeReseau))
    throw Exception(KMessageFormatFluxIncorrect);
  std::memcpy(&AIdSource, AOctets.data(), 16);
  std::memcpy(&AIdCible, AOctets.data() + 16, 16);
  std::memcpy(&AMessage.IdEchange, AOctets.data() + 32, 4);
  std::memcpy(&AMessage.Autorisations, AOctets.data() + 36, 4);
  AMessage.Donnees.assign(AOctets.begin() + KTailleEnveloppeReseau, AOctets.end());
}

std::string VersionWindowsEnTexte() {
  utsname L{};
  if (::uname(&L) != 0) return {};
  return std::string(L.sysname) + ' ' + L.release + ' ' + L.machine;
}

namespace {

// The machine's full DNS name: the host name, then "." and the domain when there is one.
std::string NomDnsComplet() {
  char LHote[256] = {};
  if (::gethostname(LHote, sizeof(LHote) - 1) != 0) return {};
  std::string L = LHote;
  char LDomaine[256] = {};
  if (L.find('.') == std::string::npos && ::getdomainname(LDomaine, sizeof(LDomaine) - 1) == 0 && LDomaine[0] != 0 &&
      std::strcmp(LDomaine, "(none)") != 0)
    L += std::string(".") + LDomaine;
  return L;
}

// Runs F, dropping what it raises: events whose subscribers may not stop the caller.
template <class F>
void SansException(F AAppel) {
  try {
    AAppel();
  } catch (const std::exception&) {
  }
}

}  // namespace

// ---- The common part

TVxClientServeur::TVxClientServeur(TRef<IInformationApplication> AInformationApplication)
    : TAvecInterfaces(true),
      FInformationApplication(std::move(AInformationApplication)),
      FGestionnaireEvenements(Creer<TGestionnaireInvocateursMultiples>(geiAbandonner)) {}

void TVxClientServeur::Installer(std::unique_ptr<TCommunicationTcp, TLibererObjet> ACommunication) {
  FCommunication = std::move(ACommunication);
  BrancherEvenementsCommunication();
  Reinitialiser();
  SetNomApplicationCommunication(FInformationApplication->GetNomApplication());
  SetGenreProduit(FInformationApplication->GetProduit());
  SetGenreApplication(FInformationApplication->GetGenre());
}

TVxClientServeur::~TVxClientServeur() {
  if (FCommunication) {
    SansException([this] { FCommunication->Desactiver(MDA_Aucun); });
    FCommunication.reset();
  }
  FPortParDefaut = 0;
  FIntermediaires.clear();
  FGestionnaireEvenements.reset();
}

void TVxClientServeur::SetTraceFormatEchanges(std::unique_ptr<TTraceSimple> ATrace) {
  FCommunication->SetTraceFormatEchanges(std::move(ATrace));
}

void TVxClientServeur::SetGenreApplication(TypeGenreApplicationVexor A) {
  FCommunication->SetGenreApplication(A);
  FGenreApplication = A;
}

void TVxClientServeur::SetGenreProduit(TypeProduitVexorSystemes A) {
  FCommunication->SetGenreProduit(A);
  FGenreProduit = A;
}

void TVxClientServeur::SetNomApplicationCommunication(const std::string& A) {
  FCommunication->SetNomApplication(A);
  FNomApplication = A;
}

void TVxClientServeur::SetActif(bool AValeur) {
  if (AValeur == GetActif()) return;
  if (AValeur)
    Activer(TypeContexteActivation{}, false);
  else
    Desactiver(TypeContexteDesactivation::Create(MDA_Aucun, false), false);
}

void TVxClientServeur::SignalerChangement(TypeGenreEvenementChangementActivation AGenre, bool AAvant, bool AApres) {
  SansException([&] { FGestionnaireEvenements->Invocateur<TEvenementChangementActivation>()(AGenre, AAvant, AApres); });
}

void TVxClientServeur::Activer(const TypeContexteActivation& AContexte, bool AForce) {
  const TRef<IInterface> LGarde(EnInterface());
  const bool LAvant = GetActif();
  try {
    SignalerChangement(ECA_Pre, LAvant, true);
    if (!GetActif()) {
      // A subscriber refuses by raising, which leaves through the handler below.
      if (!AForce) FGestionnaireEvenements->Invocateur<TEvenementQueryActivation>()(AContexte);
      FCommunication->Activer();
    }
    if (GetActif()) SignalerChangement(ECA_Post, LAvant, true);
  } catch (...) {
    SansException([this] { Desactiver(TypeContexteDesactivation::Create(MDA_Aucun, false), true); });
    throw;
  }
}

void TVxClientServeur::Desactiver(const TypeContexteDesactivation& AContexte, bool AForce) {
  const TRef<IInterface> LGarde(EnInterface());
  const bool LAvant = GetActif();
  SignalerChangement(ECA_Pre, LAvant, false);
  if (GetActif()) {
    if (!AForce) FGestionnaireEvenements->Invocateur<TEvenementQueryDesactivation>()(AContexte);
    FCommunication->Desactiver(AContexte.Motif);
  }
  if (!GetActif()) SignalerChangement(ECA_Post, LAvant, false);
}

void TVxClientServeur::Reinitialiser() {
  FCommunication->SetPortLocal(0);
  if (!FCommunication->Actif()) FCommunication->SetPortDistant(0);
}

void TVxClientServeur::DeconnecterDeForce(int32_t, TypeInformationsFermetureCanal AInformations, const std::string& AMessage) {
  FGestionnaireEvenements->Invocateur<TEvenementDeconnexionDeForce>()(AInformations, AMessage);
}

bool TVxClientServeur::GetNomCanal(std::string& ANomCanal) {
  ANomCanal.clear();
  return false;
}

void TVxClientServeur::BrancherEvenementsCommunication() {
  TCommunicationTcp& C = *FCommunication;
  C.SurActivation = [this](TCommunicationTcp&) {
    if (FOnActivation) FOnActivation();
    FGestionnaireEvenements->Invocateur<TEvenementChangementActivationTcp>()(true);
  };
  C.SurDesactivation = [this](TCommunicationTcp&) { SurDesactivationCommunication(); };
  C.SurConnexion = [this](TCommunicationTcp&, int32_t, int32_t) { SurConnexionCommunication(); };
  C.SurDeconnexion = [this](TCommunicationTcp&, int32_t, int32_t, const std::string& ANomCanal) { SurDeconnexionCommunication(ANomCanal); };
  C.SurCommunicationPrete = [this](int32_t AIdentLocal, int32_t AIdentDirect, int32_t AIdentServeurDonnees, int32_t) {
    SurCommunicationPrete(AIdentLocal, AIdentDirect, AIdentServeurDonnees);
  };
  C.SurErreurSocket = [this](TCommunicationTcp&, TErrorEvent AEvenement, int32_t& ACode) { SurErreurSocket(AEvenement, ACode); };
}

void TVxClientServeur::SurDesactivationCommunication() {
  if (FOnDesactivation) FOnDesactivation();
  FGestionnaireEvenements->Invocateur<TEvenementChangementActivationTcp>()(false);
}

void TVxClientServeur::SurConnexionCommunication() {
  if (FOnConnexion) FOnConnexion();
  FGestionnaireEvenements->Invocateur<TEvenementConnexionServeur>()();
}

void TVxClientServeur::SurDeconnexionCommunication(const std::string& ANomCanal) {
  if (FOnDeconnexion) FOnDeconnexion();
  FGestionnaireEvenements->Invocateur<TEvenementDeconnexionServeur>()(ANomCanal);
}

void TVxClientServeur::SurCommunicationPrete(int32_t AIdentLocal, int32_t AIdentDirect, int32_t) {
  if (FOnCommunicationPrete) FOnCommunicationPrete(AIdentDirect);
  if (AIdentLocal == 0) NotifierIdentConnexion(AIdentDirect);
}

void TVxClientServeur::NotifierIdentConnexion(int32_t AIdentDirect) {
  FGestionnaireEvenements->Invocateur<TEvenementIdentConnexionAttribueEtPropage>()(AIdentDirect,
                                                                                  FCommunication->GetInfoConnexionDepuisIdent(AIdentDirect));
}

// The communication closes the sockets of failed operations itself and is not told the
// socket; the code is reset so that nothing is raised, then the subscribers are told.
void TVxClientServeur::SurErreurSocket(TErrorEvent AEvenement, int32_t& ACodeErreur) {
  std::string LAdresse = FCommunication->AdresseDistant();
  if (TIPAddress::TryParse(LAdresse)) LAdresse.clear();
  std::string LNomCanal;
  GetNomCanal(LNomCanal);
  const int32_t LCode = ACodeErreur;
  ACodeErreur = 0;
  FGestionnaireEvenements->Invocateur<TEvenementErreurSocketTCPBasNiveau>()(AEvenement, LCode, LNomCanal, LAdresse);
  FGestionnaireEvenements->Invocateur<TEvenementErreurSocketTCP>()(AEvenement, LCode);
}

void TVxClientServeur::EnvoyerOrdreReseauInterlocuteur(int32_t AIdentConnexion, const TGUID& AIdSource, const TGUID& AIdCible,
                                                       const TypeMessageReseau& AMessage) {
  TypeOctetsTcp L = ConstruireEnveloppeReseau(AIdSource, AIdCible, AMessage);
  FCommunication->EnvoyerOrdreReseau(AIdentConnexion, AMessage.Autorisations | KAutorisationOrdreInterlocuteur, L);
}

void TVxClientServeur::InscrireIntermediaire(int32_t AIdentConnexion, TRef<IIntermediaireReseau> AIntermediaire) {
  FIntermediaires[AIdentConnexion] = std::move(AIntermediaire);
}

void TVxClientServeur::RetirerIntermediaire(int32_t AIdentConnexion, IIntermediaireReseau* AIntermediaire) {
  const auto It = FIntermediaires.find(AIdentConnexion);
  if (It != FIntermediaires.end() && It->second.Get() == AIntermediaire) FIntermediaires.erase(It);
}

bool TVxClientServeur::GererOrdreReseau(int32_t AIdentConnexion, const TypeOctetsTcp& AOctets) {
  TGUID LIdSource, LIdCible;
  TypeMessageReseau LMessage;
  LireEnveloppeReseau(AOctets, LIdSource, LIdCible, LMessage);
  bool LTraite = false;
  const auto It = FIntermediaires.find(AIdentConnexion);
  if (It != FIntermediaires.end()) {
    const TRef<IIntermediaireReseau> L = It->second;
    L->TraiterOrdreReseau(AIdentConnexion, LIdSource, LIdCible, static_cast<int32_t>(LMessage.IdEchange), LMessage.Autorisations,
                          LMessage.Donnees, LTraite);
  } else {
    // Subscribers outside the index still hear of it.
    FGestionnaireEvenements->Invocateur<IIntermediaireReseau>()->TraiterOrdreReseau(
        AIdentConnexion, LIdSource, LIdCible, static_cast<int32_t>(LMessage.IdEchange), LMessage.Autorisations, LMessage.Donnees, LTraite);
  }
  if (!LTraite && (static_cast<uint32_t>(LMessage.Autorisations) & 0x2) == 0) throw Exception(KMessageIntermediaireNonTrouve);
  return true;
}

void TVxClientServeur::CompleterInfosHost(TEnvoiHost& AHost) {
  AHost.FGenreApplication = FGenreApplication;
  AHost.FVersion = FInformationApplication->GetVersion();
  AHost.FStrVersion = FInformationApplication->NomAvecVersion(4, ONV_AvecTitre);
  AHost.FNomApplication = FNomApplication;
  AHost.FPaysDeDistribution = FInformationApplication->GetPaysDistribution();
  AHost.FVersionWindows = VersionWindowsEnTexte();
}

// ---- The server

TVxServeur::TVxServeur(platform::TBouclePrincipale& ABoucle, TRef<IInformationApplication> AInformationApplication, uint16_t APort,
                       TypeProduitsVexorSystemes AProduitsCompatibles, TRef<ICustomJournal> AJournalClientsMorts,
                       TRef<ICustomJournal> AJournal)
    : TAvecInterfaces(std::move(AInformationApplication)), FJournal(std::move(AJournal)) {
  Installer(std::unique_ptr<TCommunicationTcp, TLibererObjet>(
      Creer<TCommunicationTcpServeur>(ABoucle, FGestionnaireEvenements.get(), std::move(AJournalClientsMorts))));
  Serveur().SurChangementsClientsConnectes = [this](TypeGenreChangementTableCommunication AChangement,
                                                    const TypeTableauInfosConnexionsTcp& AInfos) {
    SurChangementsClientsConnectes(AChangement, AInfos);
  };
  SetPort(APort);
  SetProduitsCompatibles(AProduitsCompatibles);
}

TVxServeur::~TVxServeur() {
  if (FCommunication) SansException([this] { FCommunication->Desactiver(MDA_Aucun); });
}

void TVxServeur::SetPort(uint16_t APort) {
  FCommunication->SetPortLocal(APort);
  if (FPortParDefaut == 0) FPortParDefaut = APort;
}

void TVxServeur::Reinitialiser() {
  TVxClientServeur::Reinitialiser();
  SetPort(FPortParDefaut);
}

void TVxServeur::DeconnecterDeForce(int32_t AIdentConnexion, TypeInformationsFermetureCanal, const std::string&) {
  uint32_t LNumero;
  TypeClientIP LClient;
  if (Serveur().TrouverClientConnecteDIdent(AIdentConnexion, LNumero, LClient)) Serveur().FermerConnexionClient(LClient);
}

bool TVxServeur::GetNomCanal(std::string& ANomCanal) {
  ANomCanal.clear();
  return false;
}

int32_t TVxServeur::IdentConnexionServeurDe(int32_t AIdentConnexion) {
  uint32_t LNumero;
  TypeClientIP LClient;
  return Serveur().TrouverClientConnecteDIdent(AIdentConnexion, LNumero, LClient) ? LClient.IdentConnexionServeur : 0;
}

void TVxServeur::BrancherEvenementsCommunication() {
  TVxClientServeur::BrancherEvenementsCommunication();
  TCommunicationTcp& C = *FCommunication;
  C.OnRemplirInfosHostServeur = [this](TCommunicationTcp&, int32_t AIdent, TEnvoiHostServeur& AHost) {
    CompleterInfosHostServeur(AIdent, AHost);
  };
  C.ExecuterOrdreReseau = [this](TCommunicationTcp&, const sockaddr_in&, int32_t AIdent, int32_t, TypeOctetsTcp& AOctets) {
    ExecuterOrdreReseau(AIdent, AOctets);
  };
  C.OnReceptionHostClient = [this](int32_t AIdent, TEnvoiHostClient& AHost, bool AAccepte) { SurReceptionHostClient(AIdent, AHost, AAccepte); };
}

bool TVxServeur::GererOrdreReseau(int32_t AIdentConnexion, const TypeOctetsTcp& AOctets) {
  uint32_t LNumero;
  TypeClientIP LClient;
  if (!Serveur().TrouverClientConnecteDIdent(AIdentConnexion, LNumero, LClient)) return true;
  try {
    TVxClientServeur::GererOrdreReseau(AIdentConnexion, AOctets);
  } catch (const std::exception& E) {
    GererExceptionArretServeur(E, "GererOrdreReseau");
  }
  return true;
}

void TVxServeur::GererExceptionArretServeur(const std::exception& AException, const char* AOperation) {
  if (!ArretCommunicationNecessaire(AException)) return;
  SansException([&] {
    Desactiver(TypeContexteDesactivation::Create(MDA_ArretFonctionServeur, false), true);
    if (FJournal) FJournal->Tracer(std::string("[BASE] GestionExceptionArretServeur : ") + AOperation);
  });
}

void TVxServeur::CompleterInfosHostServeur(int32_t AIdentConnexion, TEnvoiHostServeur& AHost) {
  AHost.FPortTCP = GetPort();
  if (FOnCompleterInfosHostServeur) FOnCompleterInfosHostServeur(AIdentConnexion, AHost);
  CompleterInfosHost(AHost);
}

void TVxServeur::SurReceptionHostClient(int32_t AIdentConnexion, const TEnvoiHostClient& AHost, bool AAccepte) {
  const std::string LNomCanal = GetInfoConnexionDepuisIdent(AIdentConnexion);
  if (AAccepte) {
    uint32_t LNumero;
    TypeClientIP LClient;
    std::string LAdresse;
    if (Serveur().TrouverClientConnecteDIdent(AIdentConnexion, LNumero, LClient)) {
      char LTexte[INET_ADDRSTRLEN] = {};
      if (::inet_ntop(AF_INET, &LClient.Adresse.sin_addr, LTexte, sizeof(LTexte))) LAdresse = LTexte;
    }
    FGestionnaireEvenements->Invocateur<TEvenementReceptionHostClient>()(AHost, LAdresse);
  }
  FGestionnaireEvenements->Invocateur<TEvenementReceptionHostClientBrut>()(LNomCanal, AHost, AAccepte);
}

void TVxServeur::SurChangementsClientsConnectes(TypeGenreChangementTableCommunication AChangement,
                                                const TypeTableauInfosConnexionsTcp& AInfos) {
  const uint32_t LNombre = FCommunication ? TCustomXi::NombreArticles(Serveur().TableClientConnecte()) : 0;
  FGestionnaireEvenements->Invocateur<TEvenementChangementsClientsConnectes>()(AChangement, LNombre, AInfos);
}

void TVxServeurDonnees::SurCommunicationPrete(int32_t AIdentLocal, int32_t AIdentDirect, int32_t AIdentServeurDonnees) {
  Serveur().EnvoyerIdentConnexion(AIdentDirect, AIdentLocal, AIdentDirect, AIdentDirect, AIdentDirect);
  TVxServeur::SurCommunicationPrete(AIdentLocal, AIdentDirect, AIdentServeurDonnees);
}

// ---- The client

TVxClient::TVxClient(platform::TBouclePrincipale& ABoucle, TRef<IInformationApplication> AInformationApplication,
                     TRef<IFournisseurIdPoste> AFournisseurIdPoste)
    : TVxClientServeur(std::move(AInformationApplication)), FFournisseurIdPoste(std::move(AFournisseurIdPoste)) {
  Installer(std::unique_ptr<TCommunicationTcp, TLibererObjet>(Creer<TCommunicationTcpClient>(ABoucle, FGestionnaireEvenements.get())));
}

void TVxClient::SetPort(uint16_t APort) {
  FCommunication->SetPortDistant(APort);
  if (FPortParDefaut == 0) FPortParDefaut = APort;
}

void TVxClient::Reinitialiser() {
  TVxClientServeur::Reinitialiser();
  if (!FCommunication->Actif()) FCommunication->SetPortDistant(FPortParDefaut);
}

void TVxClient::Connecter(const std::string& AAdresse, uint16_t APort) {
  SetAdresseDistante(AAdresse);
  SetPort(APort);
  Activer(TypeContexteActivation{}, false);
}

void TVxClient::DeconnecterDeForce(int32_t AIdentConnexion, TypeInformationsFermetureCanal AInformations, const std::string& AMessage) {
  TVxClientServeur::DeconnecterDeForce(AIdentConnexion, AInformations, AMessage);
  SetActif(false);
}

bool TVxClient::GetNomCanal(std::string& ANomCanal) {
  ANomCanal = Client().NomCanal();
  return !ANomCanal.empty();
}

void TVxClient::SurDesactivationCommunication() {
  FVersionServeur = TypeVersion{};
  TVxClientServeur::SurDesactivationCommunication();
}

void TVxClient::BrancherEvenementsCommunication() {
  TVxClientServeur::BrancherEvenementsCommunication();
  TCommunicationTcpClient& C = Client();
  C.SurAffectationIdentConnexion = [this](int32_t AIdentLocal, int32_t AIdent) { SurAffectationIdentConnexion(AIdentLocal, AIdent); };
  C.OnRemplirInfosHostClient = [this](TCommunicationTcp&, int32_t, TEnvoiHostClient& AHost) { CompleterInfosHostClient(AHost); };
  C.OnReceptionHostServeur = [this](int32_t AIdent, const sockaddr_in&, TEnvoiHostServeur& AHost) {
    return SurReceptionHostServeur(AIdent, AHost);
  };
  C.ExecuterOrdreReseau = [this](TCommunicationTcp&, const sockaddr_in&, int32_t AIdent, int32_t, TypeOctetsTcp& AOctets) {
    ExecuterOrdreReseau(AIdent, AOctets);
  };
}

void TVxClient::SurAffectationIdentConnexion(int32_t, int32_t) {}

void TVxClient::ExecuterOrdreReseau(int32_t AIdentConnexion, TypeOctetsTcp& AOctets) {
  const int32_t LDirecte = GetIdentConnexionDirecte();
  if (LDirecte == 0 || AIdentConnexion == LDirecte) GererOrdreReseau(AIdentConnexion, AOctets);
}

bool TVxClient::GererOrdreReseau(int32_t AIdentConnexion, const TypeOctetsTcp& AOctets) {
  try {
    return TVxClientServeur::GererOrdreReseau(AIdentConnexion, AOctets);
  } catch (const std::exception& E) {
    if (!ArretCommunicationNecessaire(E)) throw;
    SansException([this] { Desactiver(TypeContexteDesactivation::Create(MDA_Aucun, false), true); });
    return true;
  }
}

void TVxClient::CompleterInfosHostClient(TEnvoiHostClient& AHost) {
  if (FOnOptionsHostClient) AHost.FOptions = TMethodesSetOf<TypeOptionsLancement>::CardinalEnEnsemble(FOnOptionsHostClient());
  AHost.FGenreProduit = FGenreProduit;
  AHost.FHost = NomDnsComplet();
  CompleterInfosHost(AHost);
  AHost.FIdSession = platform::NomUtilisateurWindows(platform::NameSamCompatible);
  if (AHost.FIdSession.empty()) AHost.FIdSession = platform::NomUtilisateurWindows(0);
  AHost.FIdPoste = FFournisseurIdPoste ? FFournisseurIdPoste->IdPoste() : "{}";
  if (TLigneDeCommande::ParametrePresent("SAV")) AHost.FOptions.Inclure(OL_AccesParTokenSAV);
}

TypeCompatibiliteApplications TVxClient::VerifierCompatibilite(const TEnvoiHostServeur& AHost, TypeCauseIncompatibiliteApplication& ACause) {
  ACause = CIA_AucuneIncompatibilite;
  if (FOnVerifierCompatibilite) return FOnVerifierCompatibilite(AHost, ACause);
  if (AHost.FGenreProduit != FGenreProduit) {
    ACause = CIA_ProduitsIncompatibles;
    return CA_ApplicationsIncompatibles;
  }
  const TypeVersion LVersion = FInformationApplication->GetVersion();
  if (LVersion.Numeros == AHost.FVersion.Numeros) return CA_MiseAJourInutile;
  if (TypeVersion::Create(LVersion, 3) == TypeVersion::Create(AHost.FVersion, 3)) return CA_MiseAJourPossible;
  ACause = CIA_ProduitsIncompatibles;
  return CA_MiseAJourObligatoire;
}

bool TVxClient::DemanderMiseAJour(const TEnvoiHostServeur& AHost, TypeCompatibiliteApplications ACompatibilite) {
  bool LReussie = false;
  try {
    FGestionnaireEvenements->Invocateur<TEvenementMettreAJour>()(AHost, ACompatibilite, LReussie);
  } catch (const std::exception&) {
    return false;
  }
  return LReussie;
}

bool TVxClient::SurReceptionHostServeur(int32_t AIdentConnexion, const TEnvoiHostServeur& AHost) {
  if (AIdentConnexion != GetIdentConnexionDirecte()) return true;
  const TRef<IInterface> LGarde(EnInterface());
  SansException([&] { FGestionnaireEvenements->Invocateur<TEvenementReceptionHostServeur>()(AHost); });
  TypeCauseIncompatibiliteApplication LCause = CIA_AucuneIncompatibilite;
  const TypeCompatibiliteApplications R = VerifierCompatibilite(AHost, LCause);
  if (R != CA_ApplicationsIncompatibles && DoitTraiterIncompatibilite(LCause) && DemanderMiseAJour(AHost, R)) return false;
  if ((R == CA_MiseAJourObligatoire || R == CA_VersionsIncompatibles || R == CA_ApplicationsIncompatibles) &&
      DoitTraiterIncompatibilite(LCause)) {
    FGestionnaireEvenements->Invocateur<TEvenementVersionServeurIncompatible>()(AHost, LCause);
    Desactiver(TypeContexteDesactivation::Create(MDA_Aucun, false), true);
    return false;
  }
  FVersionServeur = TypeVersion::Create(AHost.FVersion, 4);
  bool LAccepte = true;
  if (FOnHostServeurAccepte) {
    try {
      LAccepte = FOnHostServeurAccepte(AHost);
    } catch (const std::exception&) {
      LAccepte = true;
    }
  }
  if (LAccepte)
    SansException([&] {
      FGestionnaireEvenements->Invocateur<TEvenementReceptionHostServeurVerifie>()(FInformationApplication->GetVersion(), AHost);
    });
  return LAccepte;
}

}  // namespace qv
