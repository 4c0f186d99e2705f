// Where every program keeps its files: TDossierSpecial builds the special folders of an
// application under the common data, documents or temporary root; the folder overrides an
// installation records in the machine settings; the internal folder of one installed
// program; and the folder of each kind of file associated with a base.
#pragma once

#include <map>
#include <string>

#include "core/base/DossierSpecial.h"
#include "core/base/InformationApplication.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

// The settings key of the overrides, in the machine settings; its values are named by the
// program's folder (without trailing "/"), "CSIDL_COMMON_APPDATA" or "CSIDL_MYDOCUMENTS".
inline constexpr const char* KCleSurchargesRepertoires = "SOFTWARE\\Vexor Systemes\\SurchargeRepertoiresWindows";

class TSurchargeRepertoireWindows : public TAvecInterfaces<TObjetInterfacable, ISurchargeRepertoiresWindows> {
public:
  TSurchargeRepertoireWindows() : TAvecInterfaces(true) {}
  bool Ajouter(const std::string& AName, const std::string& AFolder) override {
    return FDossiers.emplace(AName, AFolder).second;
  }
  std::vector<std::string> Noms() override;
  std::string Valeur(const std::string& AName) override;
  bool Lu() const { return FLu; }

private:
  std::map<std::string, std::string> FDossiers;
  bool FLu = false;
};

// AFichierReglages: the settings file holding the overrides (empty: the machine settings).
// Reading fails silently and leaves the outputs as they are; so does writing.
void LireSurchargesRepertoires(std::string& ADonneesCommunes, std::string& ADocuments,
                               const std::string& AFichierReglages = {});
void EnregistrerSurchargesRepertoires(ISurchargeRepertoiresWindows& ASurcharges, const std::string& AFichierReglages = {});

// The common data root without override: $STATE_DIRECTORY under systemd, else $XDG_DATA_HOME
// (~/.local/share); the documents root: $XDG_DOCUMENTS_DIR (~/Documents).
std::string DossierDonneesCommunesSysteme();
std::string DossierDocumentsSysteme();

// <common data>/VexorSystemes/_Interne/Applications/<program path without extension, "/"
// turned into "#">/. AModule empty: the running program.
std::string RepertoireInterneApplication(const std::string& AModule, const std::string& AFichierReglages = {});

// The folder of a kind of file associated with a base; raises "Pas de correspondance trouvée
// pour ce type de fichier : %d" for a code without one.
std::string NomRepertoireGenreFichierAssocie(int32_t AGenre);

class TDossierSpecial : public TAvecInterfaces<TObjetInterfacable, IDossierSpecial> {
public:
  // Overrides given are written to the settings first, then the overrides are read back.
  TDossierSpecial(TRef<IInformationApplication> AInformation, IContexteExecution* AContexte = nullptr,
                  ISurchargeRepertoiresWindows* ASurcharges = nullptr, const std::string& AFichierReglages = {});

  std::string Dossier(TypeRacineDossierSpecial ARacine, TypeNiveauDossierSpecial ANiveau, int32_t AOptions,
                      const std::string& AFichier) override;
  std::string DossierPourApplication(const std::string& ANomApplication, TypeRacineDossierSpecial ARacine,
                                     TypeNiveauDossierSpecial ANiveau, int32_t AOptions, const std::string& AFichier) override;
  std::string DossierContexte(IContexteExecution* AContexte) override;
  std::string DossierDonnees() override;
  void SetDossierDonnees(const std::string& ADossier) override;

  const std::string& DonneesCommunes() const { return FDonneesCommunes; }
  const std::string& Documents() const { return FDocuments; }

private:
  std::string DossierVersion();

  TRef<IInformationApplication> FInformation;
  std::string FDossierDonnees;
  std::string FDonneesCommunes;
  std::string FDocuments;
};

}  // namespace qv
