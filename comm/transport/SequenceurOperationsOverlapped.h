// Asynchronous operations sequenced on one thread. Every operation the loop's thread starts
// is a parameter object registered under its key; when the operation ends, its completion
// comes back to the loop (Boucler), which hands it to the parameter and frees it. Other
// threads reach the loop only by posting the command parameter's key. The completion port
// of the original design is an io_context run by the loop's thread alone; descriptors are
// attached to it to be waited on.
#pragma once

#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>

#include "comm/transport/PointsDAttache.h"
#include "core/base/Objet.h"

namespace qv {

// Codes of the operations' ends, as errno values.
inline constexpr uint32_t KOperationEnCours = KOuvertureEnCours;  // started, its end comes later
inline constexpr uint32_t KAttenteDepassee = ETIMEDOUT;          // the loop waited AttenteMax for nothing
inline constexpr uint32_t KOperationAbandonnee = ECANCELED;      // the wait of a closed handle
inline constexpr uint32_t KDonneesSupplementaires = EMSGSIZE;    // a message longer than the read buffer

class TSequenceurOperationsOverlapped;

class TParamOperationOverlapped : public TObjet {
public:
  TParamOperationOverlapped();

  // Called once, on the loop's thread, when the operation ends (not when it was cancelled).
  virtual void TraiterFinOperation(uint32_t ACode, uint32_t ANbOctets) = 0;

  // The handle this operation waits on is ready: performs the operation. False: wait again;
  // True: the operation ended with ACode and ANbOctets.
  virtual bool Poursuivre(uint32_t& ACode, uint32_t& ANbOctets) {
    ACode = 0;
    ANbOctets = 0;
    return true;
  }

  // Result of the start: 0 (ended at once), KOperationEnCours, or an errno value.
  uint32_t FCodeDebut = KOperationEnCours;
  uint32_t FNbOctetsDebut = 0;
  bool FOperationAnnulee = false;
  // A wait on a handle is armed for this operation: its end will come by itself, also when
  // the handle's waits are cancelled.
  bool FEnAttente = false;
  // The key the operation is registered and signalled under; never reused in the process.
  const uint64_t FPtrOverlapped;
};

class TSequenceurOperationsOverlapped : public TObjet {
public:
  TSequenceurOperationsOverlapped();
  // Frees the parameters still registered: their completions will never be handled.
  ~TSequenceurOperationsOverlapped() override;

  TypeContexteES& PortTerminaison() { return *FPortTerminaison; }

  // The handle becomes waitable by AttendreHandle; failure raises "Erreur interne".
  void AttacherAPortTerminaison(int AHandle);
  // Cancels the waits armed on the handle (their ends arrive with KOperationAbandonnee) and
  // forgets it. False when the handle was not attached.
  bool AnnulerOperationsHandle(int AHandle);
  // Waits until AHandle is ready for reading or writing, then lets AParam continue; the
  // handle is attached on first use.
  void AttendreHandle(int AHandle, bool AEcriture, TParamOperationOverlapped& AParam);

  void AjouterParamOperation(TParamOperationOverlapped* AParam);
  void EnleverParamOperation(TParamOperationOverlapped* AParam);

  // From any thread: a completion packet carrying the key, code 0, no bytes.
  void SignalerPtrOverlapped(uint64_t APtrOverlapped);
  void SignalerParamOperation(const TParamOperationOverlapped& AParam) { SignalerPtrOverlapped(AParam.FPtrOverlapped); }
  void SignalerCommandes();

  // Runs until no operation is registered.
  void Boucler();

  TParamOperationOverlapped* ParamCommandes() const { return FParamCommandes; }
  void SetParamCommandes(TParamOperationOverlapped* AParam) { FParamCommandes = AParam; }
  void DetruireParamCommandes();
  int64_t AttenteMax() const { return FAttenteMax; }
  void SetAttenteMax(int64_t AAttente) { FAttenteMax = AAttente; }

  // Unregisters the parameter, hands it its end unless it was cancelled, and frees it in
  // every case.
  void TerminerOperation(TParamOperationOverlapped* AParam, uint32_t ACode, uint32_t ANbOctets);

protected:
  // A completion whose key is neither registered nor the command parameter's.
  virtual void TraiterFinOperationInattendue(uint64_t, uint32_t, uint32_t) {}
  // The registered parameters, in the order of their keys (the order of their starts).
  const std::map<uint64_t, TParamOperationOverlapped*>& ParamOperations() const { return FDicParamOperations; }
  // What the loop does with a completion packet, on the loop's thread.
  void TraiterCompletion(uint64_t APtrOverlapped, uint32_t ACode, uint32_t ANbOctets);

private:
  struct TEtatPort;

  std::unique_ptr<TypeContexteES> FPortTerminaison;
  std::unique_ptr<TEtatPort> FEtat;
  TParamOperationOverlapped* FParamCommandes = nullptr;
  int64_t FAttenteMax = 0;
  std::map<uint64_t, TParamOperationOverlapped*> FDicParamOperations;
};

}  // namespace qv
