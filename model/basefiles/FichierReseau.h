// The open base file: a file stream opened with a sharing mode (kept by advisory locks
// between the processes of the server) and wrapped in a binary formatter, or the same
// wrapper over a memory stream while a whole base is written or read from memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/base/Enumeration.h"
#include "core/base/Exceptions.h"
#include "core/base/ObjetInterfacable.h"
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

QV_DECLARER_EXCEPTION(EFCreateError, Exception);

// How long an opening asked to retry keeps trying a file held by another opener, and how
// long it pauses between two tries.
struct TypeReessaiOuverture {
  int64_t DureeMaxMs = 30000;
  int64_t PauseMs = 50;
};

// Copies ATaille bytes from the position of ASource in slices of 1 MiB; answers how many.
int64_t CopierParTranches(TFlux& ASource, TFlux& ADestination, int64_t ATaille);

// A base file reached through the binary formatter over its stream: the network file answers
// IFormatter (and IBinaryFormatter) with its formatter, which shares its count. Its owner
// frees it.
//
// A reset leaves the existing file untouched: the new content goes to a temporary file beside
// it, held in the mode asked, and takes the file's name only at Valider (made durable, then
// renamed over it). Freed before that, the new content is dropped and the old file stays, so
// a crash at any point leaves the old file or the new one, whole.
class TFichierReseau : public TObjetInterfacable {
public:
  // Over a stream, which the formatter frees when AProprietaire.
  TFichierReseau(TFlux* AFlux, bool AProprietaire);
  ~TFichierReseau() override;

  static TFichierReseau* CreateSurFlux(TFlux* AFlux, bool AProprietaire) { return qv::Creer<TFichierReseau>(AFlux, AProprietaire); }
  // Opens ANomFichier in AMode. A missing file raises EFCreateError "Impossible de créer le
  // fichier %s" (full path) and creates nothing, unless ACreerSiAbsent, which creates it and
  // its folders. AReinitialiser starts an existing file over (see above). AReessayer tries a
  // failed opening again within the bounds of ReessaiOuverture(); the last failure is raised.
  static TFichierReseau* Create(const std::string& ANomFichier, TypeModeOuvertureFichier AMode, bool ACreerSiAbsent,
                                bool AReinitialiser, bool AReessayer);
  // Opens as Create does, then copies the whole of ASource's stream, from its start.
  static TFichierReseau* CreateCopie(TFichierReseau& ASource, const std::string& ANomFichier, TypeModeOuvertureFichier AMode,
                                     bool ACreerSiAbsent, bool AReinitialiser, bool AReessayer);
  // The engine's two usual openings: an existing file (AAttendre: retried while held by
  // another opener), and a file created afresh, empty, in one step.
  static TFichierReseau* Ouvrir(const std::string& ANomFichier, TypeModeOuvertureFichier AMode, bool AAttendre);
  static TFichierReseau* CreerFichier(const std::string& ANomFichier, TypeModeOuvertureFichier AMode);

  // The stream is a file whose handle still answers; false for a memory stream.
  bool EstAccessible();
  // A reset waiting for Valider.
  bool EnAttenteDeValidation() const { return static_cast<bool>(FRemplacement); }
  // Puts the reset content in place of the old file; nothing for any other opening. Raises
  // EFCreateError when the file cannot take its name (the old one then stays).
  void Valider();

  TFlux& Flux() { return FFormateur->GetStream(); }
  TBinaryFormatter& Formateur() { return *FFormateur; }
  // The file stream, or nil when the stream is in memory.
  TFluxFichierPartage* FluxFichier() { return dynamic_cast<TFluxFichierPartage*>(&Flux()); }

  static TypeReessaiOuverture ReessaiOuverture();
  static void SetReessaiOuverture(const TypeReessaiOuverture& AReessai);

  // The temporary file of a reset, and the old file held in the mode while it waits.
  struct TRemplacement;
  TFichierReseau(TFlux* AFlux, std::unique_ptr<TRemplacement> ARemplacement);

protected:
  bool ObtenirInterface(const TGUID& AIID, void** AObj) override;

private:
  std::unique_ptr<TBinaryFormatter, TLibererObjet> FFormateur;
  std::unique_ptr<TRemplacement> FRemplacement;
};

}  // namespace qv
