#include "comm/tcp/CommunicationTcp.h"

#include <new>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/tcp/ConfigReseau.h"
#include "comm/tcp/EchangesTcp.h"
#include "comm/tcp/SocketTcp.h"
#include "comm/transport/AdressesIp.h"
#include "comm/transport/UtilitairesSockets.h"
#include "core/base/BufferDynamique.h"
#include "core/base/TraceSimple.h"
#include "platform/MinuterieBoucle.h"

namespace qv {

namespace {

// A reference on a connection's buffer for the length of an event: a disconnection handled
// meanwhile must not free it under the reader or the sender.
class TReferenceBuffer {
public:
  explicit TReferenceBuffer(TBufferDynamique& ABuffer) : FBuffer(ABuffer) { FBuffer.AddRef(); }
  ~TReferenceBuffer() { FBuffer.ReleaseRef(); }
  TReferenceBuffer(const TReferenceBuffer&) = delete;
  TReferenceBuffer& operator=(const TReferenceBuffer&) = delete;

private:
  TBufferDynamique& FBuffer;
};

}  // namespace

TCommunicationTcp::TCommunicationTcp(platform::TBouclePrincipale& ABoucle, TGestionnaireInvocateursMultiples* AGestionnaireEvenements)
    : FTailleMaxFileEmission(KTailleMaxFileEmission),
      FBoucle(ABoucle),
      FAdresseLocal("0.0.0.0"),
      FAdresseDistant("127.0.0.1"),
      FGestionnaireEvenements(AGestionnaireEvenements),
      FTimerKeepAlive(std::make_unique<platform::TMinuterieBoucle>(ABoucle, KIntervalleKeepAlive, [this] { SendHeartBeat(); })) {}

TCommunicationTcp::~TCommunicationTcp() = default;

bool TCommunicationTcp::Activer() {
  if (FActif) return true;
  FActif = ActiverCommunication();
  if (FActif && SurActivation) SurActivation(*this);
  return FActif;
}

bool TCommunicationTcp::Desactiver(TypeModeDeconnexionApplicatif AMode) {
  if (!FActif) return true;
  const bool LFait = DesactiverCommunication(AMode);
  FActif = !LFait;
  if (LFait && SurDesactivation) SurDesactivation(*this);
  return LFait;
}

void TCommunicationTcp::SetAdresseDistant(std::string A) {
  if (FActif) throw Exception("Impossible de modifier l'adresse après avoir activé la communication");
  FAdresseDistant = std::move(A);
}

void TCommunicationTcp::SetPortDistant(uint16_t A) {
  if (FActif) throw Exception("Impossible de modifier l'adresse après avoir activé la communication");
  FPortDistant = A;
}

void TCommunicationTcp::SetKeepAlive(bool A) {
  FKeepAlive = A;
  FTimerKeepAlive->SetActive(A && FActif);
}

void TCommunicationTcp::SetIntervalleKeepAlive(int64_t AIntervalle) { FTimerKeepAlive->SetIntervalle(AIntervalle); }

void TCommunicationTcp::ArmerKeepAlive() { FTimerKeepAlive->SetActive(FKeepAlive && FActif); }

void TCommunicationTcp::SetTraceFormatEchanges(std::unique_ptr<TTraceSimple> ATrace) { FTraceFormatEchanges = std::move(ATrace); }

bool TCommunicationTcp::TraceActive() const { return FTraceFormatEchanges && FTraceFormatEchanges->NiveauActivation() > 0; }

void TCommunicationTcp::Tracer(std::string_view AFormat, std::initializer_list<TValeurFormat> AArgs, int32_t ANiveau) {
  if (TraceActive()) FTraceFormatEchanges->FormatterEtTracer(AFormat, AArgs, ANiveau);
}

bool TCommunicationTcp::ActiverCommunication() {
  FTaillesBuffers = FDossierDonnees.empty() ? TypeTaillesBuffersSocket{} : LireTaillesBuffersConfig(FDossierDonnees);
  FActif = true;
  return true;
}

bool TCommunicationTcp::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) {
  if (AMode != MDA_Aucun && FGestionnaireEvenements)
    FGestionnaireEvenements->Invocateur<TEvenementDesactivationImminente>()(AMode);
  FActif = false;
  FTimerKeepAlive->SetActive(false);
  return true;
}

void TCommunicationTcp::CreerSocket() {
  LibererSocket();
  FSocketValide = true;
}

void TCommunicationTcp::LibererSocket() { FSocketValide = false; }

void TCommunicationTcp::ConnexionSocket(TSocketTcp&) { ArmerKeepAlive(); }

void TCommunicationTcp::DeconnexionSocket(TSocketTcp&) {}

void TCommunicationTcp::SendHeartBeat() {}

int32_t TCommunicationTcp::TailleMaxTrame(int32_t) { return KTailleMaxTrame; }

void TCommunicationTcp::SignalerMauvaisFormat(TSocketTcp&, const std::string& ANomCanal, const std::string& ARaison) {
  if (FGestionnaireEvenements)
    FGestionnaireEvenements->Invocateur<TEvenementMauvaisFormatEchangeDonnees>()(ANomCanal, ARaison);
}

void TCommunicationTcp::GestionExceptionErreurCommunication(TSocketTcp& ASocket, const std::exception& AException) {
  if (const auto* E = dynamic_cast<const EMauvaisFormatEchangeDonneesException*>(&AException)) {
    Tracer("%s", {E->what()});
    SignalerMauvaisFormat(ASocket, E->FNomCanal, E->what());
  } else {
    FermerSocket(ASocket);
  }
}

void TCommunicationTcp::SurErreurSocketInterne(TErrorEvent AEvenement, int32_t ACodeErreur) {
  if (!FSocketValide) {
    FCodeErreur = 0;
    return;
  }
  FCodeErreur = ACodeErreur;
  FErreurEvenement = AEvenement;
  if (SurErreurSocket) SurErreurSocket(*this, AEvenement, FCodeErreur);
}

template <class F>
auto TCommunicationTcp::SurCanal(int32_t AIdentConnexion, F AVerification) {
  try {
    return AVerification();
  } catch (EMauvaisFormatEchangeDonneesException& E) {
    if (E.FNomCanal.empty()) E.FNomCanal = GetInfoConnexionDepuisIdent(AIdentConnexion);
    throw;
  }
}

bool TCommunicationTcp::TraiterOrdre(const sockaddr_in& AAdresseEmetteur, int32_t, TypeOrdreTcp& AOrdre) {
  switch (AOrdre.Ordre) {
    case CM_HEARTBIT:
      SurCanal(AOrdre.IdentConnexion, [&] { VerifierHeartBit(AOrdre, {}); });
      return true;
    case CM_ENVOYER_OrdreReseau: {
      TypeOrdreReseauRecu L = SurCanal(AOrdre.IdentConnexion, [&] { return LireOrdreReseau(AOrdre, {}); });
      if (ExecuterOrdreReseau) ExecuterOrdreReseau(*this, AAdresseEmetteur, AOrdre.IdentConnexion, L.AutorisationsSpeciales, L.Parametre);
      return true;
    }
    default: SurCanal(AOrdre.IdentConnexion, [&] { LeverOrdreInconnu(AOrdre, {}); });
  }
  return false;
}

void TCommunicationTcp::TraiterReceptionHostClient(int32_t AIdentConnexion, const TypeOrdreTcp& AOrdre, bool AConnexionDirecte) {
  SurCanal(AIdentConnexion, [&] { VerifierTailleHost(AOrdre, {}); });
  TEnvoiHostClient LHost;
  const bool LLu = LHost.Deserialiser(AOrdre.Octets);
  if (LLu) LHost.FViaRelais = !AConnexionDirecte;
  HostClientLu(AIdentConnexion, LHost, LLu);
  if (AConnexionDirecte)
    EnvoyerHostServeur(AIdentConnexion, TEnvoiHostServeur::GetVersionDepuisClient(LHost.FVersionDeserialisation));
  if (OnReceptionHostClient) OnReceptionHostClient(AIdentConnexion, LHost, true);
}

bool TCommunicationTcp::TraiterReceptionHostServeur(const sockaddr_in& AAdresse, const TypeOrdreTcp& AOrdre) {
  SurCanal(AOrdre.IdentConnexion, [&] { VerifierTailleHost(AOrdre, {}); });
  TEnvoiHostServeur LHost;
  LHost.Deserialiser(AOrdre.Octets);
  return !OnReceptionHostServeur || OnReceptionHostServeur(AOrdre.IdentConnexion, AAdresse, LHost);
}

void TCommunicationTcp::SurveillerSocket(TSocketTcp& ASocket) {
  if (FTaillesBuffers.Reception > 0 || FTaillesBuffers.Emission > 0)
    EcrireTaillesTamponsSocket(ASocket.Descripteur(), FTaillesBuffers.Reception, FTaillesBuffers.Emission);
  AttendreLecture(ASocket);
}

void TCommunicationTcp::AttendreLecture(TSocketTcp& ASocket) {
  ASocket.AttendreLecture([this](TSocketTcp& S) {
    if (TraiterReception(S) && S.Connecte()) AttendreLecture(S);
  });
}

bool TCommunicationTcp::TraiterReception(TSocketTcp& ASocket) {
  Tracer("Lecture socket %d", {ASocket.Descripteur()}, 2);
  try {
    TBufferDynamique* LBuffer = nullptr;
    int32_t LIdent = 0;
    // A connection refused reading is no longer watched: its bytes would wake the loop again and again.
    if (!TrouverBufferSocket(ASocket, bsReception, LBuffer, LIdent) || !AutoriserLecture(LIdent)) return false;
    TReferenceBuffer LReference(*LBuffer);
    Tracer("buffer (avant lecture socket) : %d octets", {TraceActive() ? LBuffer->GetSize() : 0});
    // Readable with nothing to read: the peer has gone.
    if (!LBuffer->LireSocket(ASocket)) {
      DeconnexionSocket(ASocket);
      if (ASocket.Connecte()) FermerSocket(ASocket);
      return false;
    }
    SurDonneesRecues(LIdent);
    Tracer("buffer (après lecture socket) : %d octets", {TraceActive() ? LBuffer->GetSize() : 0});
    const sockaddr_in LAdresse = ASocket.AdresseDistante();
    // The frame reader's faults concern the socket's own connection. A handler that closed
    // the connection ends the decoding of what it sent.
    SurCanal(LIdent, [&] {
      DecoderTrames(
          *LBuffer, {}, TailleMaxTrame(LIdent), [&] { return FActif && ASocket.Connecte(); },
          [&](TypeOrdreTcp& AOrdre) { return TraiterOrdre(LAdresse, LIdent, AOrdre); });
    });
    Tracer("buffer (après lecture buffer) : %d octets", {TraceActive() ? LBuffer->GetSize() : 0});
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const ESocketError& E) {
    SurErreurSocketInterne(eeReceive, E.FCode);
    GestionExceptionErreurCommunication(ASocket, E);
  } catch (const std::exception& E) {
    GestionExceptionErreurCommunication(ASocket, E);
  }
  return true;
}

void TCommunicationTcp::EcrireDonnees(TSocketTcp& ASocket, const uint8_t* AOctets, size_t ATaille) {
  FTimerKeepAlive->SetActive(false);
  TBufferDynamique* LBuffer = nullptr;
  int32_t LIdent = 0;
  bool LFermer = false;
  if (TrouverBufferSocket(ASocket, bsEmission, LBuffer, LIdent)) {
    Tracer("Ecriture buffer (%d octets) socket %d", {ATaille, ASocket.Descripteur()}, 2);
    if (FTraceFormatEchanges) FTraceFormatEchanges->Indenter();
    TReferenceBuffer LReference(*LBuffer);
    LFermer = qv::EcrireDonnees(ASocket, ASocket.Connecte(), *LBuffer, AOctets, ATaille, FTailleMaxFileEmission);
    if (LBuffer->EstVide())
      Tracer("Tout est écrit", {});
    else
      Tracer("Reste à envoyer %d octets", {LBuffer->GetSize()});
    if (FTraceFormatEchanges) FTraceFormatEchanges->Desindenter();
    if (!LFermer && !LBuffer->EstVide())
      ASocket.AttendreEcriture([this](TSocketTcp& S) { TraiterEcriture(S); });
  }
  if (LFermer) FermerSocket(ASocket);
  ArmerKeepAlive();
}

void TCommunicationTcp::TraiterEcriture(TSocketTcp& ASocket) {
  FTimerKeepAlive->SetActive(false);
  TBufferDynamique* LBuffer = nullptr;
  int32_t LIdent = 0;
  bool LFermer = false;
  if (TrouverBufferSocket(ASocket, bsEmission, LBuffer, LIdent)) {
    Tracer("Ecriture socket %d (%d octets)", {ASocket.Descripteur(), LBuffer->GetSize()});
    TReferenceBuffer LReference(*LBuffer);
    try {
      LBuffer->EcrireSocket(ASocket);
    } catch (const ESocketError& E) {
      SurErreurSocketInterne(eeSend, E.FCode);
      LFermer = true;
    }
    if (LBuffer->EstVide())
      Tracer("Tout est écrit", {});
    else
      Tracer("Reste à envoyer %d octets", {LBuffer->GetSize()});
    if (!LFermer && !LBuffer->EstVide())
      ASocket.AttendreEcriture([this](TSocketTcp& S) { TraiterEcriture(S); });
  }
  if (LFermer) FermerSocket(ASocket);
  ArmerKeepAlive();
}

void TCommunicationTcp::EnvoyerOrdre(int32_t AIdentConnexion, uint32_t AOrdreId) {
  TypePiecesOrdre LPieces;
  EnvoyerOrdre(AIdentConnexion, AOrdreId, LPieces);
}

void TCommunicationTcp::EnvoyerOrdre(int32_t AIdentConnexion, uint32_t AOrdreId, TypePiecesOrdre& ABuffer) {
  TypeOctetsTcp LTrame = ConstruireTrameOrdre(AIdentConnexion, AOrdreId, ABuffer);
  EnvoyerDonneesBrutes(AIdentConnexion, LTrame, AOrdreId == CM_ENVOYER_OrdreReseau ? KVersionOrdreReseau : KVersionOrdres);
}

void TCommunicationTcp::EnvoyerOrdreRecord(int32_t AIdentConnexion, uint32_t AOrdreId, const void* ABuffer, size_t ATaille) {
  const auto* L = static_cast<const uint8_t*>(ABuffer);
  TypePiecesOrdre LPieces{TypeOctetsTcp(L, L + ATaille)};
  EnvoyerOrdre(AIdentConnexion, AOrdreId, LPieces);
}

void TCommunicationTcp::EmettreOrdreReseau(int32_t AIdentConnexion, int32_t AAutorisations, TypeOctetsTcp& ABuffer) {
  TypePiecesOrdre LPieces = PiecesOrdreReseau(AIdentConnexion, AAutorisations, std::move(ABuffer));
  ABuffer.clear();
  EnvoyerOrdre(AIdentConnexion, CM_ENVOYER_OrdreReseau, LPieces);
}

namespace {

// Both host messages travel the same way: serialised in the asked form as the only piece.
template <class THost, class TVersion>
TypePiecesOrdre PiecesHost(const THost& AHost, TVersion AVersion) {
  TypePiecesOrdre LPieces(1);
  AHost.Serialiser(AVersion, LPieces[0]);
  return LPieces;
}

}  // namespace

void TCommunicationTcp::EnvoyerHostClient(int32_t AIdentConnexion, const TEnvoiHostClient& AHostClient,
                                          TypeVersionHostClient AVersionFormatHost) {
  TypePiecesOrdre LPieces = PiecesHost(AHostClient, AVersionFormatHost);
  EnvoyerOrdre(AIdentConnexion, CM_ENVOYER_HOST, LPieces);
}

void TCommunicationTcp::EnvoyerHostClient(int32_t AIdentConnexion, TypeVersionHostClient AVersionFormatHost) {
  TEnvoiHostClient L;
  RemplirInfosHostClient(AIdentConnexion, L);
  EnvoyerHostClient(AIdentConnexion, L, AVersionFormatHost);
}

void TCommunicationTcp::EnvoyerHostServeur(int32_t AIdentConnexion, const TEnvoiHostServeur& AHostServeur,
                                           TypeVersionHostServeur AVersionFormatHost) {
  TypePiecesOrdre LPieces = PiecesHost(AHostServeur, AVersionFormatHost);
  EnvoyerOrdre(AIdentConnexion, CM_ENVOYER_HOST, LPieces);
}

void TCommunicationTcp::EnvoyerHostServeur(int32_t AIdentConnexion, TypeVersionHostServeur AVersionFormatHost) {
  TEnvoiHostServeur L;
  RemplirInfosHostServeur(AIdentConnexion, L);
  EnvoyerHostServeur(AIdentConnexion, L, AVersionFormatHost);
}

void TCommunicationTcp::RemplirInfosHostClient(int32_t AIdentConnexion, TEnvoiHostClient& AHostClient) {
  if (OnRemplirInfosHostClient) OnRemplirInfosHostClient(*this, AIdentConnexion, AHostClient);
  AHostClient.FHost = NomCompletMachine();
  AHostClient.FAdresseServeurDistant = FAdresseDistant;
  AHostClient.FPortServeurDistant = FPortDistant;
}

void TCommunicationTcp::RemplirInfosHostServeur(int32_t AIdentConnexion, TEnvoiHostServeur& AHostServeur) {
  if (OnRemplirInfosHostServeur) OnRemplirInfosHostServeur(*this, AIdentConnexion, AHostServeur);
  AHostServeur.FHost = NomCompletMachine();
  AHostServeur.FGenreProduit = FGenreProduit;
  AHostServeur.FGenreApplication = FGenreApplication;
}

}  // namespace qv
