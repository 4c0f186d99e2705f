#include "comm/tcp/CommunicationTcpServeur.h"

#include <arpa/inet.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/tcp/EvenementsBlacklistage.h"
#include "comm/tcp/SocketTcp.h"
#include "comm/transport/AdressesIp.h"
#include "core/base/AdminJournalEvenement.h"
#include "core/base/BufferDynamique.h"
#include "core/base/Formater.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "core/serialisation/ExtensionsApplication.h"
#include "platform/MinuterieBoucle.h"

namespace qv {

namespace {

std::string TexteAdresse(const sockaddr_in& AAdresse) { return TIPAddress::EnChaine(AAdresse.sin_addr.s_addr); }

// A relay describes the channel of each client it carries as the server describes its own:
// a JSON object of type "tcp" naming the client's remote address.
bool EstNomCanalDeRelais(const std::string& ANomCanal) {
  const nlohmann::json L = nlohmann::json::parse(ANomCanal, nullptr, false);
  if (!L.is_object()) return false;
  const auto LType = L.find("type");
  const auto LAdresse = L.find("remoteaddress");
  return LType != L.end() && *LType == "tcp" && LAdresse != L.end() && LAdresse->is_string();
}

void JournaliserEvenementAdmin(const std::string& ATexte) {
  TRef<IAdminJournalEvenement> LJournal;
  if (TSingletonDictionnaireExtensions::TryGet(LJournal)) LJournal->AjouterEvenement({"BASE"}, 2, ATexte);
}

[[noreturn]] void LeverFormat(std::string ARaison, std::string ANomCanal) {
  throw EMauvaisFormatEchangeDonneesException(std::move(ARaison), std::move(ANomCanal));
}

}  // namespace

TCommunicationTcpServeur::TCommunicationTcpServeur(platform::TBouclePrincipale& ABoucle,
                                                   TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                                                   TRef<ICustomJournal> AJournalDeconnexionClientsMorts)
    : TCommunicationTcp(ABoucle, AGestionnaireEvenements),
      FTimerControleActiviteClients(
          std::make_unique<platform::TMinuterieBoucle>(ABoucle, KIntervalleControleActivite, [this] { ControlerActiviteClients(); })),
      FJournalDeconnexionClientsMorts(std::move(AJournalDeconnexionClientsMorts)),
      FTimerFermetures(
          std::make_unique<platform::TMinuterieBoucle>(ABoucle, KDelaiFermetureAvecRaison, [this] { FermerConnexionsDifferees(); })) {
  SetDeconnecterClientsMorts(true);
  SetKeepAlive(false);
}

TCommunicationTcpServeur::~TCommunicationTcpServeur() {
  Desactiver(MDA_Aucun);
  LibererSocket();
}

void TCommunicationTcpServeur::SetDeconnecterClientsMorts(bool AValeur) {
  FDeconnecterClientsMorts = AValeur;
  FTimerControleActiviteClients->SetActive(AValeur);
  if (FJournalDeconnexionClientsMorts) FJournalDeconnexionClientsMorts->SetActif(AValeur);
}

uint16_t TCommunicationTcpServeur::PortServeur() {
  return FEcoute && FEcoute->Ouverte() ? FEcoute->Port() : PortLocal();
}

// ---- the table

bool TCommunicationTcpServeur::TrouverClientConnecteDIdent(int32_t AIdent, uint32_t& ANumero, TypeClientIP& AClientConnecte) const {
  return FTableClientConnecte && FTableClientConnecte->TrouverDIdent(AIdent, ANumero, AClientConnecte);
}

bool TCommunicationTcpServeur::TrouverClientConnecteDeSocket(const TSocketTcp* ASocket, uint32_t& ANumero,
                                                             TypeClientIP& AClientConnecte) const {
  return FTableClientConnecte && FTableClientConnecte->TrouverDeSocket(ASocket, ANumero, AClientConnecte);
}

bool TCommunicationTcpServeur::TrouverClientConnecteAuRelais(int32_t AIdentConnexionServeur, uint32_t& ANumero,
                                                             TypeClientIP& AClientConnecte) const {
  return FTableClientConnecte && FTableClientConnecte->TrouverDIdentServeur(AIdentConnexionServeur, ANumero, AClientConnecte);
}

bool TCommunicationTcpServeur::TrouverParentClientConnecte(int32_t AIdent, uint32_t& ANumero, TypeClientIP& AClientConnecte) const {
  if (!TrouverClientConnecteDIdent(AIdent, ANumero, AClientConnecte)) return false;
  if (AClientConnecte.ConnexionDirecte) return true;
  return TrouverClientConnecteDIdent(AClientConnecte.IdentConnexionParent, ANumero, AClientConnecte);
}

void TCommunicationTcpServeur::ModifierClientConnecte(uint32_t ANumeroClientConnecte, const TypeClientIP& AClientConnecte) {
  if (FTableClientConnecte) FTableClientConnecte->Modifier(ANumeroClientConnecte, AClientConnecte);
}

TypeClientIP TCommunicationTcpServeur::NouveauClient(int32_t AIdentConnexion, int32_t AIdentConnexionParent, bool ADirect) {
  TypeClientIP L;
  L.ConnexionPrete = true;
  L.ConnexionDirecte = ADirect;
  L.IdentConnexion = AIdentConnexion;
  L.IdentConnexionParent = AIdentConnexionParent;
  L.BuffersCommunication = {new TBufferDynamique, new TBufferDynamique};
  L.CompteurActivite = KCompteurActiviteInitial;
  return L;
}

uint32_t TCommunicationTcpServeur::AjouterClient(TypeClientIP& AClient) {
  const uint32_t L = FTableClientConnecte->Ajouter(AClient);
  if (L == 0)
    for (TBufferDynamique*& B : AClient.BuffersCommunication) std::exchange(B, nullptr)->ReleaseRef();
  return L;
}

void TCommunicationTcpServeur::NotifierChangementClientsConnectes(TypeGenreChangementTableCommunication AChangement,
                                                                  const TypeInfosConnexionTcp& AInfosConnexion) {
  NotifierChangementsClientsConnectes(AChangement, {AInfosConnexion});
}

void TCommunicationTcpServeur::NotifierChangementsClientsConnectes(TypeGenreChangementTableCommunication AChangement,
                                                                   const TypeTableauInfosConnexionsTcp& AInfosConnexions) {
  if (SurChangementsClientsConnectes) SurChangementsClientsConnectes(AChangement, AInfosConnexions);
}

void TCommunicationTcpServeur::RemplacerTable() {
  LibererTable();
  FTableClientConnecte.reset(Creer<TXiClientConnecte>());
  NotifierChangementClientsConnectes(GCTC_Initialisation, {});
}

void TCommunicationTcpServeur::LibererTable() {
  if (!FTableClientConnecte) return;
  FFermeturesDifferees.clear();
  FTimerFermetures->SetActive(false);
  // Each closing removes its entries (and reports them) before the next is looked at.
  std::vector<int32_t> LIdents;
  for (uint32_t N : FTableClientConnecte->IndexParParent()->Numeros()) LIdents.push_back(FTableClientConnecte->Contenu(N).IdentConnexion);
  for (int32_t LIdent : LIdents) {
    uint32_t LNumero;
    TypeClientIP LClient;
    if (TrouverClientConnecteDIdent(LIdent, LNumero, LClient)) FermerConnexionClient(LClient);
  }
  // Entries left without socket give their buffers back with them.
  for (uint32_t N : FTableClientConnecte->Numeros())
    for (TBufferDynamique* B : FTableClientConnecte->Contenu(N).BuffersCommunication)
      if (B) B->ReleaseRef();
  FTableClientConnecte.reset();
  NotifierChangementClientsConnectes(GCTC_Finalisation, {});
}

// ---- activation

void TCommunicationTcpServeur::CreerSocket() {
  TCommunicationTcp::CreerSocket();
  FEcoute = std::make_unique<TEcouteTcp>(Boucle());
}

void TCommunicationTcpServeur::LibererSocket() {
  FEcoute.reset();
  TCommunicationTcp::LibererSocket();
}

bool TCommunicationTcpServeur::ActiverCommunication() {
  CreerSocket();
  Tracer("TCommunicationTcpServeur(%x).ActiverCommunication (port serveur = \"%d\", adresse serveur = \"%s\") socket = %d",
         {reinterpret_cast<uintptr_t>(this), PortLocal(), AdresseLocal(), FEcoute->Descripteur()}, 2);
  RemplacerTable();
  try {
    sockaddr_in LAdresse{};
    LAdresse.sin_family = AF_INET;
    LAdresse.sin_port = htons(PortLocal());
    if (::inet_pton(AF_INET, AdresseLocal().c_str(), &LAdresse.sin_addr) != 1)
      throw ESocketError(Formater("Adresse d'écoute invalide \"%s\"", {AdresseLocal()}), EINVAL);
    FAdresseEcoute = LAdresse;
    FEcoute->Ouvrir(
        LAdresse, [this](const std::shared_ptr<TSocketTcp>& ASocket) { ConnexionSocket(*ASocket); },
        [this](int ACode) { SurErreurSocketInterne(eeAccept, ACode); });
  } catch (const std::exception&) {
    LibererTable();
    LibererSocket();
    throw EActivationImpossible(PortLocal());
  }
  TCommunicationTcp::ActiverCommunication();
  const TypeTaillesBuffersSocket& LTailles = TaillesBuffersConfig();
  // Accepted sockets inherit them.
  if (LTailles.Reception > 0 || LTailles.Emission > 0)
    EcrireTaillesTamponsSocket(FEcoute->Descripteur(), LTailles.Reception, LTailles.Emission);
  LireTaillesTamponsSocket(FEcoute->Descripteur(), FTailleReceptionEcoute, FTailleEmissionEcoute);
  FAdresseEcoute.sin_port = htons(FEcoute->Port());
  return true;
}

bool TCommunicationTcpServeur::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) {
  TCommunicationTcp::DesactiverCommunication(AMode);
  if (FEcoute) FEcoute->Fermer();
  LibererSocket();
  LibererTable();
  return true;
}

// ---- connections

bool TCommunicationTcpServeur::AutoriserCreationClientConnecte(const sockaddr_in& AAdresseClient) {
  bool LAcceptee = true;
  if (GestionnaireEvenements())
    GestionnaireEvenements()->Invocateur<TEvenementBlacklistageSurOuvertureCanal>()(TexteAdresse(AAdresseClient), LAcceptee);
  return LAcceptee;
}

void TCommunicationTcpServeur::ConnexionSocket(TSocketTcp& ASocket) {
  EffacerCodeErreur();
  const sockaddr_in LAdresse = ASocket.AdresseDistante();
  if (!FTableClientConnecte || !AutoriserCreationClientConnecte(LAdresse)) {
    ASocket.Fermer();
    return;
  }
  TypeClientIP LClient = NouveauClient(FIdentConnexion, FIdentConnexion, true);
  LClient.Adresse = LAdresse;
  LClient.SocketClient = ASocket.shared_from_this();
  // Bound to one address, the listener tells the local end without asking the system.
  LClient.NomCanal = DescriptionSocket(FAdresseEcoute.sin_addr.s_addr != INADDR_ANY ? FAdresseEcoute : ASocket.AdresseLocale(),
                                       LAdresse, LClient.IdentConnexion);
  uint32_t LNumero = AjouterClient(LClient);
  if (LNumero == 0) {
    ASocket.Fermer();
    return;
  }
  const int32_t LIdent = FIdentConnexion++;
  ASocket.FIdentConnexion = LIdent;
  Tracer("TCommunicationTcpServeur.ConnexionSocket () connexion #%d socket=%d, formats émission/réception initialisés",
         {LIdent, ASocket.Descripteur()});
  SurveillerSocket(ASocket);
  if (SurConnexion) SurConnexion(*this, LIdent, 0);
  if (SurCommunicationPrete) SurCommunicationPrete(0, LIdent, 0, 0);
  // A handler that closed it at once has reported its removal already.
  if (!TrouverClientConnecteDIdent(LIdent, LNumero, LClient)) return;
  // The sizes are those of the listener, which accepted sockets inherit.
  NotifierChangementClientsConnectes(GCTC_Creation, TypeInfosConnexionTcp::Create(LClient.NomCanal, LAdresse, FTailleReceptionEcoute,
                                                                                  FTailleEmissionEcoute));
}

void TCommunicationTcpServeur::DeconnexionSocket(TSocketTcp& ASocket) {
  ASocket.Fermer();
  uint32_t LNumero;
  TypeClientIP LClient;
  if (!TrouverClientConnecteDeSocket(&ASocket, LNumero, LClient)) return;
  try {
    if (LClient.ConnexionPrete) {
      ClientNumeroDeconnecte(LNumero);
    } else {
      TypeClientIP LSansSocket = LClient;
      LSansSocket.SocketClient.reset();
      ModifierClientConnecte(LNumero, LSansSocket);
    }
  } catch (...) {
    if (SurDeconnexion) SurDeconnexion(*this, LClient.IdentConnexion, LClient.IdentConnexionServeur, LClient.NomCanal);
    throw;
  }
  if (SurDeconnexion) SurDeconnexion(*this, LClient.IdentConnexion, LClient.IdentConnexionServeur, LClient.NomCanal);
}

void TCommunicationTcpServeur::FermerConnexionClient(const TypeClientIP& AClientConnecte) {
  // Held: the disconnection lets the entry's reference go.
  if (const std::shared_ptr<TSocketTcp> LSocket = AClientConnecte.SocketClient) DeconnexionSocket(*LSocket);
}

void TCommunicationTcpServeur::FermerSocket(TSocketTcp& ASocket) {
  uint32_t LNumero;
  TypeClientIP LClient;
  if (TrouverClientConnecteDeSocket(&ASocket, LNumero, LClient))
    FermerConnexionClient(LClient);
  else
    ASocket.Fermer();
}

void TCommunicationTcpServeur::JournaliserClientMort(std::string_view AFormat, std::initializer_list<TValeurFormat> AArguments) {
  if (FJournalDeconnexionClientsMorts) FJournalDeconnexionClientsMorts->FormatterEtTracer(AFormat, AArguments);
}

void TCommunicationTcpServeur::RetirerClient(uint32_t ANumero, TypeTableauInfosConnexionsTcp& ASupprimes) {
  const TypeClientIP LClient = FTableClientConnecte->Contenu(ANumero);
  ASupprimes.push_back(TypeInfosConnexionTcp::CreateReflet(GetInfoConnexion(LClient), LClient.Adresse));
  FTableClientConnecte->SupprimerArticle(ANumero);
  for (TBufferDynamique* B : LClient.BuffersCommunication)
    if (B) B->ReleaseRef();
  if (LClient.CompteurActivite <= 0)
    JournaliserClientMort("Déconnexion du client mort #%d d'adresse IP %s.", {LClient.IdentConnexion, TexteAdresse(LClient.Adresse)});
  for (uint32_t LEnfant : FTableClientConnecte->Enfants(LClient.IdentConnexion)) RetirerClient(LEnfant, ASupprimes);
  if (SurSuppressionInfosDistant) SurSuppressionInfosDistant(LClient.IdentConnexion, LClient.IdentConnexionServeur);
}

void TCommunicationTcpServeur::ClientNumeroDeconnecte(uint32_t ANumeroClientConnecte) {
  if (!FTableClientConnecte || !FTableClientConnecte->Existe(ANumeroClientConnecte)) return;
  TypeTableauInfosConnexionsTcp LSupprimes;
  try {
    RetirerClient(ANumeroClientConnecte, LSupprimes);
  } catch (...) {
    NotifierChangementsClientsConnectes(GCTC_Suppression, LSupprimes);
    throw;
  }
  NotifierChangementsClientsConnectes(GCTC_Suppression, LSupprimes);
}

void TCommunicationTcpServeur::DeconnecterClientAvecRaison(int32_t AIdent, TypeModeDeconnexionApplicatif ASignal,
                                                           int32_t ADelaiAvantReconnexionMs) {
  uint32_t LNumero;
  TypeClientIP LClient;
  if (!TrouverClientConnecteDIdent(AIdent, LNumero, LClient)) return;
  if (ASignal == MDA_Aucun) {
    FermerConnexionClient(LClient);
    return;
  }
  if (GestionnaireEvenements())
    GestionnaireEvenements()->Invocateur<TEvenementDeconnecteClient>()(LClient, ASignal, ADelaiAvantReconnexionMs);
  // The notice has been queued: the socket closes once it had the time to leave, and nothing
  // the client sends meanwhile is taken.
  if (!TrouverClientConnecteDIdent(AIdent, LNumero, LClient) || LClient.EnFermeture) return;
  LClient.EnFermeture = true;
  ModifierClientConnecte(LNumero, LClient);
  FFermeturesDifferees.push_back({AIdent, std::chrono::steady_clock::now() + std::chrono::milliseconds(KDelaiFermetureAvecRaison)});
  if (!FTimerFermetures->Active()) FTimerFermetures->SetActive(true);
}

void TCommunicationTcpServeur::FermerConnexionsDifferees() {
  const auto LMaintenant = std::chrono::steady_clock::now();
  std::vector<int32_t> LEchues;
  std::erase_if(FFermeturesDifferees, [&](const TypeFermetureDifferee& F) {
    if (F.Echeance > LMaintenant) return false;
    LEchues.push_back(F.IdentConnexion);
    return true;
  });
  if (FFermeturesDifferees.empty()) FTimerFermetures->SetActive(false);
  for (int32_t LIdent : LEchues) {
    uint32_t LNumero;
    TypeClientIP LClient;
    if (TrouverClientConnecteDIdent(LIdent, LNumero, LClient)) FermerConnexionClient(LClient);
  }
}

void TCommunicationTcpServeur::MarquerConnexionAuthentifiee(int32_t AIdent) {
  uint32_t LNumero;
  TypeClientIP LClient;
  if (!TrouverClientConnecteDIdent(AIdent, LNumero, LClient)) return;
  LClient.Authentifiee = true;
  ModifierClientConnecte(LNumero, LClient);
  if (!LClient.ConnexionDirecte && TrouverClientConnecteDIdent(LClient.IdentConnexionParent, LNumero, LClient)) {
    LClient.Authentifiee = true;
    ModifierClientConnecte(LNumero, LClient);
  }
}

int32_t TCommunicationTcpServeur::TailleMaxTrame(int32_t AIdentConnexion) {
  uint32_t LNumero;
  TypeClientIP LClient;
  if (TrouverClientConnecteDIdent(AIdentConnexion, LNumero, LClient) && LClient.Authentifiee) return KTailleMaxTrame;
  return std::min(FTailleMaxTrameNonAuthentifiee, KTailleMaxTrame);
}

// ---- reading

bool TCommunicationTcpServeur::TrouverBufferSocket(TSocketTcp& ASocket, TypeBufferSocket AQuel, TBufferDynamique*& ABuffer,
                                                   int32_t& AIdentConnexion) {
  ABuffer = nullptr;
  AIdentConnexion = 0;
  uint32_t LNumero;
  TypeClientIP LClient;
  if (!TrouverClientConnecteDeSocket(&ASocket, LNumero, LClient)) return false;
  ABuffer = LClient.BuffersCommunication[AQuel];
  AIdentConnexion = LClient.IdentConnexion;
  return ABuffer != nullptr;
}

// Counted from what arrived rather than from the read event: the end of stream of a client
// gone silent must not make it look alive as it is removed.
void TCommunicationTcpServeur::SurDonneesRecues(int32_t AIdentConnexion) {
  if (!FTableClientConnecte) return;
  if (const uint32_t LNumero = FTableClientConnecte->NumeroDIdent(AIdentConnexion))
    FTableClientConnecte->AffecterCompteurActivite(LNumero, KCompteurActiviteInitial);
}

bool TCommunicationTcpServeur::AutoriserLecture(int32_t AIdentConnexion) {
  uint32_t LNumero;
  TypeClientIP LClient;
  const bool LPresent = TrouverClientConnecteDIdent(AIdentConnexion, LNumero, LClient);
  if (LPresent && LClient.EnFermeture) return false;
  bool LAcceptee = true;
  int32_t LDureeRefusMs = 0;
  if (GestionnaireEvenements())
    GestionnaireEvenements()->Invocateur<TEvenementBlacklistageSurLectureDonnees>()(GetInfoConnexion(LClient), LAcceptee,
                                                                                     LDureeRefusMs);
  if (!LAcceptee && LPresent) DeconnecterClientAvecRaison(AIdentConnexion, MDA_AdresseIpBlacklistee, LDureeRefusMs);
  return LAcceptee;
}

void TCommunicationTcpServeur::VerifierConnexionDeLOrdre(int32_t AIdentSocket, const TypeOrdreTcp& AOrdre) {
  uint32_t LNumero;
  TypeClientIP LClient;
  const int32_t LIdent = AOrdre.IdentConnexion;
  if (LIdent == AIdentSocket) {
    // From now on the client knows its identifier: an order for 0 can no longer be its own.
    if (TrouverClientConnecteDIdent(AIdentSocket, LNumero, LClient) && !LClient.Identifiee) {
      LClient.Identifiee = true;
      ModifierClientConnecte(LNumero, LClient);
    }
    return;
  }
  if (LIdent == 0 && TrouverClientConnecteDIdent(AIdentSocket, LNumero, LClient) && !LClient.Identifiee) return;
  if (LIdent != 0 && TrouverClientConnecteDIdent(LIdent, LNumero, LClient) && !LClient.ConnexionDirecte &&
      LClient.IdentConnexionParent == AIdentSocket)
    return;
  LeverFormat(Formater("Ordre 0x%x pour une connexion étrangère (#%d)", {AOrdre.Ordre, LIdent}), GetInfoConnexionDepuisIdent(AIdentSocket));
}

bool TCommunicationTcpServeur::TraiterOrdre(const sockaddr_in& AAdresseEmetteur, int32_t AIdentSocket, TypeOrdreTcp& AOrdre) {
  uint32_t LNumero;
  TypeClientIP LClient;
  // Disconnected with a reason meanwhile: the rest of what it sent is left.
  if (!TrouverClientConnecteDIdent(AIdentSocket, LNumero, LClient) || LClient.EnFermeture) return false;
  VerifierConnexionDeLOrdre(AIdentSocket, AOrdre);
  switch (AOrdre.Ordre) {
    case CM_ENVOYER_HOST: {
      VerifierTailleHost(AOrdre, GetInfoConnexionDepuisIdent(AOrdre.IdentConnexion));
      if (TrouverClientConnecteDIdent(AOrdre.IdentConnexion, LNumero, LClient))
        TraiterReceptionHostClient(AOrdre.IdentConnexion, AOrdre, LClient.ConnexionDirecte);
      return true;
    }
    case CM_DEMANDER_IDENT_CONNEXION: TraiterDemandeIdentConnexion(AIdentSocket, AOrdre); return true;
    case CM_NOTIFDECONNEXIONCLIENTPASSERELLE: TraiterNotifDeconnexionClientPasserelle(AIdentSocket, AOrdre); return true;
    default: return TCommunicationTcp::TraiterOrdre(AAdresseEmetteur, AIdentSocket, AOrdre);
  }
}

void TCommunicationTcpServeur::HostClientLu(int32_t AIdentConnexion, const TEnvoiHostClient& AHostClient, bool ALu) {
  uint32_t LNumero;
  TypeClientIP LClient;
  if (!TrouverClientConnecteDIdent(AIdentConnexion, LNumero, LClient) || !LClient.ConnexionDirecte) return;
  bool LRelais = ALu && AHostClient.FGenreApplication == DIZ_Relais;
  // The black-listing may keep relays to the addresses declared for them.
  if (LRelais && GestionnaireEvenements())
    GestionnaireEvenements()->Invocateur<TEvenementBlacklistageSurAnnonceRelais>()(TexteAdresse(LClient.Adresse), LRelais);
  if (LClient.Relais == LRelais) return;
  LClient.Relais = LRelais;
  ModifierClientConnecte(LNumero, LClient);
}

void TCommunicationTcpServeur::TraiterDemandeIdentConnexion(int32_t AIdentSocket, const TypeOrdreTcp& AOrdre) {
  static constexpr const char* KFormatInvalide = "Format invalide pour ordre CM_DEMANDER_IDENT_CONNEXION";
  const std::string LCanal = GetInfoConnexionDepuisIdent(AIdentSocket);
  const TypeParametresDemandeIdentConnexionAvecCanal LDemande = LireDemandeIdentConnexion(AOrdre, LCanal);
  uint32_t LNumero;
  TypeClientIP LRelais;
  // Only a relay asks, for itself, and describes each client's channel.
  if (AOrdre.IdentConnexion != AIdentSocket || !TrouverClientConnecteDIdent(AIdentSocket, LNumero, LRelais) || !LRelais.Relais ||
      !EstNomCanalDeRelais(LDemande.NomCanal))
    LeverFormat(KFormatInvalide, LCanal);
  if (FTableClientConnecte->NombreEnfants(AIdentSocket) >= FNombreMaxClientsParRelais) {
    Tracer("TCommunicationTcpServeur.TraiterDemandeIdentConnexion () relais #%d : %d connexions, demande refusée",
           {AIdentSocket, FNombreMaxClientsParRelais});
    return;
  }
  TypeClientIP LClient = NouveauClient(FIdentConnexion, AIdentSocket, false);
  LClient.Adresse = LDemande.AdresseIpClient;
  LClient.NomCanal = LDemande.NomCanal;
  if (AjouterClient(LClient) == 0) return;
  // Advanced before anyone hears of it: a handler that connects again gets the next one.
  const int32_t LIdent = FIdentConnexion++;
  Tracer("TCommunicationTcpServeur.TraiterDemandeIdentConnexion () connexion #%d, formats émission/réception initialisés", {LIdent});
  if (SurCommunicationPrete) SurCommunicationPrete(LDemande.IdentConnexionClient, LIdent, 0, 0);
  if (TrouverClientConnecteDIdent(LIdent, LNumero, LClient))
    NotifierChangementClientsConnectes(GCTC_Creation, TypeInfosConnexionTcp::CreateReflet(GetInfoConnexion(LClient), LClient.Adresse));
}

void TCommunicationTcpServeur::TraiterNotifDeconnexionClientPasserelle(int32_t AIdentSocket, const TypeOrdreTcp& AOrdre) {
  const int32_t LIdent = LireNotifDeconnexionClientPasserelle(AOrdre, GetInfoConnexionDepuisIdent(AOrdre.IdentConnexion));
  uint32_t LNumero;
  TypeClientIP LClient;
  if (!TrouverClientConnecteDIdent(LIdent, LNumero, LClient)) return;
  // A relay speaks only for the clients it carries.
  if (LClient.ConnexionDirecte || LClient.IdentConnexionParent != AIdentSocket)
    LeverFormat(Formater("Ordre 0x%x pour une connexion étrangère (#%d)", {AOrdre.Ordre, LIdent}),
                GetInfoConnexionDepuisIdent(AIdentSocket));
  ClientNumeroDeconnecte(LNumero);
}

// ---- faults

void TCommunicationTcpServeur::SignalerMauvaisFormat(TSocketTcp& ASocket, const std::string& ANomCanal, const std::string& ARaison) {
  FermerSocket(ASocket);
  TCommunicationTcp::SignalerMauvaisFormat(ASocket, ANomCanal, ARaison);
}

void TCommunicationTcpServeur::GestionExceptionErreurCommunication(TSocketTcp& ASocket, const std::exception& AException) {
  TCommunicationTcp::GestionExceptionErreurCommunication(ASocket, AException);
  JournaliserEvenementAdmin(
      Formater("GestionExceptionErreurCommunication - Exception %s : %s", {NomClasseException(AException), AException.what()}));
}

// ---- sending

void TCommunicationTcpServeur::EnvoyerDonneesBrutes(int32_t AIdentConnexion, TypeOctetsTcp& ATrame, uint8_t) {
  uint32_t LNumero;
  TypeClientIP LParent;
  if (!TrouverParentClientConnecte(AIdentConnexion, LNumero, LParent)) return;
  TBufferDynamique* LEmission = LParent.BuffersCommunication[bsEmission];
  if (!LParent.SocketClient || !LEmission) return;
  // Held for the send: a failed send removes the entry and lets its socket and buffers go.
  const std::shared_ptr<TSocketTcp> LSocket = LParent.SocketClient;
  LEmission->AddRef();
  if (FTableClientConnecte->Existe(LNumero)) EcrireDonnees(*LSocket, ATrame.data(), ATrame.size());
  LEmission->ReleaseRef();
}

void TCommunicationTcpServeur::EnvoyerIdentConnexion(int32_t AIdentConnexion, int32_t AIdentLocal, int32_t AIdentFinal,
                                                     int32_t AIdentSrvDonnees, int32_t IdentConnexionAnnexe) {
  Tracer("TCommunicationTcpServeur.EnvoyerIdentConnexion (%d)", {AIdentConnexion});
  TypePiecesOrdre LPieces{EcrireIdentConnexion({AIdentLocal, AIdentFinal, AIdentSrvDonnees, IdentConnexionAnnexe})};
  EnvoyerOrdre(AIdentConnexion, CM_ENVOYER_IDENT_CONNEXION, LPieces);
}

void TCommunicationTcpServeur::EnvoyerOrdreReseau(int32_t AIdentConnexion, int32_t AAutorisations, TypeOctetsTcp& ABuffer) {
  uint32_t LNumero;
  TypeClientIP LClient;
  if (TrouverClientConnecteDIdent(AIdentConnexion, LNumero, LClient)) EmettreOrdreReseau(AIdentConnexion, AAutorisations, ABuffer);
}

// ---- activity

void TCommunicationTcpServeur::ControlerActiviteClients() {
  if (!FTableClientConnecte) return;
  // A heartbeat whose send fails removes entries: the walk goes over the numbers as they were.
  for (uint32_t N : FTableClientConnecte->IndexParIdent()->Numeros()) {
    if (!FTableClientConnecte || !FTableClientConnecte->Existe(N)) continue;
    const TypeClientIP& LClient = FTableClientConnecte->Contenu(N);
    const int32_t LIdent = LClient.IdentConnexion;
    if (LClient.ConnexionDirecte && LClient.CompteurActivite <= 0) {
      JournaliserClientMort("Le Client #%d n'est pas actif. On envoie un HeartBeat pour vérifier s'il est encore vivant.", {LIdent});
      EnvoyerOrdre(AuClient(LIdent), CM_HEARTBIT);
    } else {
      FTableClientConnecte->AffecterCompteurActivite(N, LClient.CompteurActivite - 1);
    }
  }
}

// ---- descriptions

std::string TCommunicationTcpServeur::GetInfoConnexion(const TypeClientIP& AClientConnecte) const {
  if (!AClientConnecte.NomCanal.empty()) return AClientConnecte.NomCanal;
  if (const TSocketTcp* LSocket = AClientConnecte.SocketClient.get())
    return DescriptionSocket(LSocket->AdresseLocale(), LSocket->AdresseDistante(), AClientConnecte.IdentConnexion);
  return Formater(R"({"type":"tcp","role":"server","cnxid":"#%0:d"})", {AClientConnecte.IdentConnexion});
}

std::string TCommunicationTcpServeur::DescriptionSocket(const sockaddr_in& ALocale, const sockaddr_in& ADistante,
                                                        int32_t AIdentConnexion) const {
  return Formater(R"({"type":"tcp","role":"server","localaddress":"%0:s:%1:d","remoteaddress":"%2:s:%3:d","cnxid":"#%4:d"})",
                  {TexteAdresse(ALocale), ntohs(ALocale.sin_port), TexteAdresse(ADistante), ntohs(ADistante.sin_port), AIdentConnexion});
}

std::string TCommunicationTcpServeur::GetInfoConnexionDepuisIdent(int32_t AIdentConnexion) {
  uint32_t LNumero;
  TypeClientIP LClient;
  return TrouverClientConnecteDIdent(AIdentConnexion, LNumero, LClient) ? GetInfoConnexion(LClient) : std::string();
}

}  // namespace qv
