// The contract of one settings file of the program: an XML document in memory whose root is
// "ROOT" and whose children hold each component's settings (with a "VERSION" attribute), read
// and written on request, a corrupted file being set aside rather than stopping the program;
// and the list that keeps one settings file per scope of the special folders.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/base/DossierSpecial.h"
#include "core/base/ObjetInterfacable.h"
#include "core/base/Version.h"
#include "core/serialisation/DocumentXml.h"

namespace qv {

struct IPersistanceParametresApplicatif : IInterface {
  QV_INTERFACE("{82CD5F7D-0452-4735-A581-B3FB0563599B}");
  virtual TDocumentXml& GetDocument() = 0;
  // The root's "VERSION" attribute read as numbers separated by full stops.
  virtual TypeVersion GetVersion() = 0;
  // The file was unreadable at the last reading, or a set-aside corrupted copy exists.
  virtual bool GetCorrompu() = 0;
  // False when the file could not be written (the reason is not raised).
  virtual bool EcrireFichier() = 0;
  virtual void LireFichier() = 0;
  virtual TElementXml GetNodeRoot() = 0;
  // The root's child ANom, else the model's (AModele true); AVersion is its "VERSION" (1
  // when absent). False when neither has it.
  virtual bool AtteindreNoeud(const std::string& ANom, std::optional<TElementXml>& ANoeud, bool& AModele,
                              int32_t& AVersion) = 0;
  // The root's child ANom, created when missing (first removed with ARecreer); AVersion,
  // when not 0, becomes its "VERSION".
  virtual TElementXml AjouterNoeud(const std::string& ANom, int32_t AVersion, bool ARecreer) = 0;
  // An empty document, written at once; with AConserverAncienFichier the old file is first
  // copied beside itself under a dated name.
  virtual void ReInitialiserDocument(bool AConserverAncienFichier) = 0;
  virtual void EffacerCorruption() = 0;
  virtual TypeNiveauDossierSpecial GetNiveauDossierSpecial() = 0;
};

struct IListePersistanceParametresApplicatif : IInterface {
  QV_INTERFACE("{B2EA519B-0992-4FCB-A983-1B7EDE147D27}");
  // Nil when no settings file was added for that scope.
  virtual TRef<IPersistanceParametresApplicatif> ObtenirPourNiveau(TypeNiveauDossierSpecial ANiveau) = 0;
  // Under its own scope; a second one for the same scope is refused ("Doublons non autorisés").
  virtual void Ajouter(TRef<IPersistanceParametresApplicatif> APersistance) = 0;
};

class TListePersistanceParametresApplicatif
    : public TAvecInterfaces<TObjetInterfacable, IListePersistanceParametresApplicatif> {
public:
  TListePersistanceParametresApplicatif() : TAvecInterfaces(true) {}
  TRef<IPersistanceParametresApplicatif> ObtenirPourNiveau(TypeNiveauDossierSpecial ANiveau) override;
  void Ajouter(TRef<IPersistanceParametresApplicatif> APersistance) override;

private:
  std::map<TypeNiveauDossierSpecial, TRef<IPersistanceParametresApplicatif>> FListe;
};

}  // namespace qv
