#include "comm/transport/SequenceurCommunication.h"

#include <endian.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/base/ErreurSysteme.h"
#include "core/base/Exceptions.h"
#include "core/base/OptionsLibrairies.h"

namespace qv {

namespace {

constexpr uint8_t KSignatureMessage[8] = {0xA0, 'V', 'e', 'x', 'S', 'y', 's', 't'};

std::string MessageSysteme(std::string_view AFormat, uint32_t ACode) { return FormaterMessageErreurSysteme(AFormat, ACode, ""); }

bool EstFinDeCanal(uint32_t ACode, uint32_t ANbOctets) {
  return (ACode == 0 && ANbOctets == 0) || ACode == EPIPE || ACode == ECONNRESET || ACode == ENOTCONN;
}

uint32_t Erreur() { return static_cast<uint32_t>(errno); }

bool EstAReessayer() { return errno == EAGAIN || errno == EWOULDBLOCK; }

}  // namespace

// ---- Framing

std::array<uint8_t, KTailleEnTeteMessage> EnTeteMessage(size_t ATaille) {
  std::array<uint8_t, KTailleEnTeteMessage> L;
  std::memcpy(L.data(), KSignatureMessage, sizeof(KSignatureMessage));
  const uint64_t LChamp = htole64(static_cast<uint64_t>(static_cast<int64_t>(ATaille) * KMultiplicateurLongueurMessage));
  std::memcpy(L.data() + 8, &LChamp, sizeof(LChamp));
  return L;
}

TypeOctets EncapsulerMessage(const TypeOctets& AOctets) {
  const auto LEnTete = EnTeteMessage(AOctets.size());
  TypeOctets L(LEnTete.begin(), LEnTete.end());
  L.insert(L.end(), AOctets.begin(), AOctets.end());
  return L;
}

bool ExtraireMessage(const TypeOctets& ADonnees, size_t& ADebut, uint32_t& ATailleSuivante, TypeOctets& AMessage,
                     bool& AEnTeteIncorrect, int64_t ALongueurMax) {
  AMessage.clear();
  AEnTeteIncorrect = false;
  ADebut = std::min(ADebut, ADonnees.size());
  const size_t LDisponible = ADonnees.size() - ADebut;
  // A header alone is a complete empty message.
  if (LDisponible < KTailleEnTeteMessage) return false;
  const uint8_t* LEnTete = ADonnees.data() + ADebut;
  uint64_t LBrut;
  std::memcpy(&LBrut, LEnTete + 8, sizeof(LBrut));
  const int64_t LChamp = static_cast<int64_t>(le64toh(LBrut));
  const int64_t LLongueur = LChamp / KMultiplicateurLongueurMessage;
  if (std::memcmp(LEnTete, KSignatureMessage, sizeof(KSignatureMessage)) != 0 || LChamp % KMultiplicateurLongueurMessage != 0 ||
      LLongueur < 0 || LLongueur > std::numeric_limits<int32_t>::max() || LLongueur > ALongueurMax) {
    AEnTeteIncorrect = true;
    return false;
  }
  const int64_t LManquant = LLongueur - static_cast<int64_t>(LDisponible - KTailleEnTeteMessage);
  if (LManquant > 0) {
    const int64_t LArrondi = (LManquant + KTailleLecture - 1) / KTailleLecture * KTailleLecture;
    ATailleSuivante = static_cast<uint32_t>(std::min<int64_t>(LArrondi, KTailleLectureMax));
    return false;
  }
  AMessage.assign(LEnTete + KTailleEnTeteMessage, LEnTete + KTailleEnTeteMessage + LLongueur);
  ADebut += KTailleEnTeteMessage + static_cast<size_t>(LLongueur);
  ATailleSuivante = KTailleLecture;
  return true;
}

// ---- Parameters

void TParamOuvertureCanal::TraiterFinOperation(uint32_t ACode, uint32_t) { FSequenceur->TraiterFinOuvertureCanal(*this, ACode); }

TParamReadFile::TParamReadFile(TSequenceurCommunication* ASequenceur, TypeCanal ACanal, TypeOctets&& ADonneesDejaRecues,
                               uint32_t ATaille)
    : TParamCommunication(ASequenceur, ACanal), FDonnees(std::move(ADonneesDejaRecues)), FTailleDejaRecue(FDonnees.size()), FTaille(ATaille) {
  FDonnees.resize(FTailleDejaRecue + ATaille);
}

void TParamReadFile::TraiterFinOperation(uint32_t ACode, uint32_t ANbOctets) { FSequenceur->TraiterFinLecture(*this, ACode, ANbOctets); }

bool TParamReadFile::Poursuivre(uint32_t& ACode, uint32_t& ANbOctets) {
  ACode = FSequenceur->Lire(*this, ANbOctets);
  return ACode != KOperationEnCours;
}

TParamWriteFile::TParamWriteFile(TSequenceurCommunication* ASequenceur, TypeCanal ACanal, TypeOctets&& ADonnees, bool AEncapsuler,
                                 int32_t AIdEchange)
    : TParamCommunication(ASequenceur, ACanal), FDonnees(std::move(ADonnees)), FIdEchange(AIdEchange) {
  if (!AEncapsuler) return;
  FEnTete = EnTeteMessage(FDonnees.size());
  FTailleEnTete = FEnTete.size();
}

void TParamWriteFile::TraiterFinOperation(uint32_t ACode, uint32_t) { FSequenceur->TraiterFinEcriture(*this, ACode); }

bool TParamWriteFile::Poursuivre(uint32_t& ACode, uint32_t& ANbOctets) {
  ACode = FSequenceur->Ecrire(*this, ANbOctets);
  if (ACode == KOperationEnCours) return false;
  FSequenceur->EcritureSuivante(*this);
  return true;
}

// ---- The sequencer

TSequenceurCommunication::TSequenceurCommunication(TRef<IPointDAttacheCanauxCommunication> APointDAttache,
                                                   TRef<IAbonneSequenceurCommunication> AAbonne, bool AEncapsulerMessagesEnModeFlux)
    : FAbonne(std::move(AAbonne)),
      FPointDAttache(std::move(APointDAttache)),
      FEncapsulerMessages(AEncapsulerMessagesEnModeFlux && !FPointDAttache->EstModeMessage()),
      FModeMessage(FPointDAttache->EstModeMessage()),
      FLongueurMaxMessage(GOptionsLibrairies.reseau.TailleMaxMessageFlux) {
  if (FPointDAttache->GetVerrouille())
    throw Exception("Impossible d'accéder aux mêmes canaux de communication depuis plusieurs threads.");
  FPointDAttache->SetVerrouille(true);
  FVerrouillageFait = true;
}

TSequenceurCommunication::~TSequenceurCommunication() {
  if (FVerrouillageFait) FPointDAttache->SetVerrouille(false);
}

void TSequenceurCommunication::Initialiser() {
  if (const uint32_t LCode = FPointDAttache->Activer(PortTerminaison())) {
    SignalerErreur(KCanalInvalide, MessageSysteme("Communication impossible (0x%0:.8x) : %1:s", LCode), false);
    return;
  }
  // Two openings: a second client can connect while the first one is being accepted.
  DemarrerOuvertureCanal();
  DemarrerOuvertureCanal();
  FAbonne->TraiterFinInitialisation();
}

void TSequenceurCommunication::Finaliser() {
  FermerCanaux(true);
  if (const uint32_t LCode = FPointDAttache->Desactiver())
    SignalerErreur(KCanalInvalide, MessageSysteme("La communication ne s'est pas terminée correctement (0x%0:.8x) : %1:s", LCode), false);
}

void TSequenceurCommunication::DemanderEnvoiDonnees(TypeCanal ACanal, TypeOctets&& ADonnees, int32_t AIdEchange) {
  DemarrerEcriture(ACanal, std::move(ADonnees), AIdEchange);
}

void TSequenceurCommunication::DemanderDiffusionParametre(TypeCanal ACanal, TRef<IInterface>& AParametre) {
  FAbonne->TraiterDiffusionParametre(ACanal, AParametre);
}

void TSequenceurCommunication::DemanderFermetureCanal(TypeCanal ACanal, const std::string& ARaison) { SignalerErreur(ACanal, ARaison, true); }

void TSequenceurCommunication::DemanderArret(bool AForcerFermeture) { FermerCanaux(AForcerFermeture); }

void TSequenceurCommunication::TraiterFinOperationInattendue(uint64_t, uint32_t, uint32_t) {
  FAbonne->TraiterTrace("Signalement inattendu de fin d'opération overlapped");
}

bool TSequenceurCommunication::EstOuvert(TypeCanal ACanal) const {
  return std::find(FCanaux.begin(), FCanaux.end(), ACanal) != FCanaux.end();
}

void TSequenceurCommunication::SignalerErreur(TypeCanal ACanal, const std::string& AMessage, bool AFermer) {
  FAbonne->TraiterErreur(ACanal, AMessage);
  if (AFermer) FermerCanal(ACanal, true);
}

// ---- Openings

void TSequenceurCommunication::DemarrerOuvertureCanal() {
  auto* LParam = Creer<TParamOuvertureCanal>(this, KCanalInvalide);
  AjouterParamOperation(LParam);
  TypeCanal LCanal = KCanalInvalide;
  try {
    LParam->FCodeDebut = FPointDAttache->OuvrirCanal(
        PortTerminaison(), [this, LCle = LParam->FPtrOverlapped](uint32_t ACode) { TraiterCompletion(LCle, ACode, 0); }, LCanal);
  } catch (...) {
    EnleverParamOperation(LParam);
    TObjet::Liberer(LParam);
    throw;
  }
  if (LCanal == KCanalInvalide) return;
  LParam->FCanal = LCanal;
  FCanaux.push_back(LCanal);
  FEtatsCanaux[LCanal] = {};
}

void TSequenceurCommunication::TraiterFinOuvertureCanal(TParamOuvertureCanal& AParam, uint32_t ACode) {
  const TypeCanal LCanal = AParam.FCanal;
  if (ACode != 0) {
    // No replacement opening: an endpoint that fails keeps failing.
    SignalerErreur(KCanalInvalide, MessageSysteme("Erreur de connexion (0x%0:.8x) : %1:s", ACode), false);
    if (LCanal != KCanalInvalide) FermerCanal(LCanal, true);
    return;
  }
  if (LCanal == KCanalInvalide) return;
  DemarrerOuvertureCanal();
  std::string LNom;
  if (!FPointDAttache->DecrireCanal(LCanal, LNom)) {
    // Refused (by the endpoint's filter): closed without a word to the subscriber.
    std::erase(FCanaux, LCanal);
    FEtatsCanaux.erase(LCanal);
    FPointDAttache->FermerCanal(LCanal);
    return;
  }
  FAbonne->TraiterOuvertureCanal(LCanal, LNom);
  if (EstOuvert(LCanal)) DemarrerLecture(LCanal, {}, KTailleLecture);
}

// ---- Reads

uint32_t TSequenceurCommunication::Lire(TParamReadFile& AParam, uint32_t& ANbOctets) {
  ANbOctets = 0;
  const int LFd = static_cast<int>(AParam.FCanal);
  uint8_t* LTampon = AParam.FDonnees.data() + AParam.FTailleDejaRecue;
  const size_t LTaille = AParam.FTaille;
  TEtatCanal& LEtat = FEtatsCanaux[AParam.FCanal];
  if (!LEtat.Reste.empty()) {
    const size_t LPris = std::min(LTaille, LEtat.Reste.size() - LEtat.DebutReste);
    std::memcpy(LTampon, LEtat.Reste.data() + LEtat.DebutReste, LPris);
    LEtat.DebutReste += LPris;
    ANbOctets = static_cast<uint32_t>(LPris);
    if (LEtat.DebutReste < LEtat.Reste.size()) return KDonneesSupplementaires;
    LEtat.Reste = {};
    LEtat.DebutReste = 0;
    return 0;
  }
  for (;;) {
    if (FModeMessage) {
      // A message is read whole, never cut: one longer than the buffer is kept aside and
      // handed out over the next reads, as a message pipe does.
      const ssize_t LLongueur = ::recv(LFd, nullptr, 0, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT);
      if (LLongueur < 0) {
        if (errno == EINTR) continue;
        return EstAReessayer() ? KOperationEnCours : Erreur();
      }
      if (static_cast<size_t>(LLongueur) > LTaille) {
        LEtat.Reste.resize(static_cast<size_t>(LLongueur));
        const ssize_t LLu = ::recv(LFd, LEtat.Reste.data(), LEtat.Reste.size(), MSG_DONTWAIT);
        if (LLu < 0) {
          LEtat.Reste = {};
          if (errno == EINTR) continue;
          return EstAReessayer() ? KOperationEnCours : Erreur();
        }
        LEtat.Reste.resize(static_cast<size_t>(LLu));
        return Lire(AParam, ANbOctets);
      }
    }
    const ssize_t LLu = ::recv(LFd, LTampon, LTaille, MSG_DONTWAIT);
    if (LLu >= 0) {
      ANbOctets = static_cast<uint32_t>(LLu);
      return 0;
    }
    if (errno == EINTR) continue;
    return EstAReessayer() ? KOperationEnCours : Erreur();
  }
}

void TSequenceurCommunication::DemarrerLecture(TypeCanal ACanal, TypeOctets&& ADonneesDejaRecues, uint32_t ATaille) {
  auto* LParam = Creer<TParamReadFile>(this, ACanal, std::move(ADonneesDejaRecues), ATaille);
  AjouterParamOperation(LParam);
  uint32_t LNbOctets = 0;
  const uint32_t LCode = Lire(*LParam, LNbOctets);
  if (LCode == KOperationEnCours) return AttendreHandle(static_cast<int>(ACanal), false, *LParam);
  LParam->FCodeDebut = LCode;
  LParam->FNbOctetsDebut = LNbOctets;
}

void TSequenceurCommunication::TraiterFinLecture(TParamReadFile& AParam, uint32_t ACode, uint32_t ANbOctets) {
  const TypeCanal LCanal = AParam.FCanal;
  if (EstFinDeCanal(ACode, ANbOctets)) return FermerCanal(LCanal, true);
  if (ACode != 0 && ACode != KDonneesSupplementaires)
    return SignalerErreur(LCanal, MessageSysteme("Erreur de lecture (ReadFile, 0x%0:.8x) : %1:s", ACode), true);
  if (ANbOctets > AParam.FTaille) return SignalerErreur(LCanal, "Le nombre d'octets reçus n'est pas correct.", true);
  TypeOctets& LDonnees = AParam.FDonnees;
  LDonnees.resize(AParam.FTailleDejaRecue + (ACode == 0 ? ANbOctets : AParam.FTaille));
  uint32_t LTailleSuivante = AParam.FTaille;
  if (ACode == KDonneesSupplementaires) return DemarrerLecture(LCanal, std::move(LDonnees), LTailleSuivante);
  if (!FEncapsulerMessages) {
    FAbonne->TraiterReceptionDonnees(LCanal, LDonnees);
  } else {
    size_t LDebut = 0;
    TypeOctets LMessage;
    bool LEnTeteIncorrect = false;
    while (EstOuvert(LCanal) && ExtraireMessage(LDonnees, LDebut, LTailleSuivante, LMessage, LEnTeteIncorrect, FLongueurMaxMessage))
      FAbonne->TraiterReceptionDonnees(LCanal, LMessage);
    if (LEnTeteIncorrect) return SignalerErreur(LCanal, "En-tête de message incorrect.", true);
    LDonnees.erase(LDonnees.begin(), LDonnees.begin() + static_cast<ptrdiff_t>(LDebut));
    // The buffer of a long message is not kept for the small ones that follow.
    if (LDonnees.capacity() > KTailleLectureMax && LDonnees.size() < KTailleLectureMax) LDonnees.shrink_to_fit();
  }
  if (EstOuvert(LCanal)) DemarrerLecture(LCanal, std::move(LDonnees), LTailleSuivante);
}

// ---- Writes

uint32_t TSequenceurCommunication::Ecrire(TParamWriteFile& AParam, uint32_t& ANbOctets) {
  const size_t LTotal = AParam.FTailleEnTete + AParam.FDonnees.size();
  for (;;) {
    iovec LMorceaux[2];
    int LNombre = 0;
    if (AParam.FEcrits < AParam.FTailleEnTete)
      LMorceaux[LNombre++] = {AParam.FEnTete.data() + AParam.FEcrits, AParam.FTailleEnTete - AParam.FEcrits};
    const size_t LDebutDonnees = AParam.FEcrits > AParam.FTailleEnTete ? AParam.FEcrits - AParam.FTailleEnTete : 0;
    if (LDebutDonnees < AParam.FDonnees.size())
      LMorceaux[LNombre++] = {AParam.FDonnees.data() + LDebutDonnees, AParam.FDonnees.size() - LDebutDonnees};
    msghdr LMessage = {};
    LMessage.msg_iov = LMorceaux;
    LMessage.msg_iovlen = static_cast<size_t>(LNombre);
    const ssize_t LEcrits = ::sendmsg(static_cast<int>(AParam.FCanal), &LMessage, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (LEcrits >= 0) {
      AParam.FEcrits += static_cast<size_t>(LEcrits);
      if (AParam.FEcrits < LTotal) continue;
      ANbOctets = static_cast<uint32_t>(std::min<size_t>(LTotal, std::numeric_limits<uint32_t>::max()));
      return 0;
    }
    if (errno == EINTR) continue;
    ANbOctets = 0;
    return EstAReessayer() ? KOperationEnCours : Erreur();
  }
}

void TSequenceurCommunication::EcritureSuivante(TParamWriteFile& AParam) {
  const auto LEtat = FEtatsCanaux.find(AParam.FCanal);
  if (LEtat == FEtatsCanaux.end()) return;
  std::deque<TParamWriteFile*>& LEcritures = LEtat->second.Ecritures;
  if (LEcritures.empty() || LEcritures.front() != &AParam) return;
  LEcritures.pop_front();
  while (!LEcritures.empty()) {
    TParamWriteFile& LSuivante = *LEcritures.front();
    uint32_t LNbOctets = 0;
    const uint32_t LCode = Ecrire(LSuivante, LNbOctets);
    if (LCode == KOperationEnCours) return AttendreHandle(static_cast<int>(LSuivante.FCanal), true, LSuivante);
    LSuivante.FCodeDebut = LCode;
    LSuivante.FNbOctetsDebut = LNbOctets;
    LEcritures.pop_front();
  }
}

void TSequenceurCommunication::DemarrerEcriture(TypeCanal ACanal, TypeOctets&& ADonnees, int32_t AIdEchange) {
  const auto LEtat = FEtatsCanaux.find(ACanal);
  if (LEtat == FEtatsCanaux.end() || !EstOuvert(ACanal))
    return SignalerErreur(ACanal, "Impossible d'accéder à un canal de communication fermé.", false);
  auto* LParam = Creer<TParamWriteFile>(this, ACanal, std::move(ADonnees), FEncapsulerMessages, AIdEchange);
  AjouterParamOperation(LParam);
  std::deque<TParamWriteFile*>& LEcritures = LEtat->second.Ecritures;
  LEcritures.push_back(LParam);
  // Behind an unfinished write, this one waits its turn: bytes of two writes never mix.
  if (LEcritures.size() > 1) return;
  uint32_t LNbOctets = 0;
  const uint32_t LCode = Ecrire(*LParam, LNbOctets);
  if (LCode == KOperationEnCours) return AttendreHandle(static_cast<int>(ACanal), true, *LParam);
  LParam->FCodeDebut = LCode;
  LParam->FNbOctetsDebut = LNbOctets;
  EcritureSuivante(*LParam);
}

void TSequenceurCommunication::TraiterFinEcriture(TParamWriteFile& AParam, uint32_t ACode) {
  if (ACode != 0)
    return SignalerErreur(AParam.FCanal, MessageSysteme("Erreur d'écriture (WriteFile, 0x%0:.8x) : %1:s", ACode), ACode != EBADF);
  if (AParam.FIdEchange != 0) FAbonne->TraiterEnvoiDonnees(AParam.FCanal, AParam.FIdEchange);
}

// ---- Closing

void TSequenceurCommunication::FermerCanal(TypeCanal ACanal, bool AForcer) {
  std::vector<TParamCommunication*> LOperations;
  for (const auto& [LCle, LParam] : ParamOperations()) {
    auto* LCommunication = dynamic_cast<TParamCommunication*>(LParam);
    if (LCommunication && LCommunication->FCanal == ACanal && !LCommunication->FOperationAnnulee) LOperations.push_back(LCommunication);
  }
  if (!AForcer && std::any_of(LOperations.begin(), LOperations.end(), [](TParamCommunication* L) { return L->EmpecheFermetureCanal(); }))
    return;
  if (!EstOuvert(ACanal)) return SignalerErreur(ACanal, "Impossible d'accéder à un canal de communication fermé.", false);
  std::erase(FCanaux, ACanal);
  FEtatsCanaux.erase(ACanal);
  FAbonne->TraiterFermetureCanal(ACanal);
  AnnulerOperationsHandle(static_cast<int>(ACanal));
  for (TParamCommunication* L : LOperations) {
    L->FOperationAnnulee = true;
    // An operation with no wait armed (a write behind another, an opening the endpoint
    // drops) gets its end posted, so that it leaves the table.
    if (L->FCodeDebut == KOperationEnCours && !L->FEnAttente) SignalerParamOperation(*L);
  }
  if (const uint32_t LCode = FPointDAttache->FermerCanal(ACanal))
    SignalerErreur(ACanal, MessageSysteme("Erreur de déconnexion (0x%0:.8x) : %1:s", LCode), false);
}

void TSequenceurCommunication::FermerCanaux(bool AForcer) {
  const std::vector<TypeCanal> LCanaux = FCanaux;
  for (auto L = LCanaux.rbegin(); L != LCanaux.rend(); ++L)
    if (EstOuvert(*L)) FermerCanal(*L, AForcer);
}

}  // namespace qv
