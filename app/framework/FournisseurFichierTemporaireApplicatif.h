// The application's temporary files: unique names in a folder of the running process (its
// decimal pid under "Temp_Travail" of the application's common data), a cache of files
// reused under a key until they expire, and the cleaning of the own folder at start and end,
// of the folders of processes that no longer run, and of expired entries by a main-loop
// service.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/DossierSpecial.h"
#include "core/base/FournisseurFichierTemporaire.h"
#include "core/base/ServicesApplication.h"

namespace qv {

struct TypeFichierEnCache {
  std::string Identifiant;
  std::string NomFichierCache;
  // The tick after which the entry is expired; INT64_MAX for never.
  int64_t TickcountMax;
};

// Options of Nettoyer, run in the order 4, 2, 1.
inline constexpr uint32_t KNettoyerCacheExpire = 1;
inline constexpr uint32_t KNettoyerProcessusDisparus = 2;
inline constexpr uint32_t KNettoyerDossierProcessus = 4;

class TFournisseurFichierTemporaireApplicatif
    : public TAvecInterfaces<TObjetInterfacable, IFournisseurFichierTemporaireApplicatif> {
public:
  using THorloge = std::function<int64_t()>;

  // AIntervalleNettoyage in seconds; ABouclePrincipale: the cleaning runs with the main-loop
  // services, else with the idle ones. AHorloge: the tick source (tests set their own).
  TFournisseurFichierTemporaireApplicatif(TRef<IDossierSpecial> ADossierSpecial, uint32_t AIntervalleNettoyage,
                                          bool ABouclePrincipale, const std::string& ASousDossier = {},
                                          THorloge AHorloge = {});
  ~TFournisseurFichierTemporaireApplicatif() override;

  std::string NomFichierTemporaire(const std::string& AExtension) override;
  std::string FichierEnCache(const std::string& AIdentifiant) override;
  std::string NouveauRepertoireTemporaire() override;
  void MettreEnCache(const std::string& AIdentifiant, const std::string& ANomFichier, int32_t ADureeSecondes) override;

  void Nettoyer(uint32_t AOptions);
  const std::string& DossierBase() const { return FDossierBase; }
  const std::string& DossierProcessus() const { return FDossierProcessus; }
  IServiceVexor* ServiceNettoyage() const { return FServiceNettoyage.Get(); }
  int64_t Maintenant() const { return FHorloge(); }

private:
  std::string FDossierBase;
  std::string FDossierProcessus;
  TRef<IDossierSpecial> FDossierSpecial;
  TRef<IServiceVexor> FServiceNettoyage;
  std::vector<TypeFichierEnCache> FCache;
  uint32_t FIdProcessus;
  THorloge FHorloge;
};

}  // namespace qv
