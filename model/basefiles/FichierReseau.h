// The open base file: a file stream opened with a sharing mode (kept by advisory locks
// between the processes of the server) and wrapped in a binary formatter, or the same
// wrapper over a memory stream while a whole base is written or read from memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/base/Enumeration.h"
#include "core/base/Flux.h"
#include "core/base/FluxFichier.h"
#include "core/serialisation/BinaryFormatter.h"

namespace qv {

// How a base file is opened, and what it denies to the other openers.
QV_ENUMERATION(TypeModeOuvertureFichier,
               GOF_Aucun,                     // read, denying writers
               GOF_LectureSeule,              // read, denying nothing
               GOF_LectureEcriture,           // read-write, denying writers
               GOF_LectureEcritureExclusive,  // read-write, denying everyone
               GOF_LectureSeuleExclusive)     // read, denying writers

// A file stream with a sharing mode. Readers that deny writers share a lock; openers that
// write hold it alone, so two writers, or a writer and a reader denying writers, exclude
// each other, while plain readers always get in.
class TFluxFichierPartage : public TFluxFichier {
public:
  // ACreer: creates the file, or empties it once the lock is held. Raises EFOpenError
  // when it cannot be opened or the lock is taken.
  TFluxFichierPartage(const std::string& ANomFichier, TypeModeOuvertureFichier AMode, bool ACreer);
  // Takes over an open descriptor (already locked as its mode asks).
  TFluxFichierPartage(int ADescripteur, const std::string& ANomFichier) : TFluxFichier(ADescripteur, ANomFichier) {}

  // The handle still answers (its file time can be read).
  bool EstValide() const;
  // Makes the written bytes durable; false when the system refuses.
  bool Synchroniser();

  // The lock AMode takes (LOCK_SH, LOCK_EX, or 0 for none).
  static int VerrouDuMode(TypeModeOuvertureFichier AMode);
  static bool ModeEcriture(TypeModeOuvertureFichier AMode);
};

class TFichierReseau : public TObjet {
public:
  // Over a stream (owned when AProprietaire).
  TFichierReseau(TFlux* AFlux, bool AProprietaire);
  ~TFichierReseau() override;

  // The file opened in AMode; with AAttendre, a file held by another opener is tried again
  // until it is free. Raises EFOpenError otherwise.
  static TFichierReseau* Ouvrir(const std::string& ANomFichier, TypeModeOuvertureFichier AMode, bool AAttendre);
  // The file created afresh (its folder too) and opened in AMode.
  static TFichierReseau* CreerFichier(const std::string& ANomFichier, TypeModeOuvertureFichier AMode);

  TFlux& Flux() { return *FFlux; }
  TBinaryFormatter& Formateur() { return *FFormateur; }
  // The file stream, or nil when the stream is in memory.
  TFluxFichierPartage* FluxFichier() { return dynamic_cast<TFluxFichierPartage*>(FFlux); }

private:
  TFlux* FFlux;
  bool FProprietaire;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> FFormateur;
};

}  // namespace qv
