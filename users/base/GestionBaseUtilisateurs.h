// The users base in service as the rest of the server reaches it: IGestionBaseUtilisateurs
// for the base itself, IGestionZurUrizUtilisateurs for its store, its file and its stream
// form, and the two events told when a users base is built and before it is released.
#pragma once

#include <string>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "core/base/InformationApplication.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

class TBaseXiUTI;
class TZurUrizUTI;
class TFlux;

// Right after a users base and its store are built, before their file is opened or created.
struct TEvenementCreationBaseUtilisateurs : TypeMethode<void(TBaseXiUTI*, TZurUrizUTI*)> {};
// Before a users base and its store are released.
struct TEvenementLiberationBaseUtilisateurs : TypeMethode<void(TBaseXiUTI*, TZurUrizUTI*)> {};

struct IGestionBaseUtilisateurs : IInterface {
  QV_INTERFACE("{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}");
  virtual TRef<IInformationApplication> GetInformationApplication() = 0;
  // Nil before the base is built and once it is released.
  virtual TBaseXiUTI* GetBase() = 0;
  virtual bool GetBaseSecondaireCreee() = 0;
  virtual bool GetOptionCreation() = 0;
};

// The results of IGestionZurUrizUtilisateurs::Ouvrir.
enum TypeResultatOuvertureBaseUTI : uint8_t {
  ROBU_SansNomFichier = 0,
  ROBU_Lue = 1,
  ROBU_RecreeApresEchecLecture = 2,
  ROBU_FichierInaccessible = 3,
  ROBU_Creee = 4,
  ROBU_EchecCreation = 5,
  ROBU_EchecEnregistrement = 6,
};

struct IGestionZurUrizUtilisateurs : IGestionBaseUtilisateurs {
  QV_INTERFACE("{783C5CAB-2AAC-4BDD-9289-F35B5E566B7A}");
  virtual TZurUrizUTI* GetZurUriz() = 0;
  virtual std::string GetNomFichier() = 0;
  virtual void SetNomFichier(const std::string& ANomFichier) = 0;
  // May be nil.
  virtual TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() = 0;
  virtual void Instancier() = 0;
  virtual void Liberer() = 0;
  // A second pair, unpublished, owned by the caller; the working pair is not touched.
  virtual void CreerBaseSecondaire(TBaseXiUTI*& ABase, TZurUrizUTI*& AZurUriz) = 0;
  virtual uint8_t Ouvrir(bool AEnregistrerApres, bool AOptionCreation) = 0;
  virtual void EcrireDansFlux(TFlux& AFlux) = 0;
  virtual void LireDepuisFlux(TFlux& AFlux) = 0;
  // Raises when the file cannot be read or the configured file cannot be read again.
  virtual bool RemplacerFichier(const std::string& AFichier) = 0;
  virtual bool FusionnerFichier(const std::string& AFichier) = 0;
  virtual bool Enregistrer() = 0;
  // The stream of the open users-base file, or nil.
  virtual TFlux* GetFluxFichier() = 0;
};

}  // namespace qv
