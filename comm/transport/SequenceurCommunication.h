// The channels of one communication endpoint, sequenced on one thread: two openings kept
// pending, every open channel read continuously, writes on request, optional framing of
// messages on byte-stream channels, graceful and forced closes, all reported to one
// subscriber. Stream framing (little-endian), in front of each message:
//   0   1  160 (0xA0)
//   1   7  "VexSyst"
//   8   8  Int64: the payload length times KMultiplicateurLongueurMessage
//   16  n  the payload
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "comm/transport/PointsDAttache.h"
#include "comm/transport/SequenceurOperationsOverlapped.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

using TypeOctets = std::vector<uint8_t>;

// The framing multiplier: chosen once, the same in every program of the system (a peer
// that frames with another value is refused). Any positive constant below 2^31 would do.
inline constexpr int64_t KMultiplicateurLongueurMessage = 1'640'531'527;  // 0x61C88647
inline constexpr size_t KTailleEnTeteMessage = 16;
inline constexpr uint32_t KTailleLecture = 16'384;
// A read never reserves more than this beyond the bytes already held, whatever length a
// header announces: the buffer grows with what really arrives.
inline constexpr uint32_t KTailleLectureMax = 1'048'576;

// The operations are called on the sequencer's thread. The subscriber may take the bytes
// of TraiterReceptionDonnees and the parameter of TraiterDiffusionParametre over (moving
// them out), so that they pass through without a copy or a change of their counts.
struct IAbonneSequenceurCommunication : IInterface {
  QV_INTERFACE("{2B9E6F14-83C7-4D0A-9E51-6A0C7D3B58F2}");
  virtual void TraiterFinInitialisation() = 0;
  // ANomCanal: the endpoint's JSON description of the channel.
  virtual void TraiterOuvertureCanal(TypeCanal ACanal, const std::string& ANomCanal) = 0;
  virtual void TraiterFermetureCanal(TypeCanal ACanal) = 0;
  // One message (stream framing) or one received block; what the subscriber leaves in
  // ADonnees stays buffered in front of the next bytes of the channel.
  virtual void TraiterReceptionDonnees(TypeCanal ACanal, TypeOctets& ADonnees) = 0;
  // A write with a non-zero exchange id has completed.
  virtual void TraiterEnvoiDonnees(TypeCanal ACanal, int32_t AIdEchange) = 0;
  virtual void TraiterDiffusionParametre(TypeCanal ACanal, TRef<IInterface>& AParametre) = 0;
  virtual void TraiterTrace(const std::string& ATrace) = 0;
  // ACanal is KCanalInvalide for errors not tied to a channel.
  virtual void TraiterErreur(TypeCanal ACanal, const std::string& AErreur) = 0;
};

// ---- Framing

// The 16-byte header of a message of ATaille bytes.
std::array<uint8_t, KTailleEnTeteMessage> EnTeteMessage(size_t ATaille);
// The header followed by the bytes.
TypeOctets EncapsulerMessage(const TypeOctets& AOctets);

// Takes the next message out of ADonnees[ADebut..]: True with the message in AMessage and
// ADebut past it. False when the message is not complete yet (ATailleSuivante: the size of
// the next read, sized to the rest of the message, at most KTailleLectureMax), or with
// AEnTeteIncorrect when the header is not ours or announces more than ALongueurMax bytes.
bool ExtraireMessage(const TypeOctets& ADonnees, size_t& ADebut, uint32_t& ATailleSuivante, TypeOctets& AMessage,
                     bool& AEnTeteIncorrect, int64_t ALongueurMax);

// ---- The sequencer

class TSequenceurCommunication;

class TParamCommunication : public TParamOperationOverlapped {
public:
  TParamCommunication(TSequenceurCommunication* ASequenceur, TypeCanal ACanal) : FSequenceur(ASequenceur), FCanal(ACanal) {}
  // True while the operation must keep its channel open through a graceful close.
  virtual bool EmpecheFermetureCanal() { return false; }

  TSequenceurCommunication* FSequenceur;
  TypeCanal FCanal;
};

class TParamOuvertureCanal final : public TParamCommunication {
public:
  using TParamCommunication::TParamCommunication;
  void TraiterFinOperation(uint32_t ACode, uint32_t ANbOctets) override;
};

class TParamReadFile final : public TParamCommunication {
public:
  // The bytes received before and not consumed are followed by the read's ATaille bytes.
  TParamReadFile(TSequenceurCommunication* ASequenceur, TypeCanal ACanal, TypeOctets&& ADonneesDejaRecues, uint32_t ATaille);
  void TraiterFinOperation(uint32_t ACode, uint32_t ANbOctets) override;
  bool Poursuivre(uint32_t& ACode, uint32_t& ANbOctets) override;

  TypeOctets FDonnees;
  size_t FTailleDejaRecue;
  uint32_t FTaille;
};

class TParamWriteFile final : public TParamCommunication {
public:
  TParamWriteFile(TSequenceurCommunication* ASequenceur, TypeCanal ACanal, TypeOctets&& ADonnees, bool AEncapsuler, int32_t AIdEchange);
  void TraiterFinOperation(uint32_t ACode, uint32_t ANbOctets) override;
  bool Poursuivre(uint32_t& ACode, uint32_t& ANbOctets) override;
  bool EmpecheFermetureCanal() override { return true; }

  const uint8_t* PtrDonnees() const { return FDonnees.data(); }
  size_t TailleDonnees() const { return FDonnees.size(); }

  TypeOctets FDonnees;
  int32_t FIdEchange;
  // The header is sent from here, in front of the bytes, when messages are framed.
  std::array<uint8_t, KTailleEnTeteMessage> FEnTete{};
  size_t FTailleEnTete = 0;
  size_t FEcrits = 0;
};

class TSequenceurCommunication : public TSequenceurOperationsOverlapped {
  friend class TParamOuvertureCanal;
  friend class TParamReadFile;
  friend class TParamWriteFile;

public:
  // Locks the endpoint; raises "Impossible d'accéder aux mêmes canaux de communication
  // depuis plusieurs threads." when another sequencer holds it.
  TSequenceurCommunication(TRef<IPointDAttacheCanauxCommunication> APointDAttache, TRef<IAbonneSequenceurCommunication> AAbonne,
                           bool AEncapsulerMessagesEnModeFlux);
  ~TSequenceurCommunication() override;

  void Initialiser();
  void Finaliser();
  void DemanderEnvoiDonnees(TypeCanal ACanal, TypeOctets&& ADonnees, int32_t AIdEchange);
  void DemanderDiffusionParametre(TypeCanal ACanal, TRef<IInterface>& AParametre);
  void DemanderFermetureCanal(TypeCanal ACanal, const std::string& ARaison);
  void DemanderArret(bool AForcerFermeture);

  bool EncapsulerMessages() const { return FEncapsulerMessages; }
  const std::vector<TypeCanal>& Canaux() const { return FCanaux; }
  // Messages announced longer than this close their channel (the library option by default).
  void SetLongueurMaxMessage(int64_t ALongueur) { FLongueurMaxMessage = ALongueur; }

protected:
  void TraiterFinOperationInattendue(uint64_t APtrOverlapped, uint32_t ACode, uint32_t ANbOctets) override;

private:
  // What a channel needs between its operations.
  struct TEtatCanal {
    // Writes leave in the order asked, one after the other: the first one is being sent.
    std::deque<TParamWriteFile*> Ecritures;
    // Message mode: the rest of a message longer than the read that took its beginning.
    TypeOctets Reste;
    size_t DebutReste = 0;
  };

  void DemarrerOuvertureCanal();
  void TraiterFinOuvertureCanal(TParamOuvertureCanal& AParam, uint32_t ACode);
  void DemarrerLecture(TypeCanal ACanal, TypeOctets&& ADonneesDejaRecues, uint32_t ATaille);
  void TraiterFinLecture(TParamReadFile& AParam, uint32_t ACode, uint32_t ANbOctets);
  void DemarrerEcriture(TypeCanal ACanal, TypeOctets&& ADonnees, int32_t AIdEchange);
  void TraiterFinEcriture(TParamWriteFile& AParam, uint32_t ACode);
  void SignalerErreur(TypeCanal ACanal, const std::string& AMessage, bool AFermer);
  void FermerCanal(TypeCanal ACanal, bool AForcer);
  void FermerCanaux(bool AForcer);
  bool EstOuvert(TypeCanal ACanal) const;

  // The I/O itself, non-blocking: 0 (done), KOperationEnCours (a wait is armed) or errno.
  uint32_t Lire(TParamReadFile& AParam, uint32_t& ANbOctets);
  uint32_t Ecrire(TParamWriteFile& AParam, uint32_t& ANbOctets);
  // The first write of the channel has ended: the next one starts.
  void EcritureSuivante(TParamWriteFile& AParam);

  TRef<IAbonneSequenceurCommunication> FAbonne;
  TRef<IPointDAttacheCanauxCommunication> FPointDAttache;
  bool FEncapsulerMessages;
  bool FModeMessage;
  bool FVerrouillageFait = false;
  int64_t FLongueurMaxMessage;
  std::vector<TypeCanal> FCanaux;
  std::unordered_map<TypeCanal, TEtatCanal> FEtatsCanaux;
};

}  // namespace qv
