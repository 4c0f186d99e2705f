// One settings file of the program, kept as an XML document in memory: read on request,
// written by safe replacement under a lock shared by every process of this machine. A file
// that cannot be read is set aside as "<name>.corrompu<ext>" with its error in a ".txt"
// beside it, and the program goes on from an empty document and the shipped defaults.
#pragma once

#include <memory>
#include <string>

#include "core/serialisation/PersistanceParametresApplicatif.h"

namespace qv {

class TPersistanceParametresApplicatif
    : public TAvecInterfaces<TObjetInterfacable, IPersistanceParametresApplicatif> {
public:
  // AVersion: what EcrireFichier stamps on the root. AModele: the XML of the defaults
  // shipped with the program, empty for none. The file is not read yet (LireFichier).
  TPersistanceParametresApplicatif(std::string AFichier, TypeNiveauDossierSpecial ANiveau, TypeVersion AVersion,
                                   const std::string& AModele = {});
  ~TPersistanceParametresApplicatif() override;

  TDocumentXml& GetDocument() override { return *FDocument; }
  TypeVersion GetVersion() override;
  bool GetCorrompu() override { return FCorrompu; }
  bool EcrireFichier() override;
  void LireFichier() override;
  TElementXml GetNodeRoot() override { return FDocument->Racine(); }
  bool AtteindreNoeud(const std::string& ANom, std::optional<TElementXml>& ANoeud, bool& AModele,
                      int32_t& AVersion) override;
  TElementXml AjouterNoeud(const std::string& ANom, int32_t AVersion, bool ARecreer) override;
  void ReInitialiserDocument(bool AConserverAncienFichier) override;
  void EffacerCorruption() override;
  TypeNiveauDossierSpecial GetNiveauDossierSpecial() override { return FNiveau; }

  const std::string& Fichier() const { return FFichier; }
  // "<folder>/<name>.corrompu<ext>".
  std::string FichierCorrompu() const;

private:
  void MettreDeCote(const std::string& AErreur);

  std::string FFichier;
  TypeNiveauDossierSpecial FNiveau;
  TypeVersion FVersion;
  std::unique_ptr<TDocumentXml> FDocument;
  std::unique_ptr<TDocumentXml> FModele;
  bool FCorrompu = false;
};

}  // namespace qv
