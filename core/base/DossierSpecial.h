// The special folders of an application (I_DossierSpecial): the company, product, application
// and version levels under the common data, documents or temporary root, and the data folder
// of the running program; and the folder overrides an installation records
// (I_SurchargeRepertoiresWindows).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ContexteExecution.h"
#include "core/base/Interface.h"

namespace qv {

enum TypeNiveauDossierSpecial : uint8_t {
  NDS_Societe,
  NDS_Produit,
  NDS_Application,
  NDS_ApplicationCommun,
  NDS_AppliVersionnee,
};

enum TypeRacineDossierSpecial : uint8_t {
  RDS_DonneesCommunes = 0,
  RDS_Documents = 1,
  RDS_Temp = 2,
};

inline constexpr int32_t ODS_Creer = 1;
inline constexpr int32_t ODS_SousDossierPays = 2;

struct IDossierSpecial : IInterface {
  QV_INTERFACE("{97D44588-E77B-4674-AF7C-41BC63C241CF}");
  // Every folder comes back with a trailing "/".
  virtual std::string Dossier(TypeRacineDossierSpecial ARacine, TypeNiveauDossierSpecial ANiveau, int32_t AOptions,
                              const std::string& AFichier) = 0;
  virtual std::string DossierPourApplication(const std::string& ANomApplication, TypeRacineDossierSpecial ARacine,
                                             TypeNiveauDossierSpecial ANiveau, int32_t AOptions,
                                             const std::string& AFichier) = 0;
  virtual std::string DossierContexte(IContexteExecution* AContexte) = 0;
  virtual std::string DossierDonnees() = 0;
  // Sets the data folder and creates it with its parents.
  virtual void SetDossierDonnees(const std::string& ADossier) = 0;
};

struct ISurchargeRepertoiresWindows : IInterface {
  QV_INTERFACE("{FF8041E9-5993-4B71-9F0B-0012AAB871B3}");
  // False when the name is there already.
  virtual bool Ajouter(const std::string& AName, const std::string& AFolder) = 0;
  virtual std::vector<std::string> Noms() = 0;
  virtual std::string Valeur(const std::string& AName) = 0;
};

}  // namespace qv
