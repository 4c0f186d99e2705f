// Writes backups and archives of bases as zip files. Given the previous archive of the same
// files as a reference, a file whose entry there has the same name and the same CRC-32 is
// copied in its compressed form instead of being compressed again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/CompresseurZip.h"
#include "core/base/Progression.h"
#include "core/base/Zipper.h"

namespace qv {

class TCompresseurZipper : public TCompresseurZip {
public:
  // Opens AZipper on the name (".zip" added as OuvrirZip says); an empty name opens nothing.
  TCompresseurZipper(const std::string& ANomFichierZip, TRef<IZipper> AZipper, TRef<IZipper> AZipperReference,
                     bool AForcerExtensionZip);
  // AZipper is used as the caller prepared it.
  TCompresseurZipper(TRef<IZipper> AZipper, TRef<IZipper> AZipperReference);

  // False, adding nothing, when the file does not exist.
  bool AjouterFichier(const std::string& ANomFichierDisque, bool AAvecBaseDirectory,
                      ITransformateurNomFichierAAjouter* ATransformateur) override;
  bool AjouterFichierDepuisStream(const std::string& ANomFichier, TFlux& AStream, bool AAvecBaseDirectory) override;
  // Files of the folder and its sub-folders matching AFiltre; a sub-folder named in
  // ARepertoiresAFiltrer is skipped at any depth. Returns the number of files added.
  int32_t AjouterFichiersAvecFiltre(const std::string& ARepertoire, const std::string& AFiltre,
                                    const std::vector<std::string>& ARepertoiresAFiltrer, bool AAvecBaseDirectory,
                                    ITransformateurNomFichierAAjouter* ATransformateur);

  const std::string& BaseDirectory() const { return FBaseDirectory; }
  void SetBaseDirectory(const std::string& A) { FBaseDirectory = A; }
  int32_t NombreFichiersArchives() const { return FNombreFichiersArchives; }
  // Nil is allowed; an object is reset to 0.
  void SetProgression(TRef<IProgression> AProgression);

protected:
  void OuvrirZip(const std::string& ANomFichierZip, bool AForcerExtensionZip) override;

private:
  std::string NomDansArchive(const std::string& ANomFichierDisque, bool AAvecBaseDirectory,
                             ITransformateurNomFichierAAjouter* ATransformateur) const;
  int32_t ChercherDansReference(const std::string& ANomDansArchive, const std::string& ANomFichierDisque);

  TRef<IZipper> FZipper;
  TRef<IZipper> FZipperReference;
  std::string FBaseDirectory;
  int32_t FNombreFichiersArchives = 0;
  TRef<IProgression> FProgression;
};

// The name the zip is opened on: with AForcerExtensionZip, ".zip" is appended unless the
// extension is ".zip" in any letter case; without, only a name without extension gets it.
std::string NomFichierZipAOuvrir(const std::string& ANom, bool AForcerExtensionZip);

}  // namespace qv
