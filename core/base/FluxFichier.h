// A stream over a file descriptor, for the traces and journals: opened to create (emptying
// an existing file), to append, or to read/write, with other writers kept out by an
// exclusive lock on the file for as long as the stream lives.
#pragma once

#include <string>

#include "core/base/Exceptions.h"
#include "core/base/Flux.h"

namespace qv {

QV_DECLARER_EXCEPTION(EFOpenError, Exception);

enum class TypeModeFluxFichier : uint8_t {
  Creer,              // creates the file or empties it
  OuvrirOuCreer,      // keeps its content, position 0
  Lecture             // read only, no lock
};

class TFluxFichier : public TFlux {
public:
  // Raises EFOpenError ("Impossible d'ouvrir le fichier %s : …") when the file cannot be
  // opened or another writer holds it.
  TFluxFichier(const std::string& ANomFichier, TypeModeFluxFichier AMode);
  // Takes over a descriptor opened (and locked) elsewhere; it is closed with the stream.
  TFluxFichier(int ADescripteur, const std::string& ANomFichier) : FNomFichier(ANomFichier), FDescripteur(ADescripteur) {}
  ~TFluxFichier() override;

  int64_t Lire(void* ATampon, int64_t ACompte) override;
  int64_t Ecrire(const void* ATampon, int64_t ACompte) override;
  int64_t Position() const override;
  void SetPosition(int64_t APosition) override;
  int64_t Taille() const override;
  void SetTaille(int64_t ATaille) override;

  const std::string& NomFichier() const { return FNomFichier; }
  int Descripteur() const { return FDescripteur; }

private:
  std::string FNomFichier;
  int FDescripteur = -1;
};

// Creates a folder and every missing parent; false when it cannot.
bool CreerDossiers(const std::string& ADossier);

}  // namespace qv
