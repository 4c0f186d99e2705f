// The base of the compressors that walk folders and add files to a zip archive, and the
// interface through which a caller chooses the name each disk file gets in the archive.
#pragma once

#include <string>

#include "core/base/Flux.h"
#include "core/base/Interface.h"
#include "core/base/Objet.h"

namespace qv {

struct ITransformateurNomFichierAAjouter : IInterface {
  QV_INTERFACE("{5B49BC2C-043F-4B8A-BC88-3C39DB485BD6}");
  virtual std::string NomDansArchive(const std::string& ANomFichierDisque, const std::string& ABaseDirectory,
                                     bool AAvecBaseDirectory) = 0;
};

class TCompresseurZip : public TObjet {
public:
  // With a name, the archive is opened (OuvrirZip) once the object is fully built.
  explicit TCompresseurZip(std::string ANomFichierZip = {}, bool AForcerExtensionZip = false)
      : FNomFichierZipInitial(std::move(ANomFichierZip)), FForcerExtensionZip(AForcerExtensionZip) {}
  void AfterConstruction() override {
    if (!FNomFichierZipInitial.empty()) OuvrirZip(FNomFichierZipInitial, FForcerExtensionZip);
  }

  virtual bool AjouterFichier(const std::string& ANomFichierDisque, bool AAvecBaseDirectory,
                              ITransformateurNomFichierAAjouter* ATransformateur) = 0;
  virtual bool AjouterFichierDepuisStream(const std::string&, TFlux&, bool) { return false; }

protected:
  virtual void OuvrirZip(const std::string& ANomFichierZip, bool AForcerExtensionZip) = 0;

private:
  std::string FNomFichierZipInitial;
  bool FForcerExtensionZip;
};

}  // namespace qv
