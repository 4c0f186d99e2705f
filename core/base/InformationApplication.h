// The identity of the running application, registered first in its registry of extensions:
// product, kind, version, platform, distribution country, deployment environment, and the
// names built from them. Implemented by the application framework.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/Interface.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/base/Version.h"

namespace qv {

// Stored by name: "production", "staging", "development".
enum TypeEnvironnementDeploiement : uint8_t { EDP_Production, EDP_Staging, EDP_Development };
// Where the environment is read: nowhere, the user's settings, the variable "VX_ENVIRONNEMENT".
enum TypeSourceEnvironnement : uint8_t { SEN_Aucune, SEN_Registre, SEN_VariableEnvironnement };

// Options of the names with version.
inline constexpr uint32_t ONV_SansNom = 0x01;
inline constexpr uint32_t ONV_AvecTitre = 0x02;
inline constexpr uint32_t ONV_AvecPlateforme = 0x10;

struct IInformationApplication : IInterface {
  QV_INTERFACE("{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}");
  virtual TypeVersion GetVersion() = 0;
  virtual std::string GetNomProduit() = 0;
  virtual std::string GetTitreApplication() = 0;
  virtual std::string GetNomProduitEtAnnee() = 0;
  virtual std::string GetNomApplication() = 0;
  virtual std::string GetCodeGenre() = 0;
  virtual TypePaysDistribution GetPaysDistribution() = 0;
  virtual std::string GetAnneeVersionTexte() = 0;
  virtual TypeProduitVexorSystemes GetProduit() = 0;
  // 0 and 2 are "32bit", 1 and 3 "64bit".
  virtual uint8_t GetPlateforme() = 0;
  virtual TypeGenreApplicationVexor GetGenre() = 0;
  // The distribution country is the default one, none having been read.
  virtual bool GetPaysParDefaut() = 0;
  virtual TypeEnvironnementDeploiement GetEnvironnement() = 0;
  virtual void SetEnvironnement(TypeEnvironnementDeploiement AEnvironnement) = 0;
  virtual std::string NomAvecVersion(int32_t ANbNumeros, uint32_t AOptions) = 0;
  virtual std::string NomAvecVersionDe(const TypeVersion& AVersion, int32_t ANbNumeros, uint32_t AOptions) = 0;
  virtual std::string NomAvecVersionComplet(const TypeVersion& AVersion, int32_t ANbNumeros, uint32_t AOptions,
                                            TypeProduitVexorSystemes AProduit, TypeGenreApplicationVexor AGenre) = 0;
  virtual uint32_t AnneeVersionDuProduit(TypeProduitVexorSystemes AProduit, uint32_t ANumero, int32_t AAjout) = 0;
  virtual uint32_t AnneeVersion(uint32_t ANumero) = 0;
  virtual std::string AnneeVersionTexte(uint32_t ANumero) = 0;
  virtual bool EnvironnementGere() = 0;
};

}  // namespace qv
