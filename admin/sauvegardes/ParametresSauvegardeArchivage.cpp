#include "admin/sauvegardes/ParametresSauvegardeArchivage.h"

#include <cmath>
#include <filesystem>

#include "base/parametres/ParametresDecritsImpl.h"
#include "model/domains/UtilitairesValeurs.h"

namespace qv {

template class TParametresDecrits<TypeValeursArchivage>;
template class TParametresDecrits<TypeValeursSauvegarde>;

std::string RepertoireParDefautSauvegardeArchivage(TParametresBase& AParametres, const std::string& ASousRepertoire) {
  IPersistanceParametresBase* LPersistance = AParametres.PersistanceParametres();
  const std::string LFichier = LPersistance ? LPersistance->NomFichierBase() : std::string();
  if (LFichier.empty()) return {};
  return (std::filesystem::path(LFichier).parent_path() / ASousRepertoire).string();
}

void TParametresArchivage::Reinitialiser(bool ADecalerSiPassee) {
  TypeValeursArchivage& V = FValeurs;
  V.ArchivageActif = true;
  V.OptionsArchivage = TypeOptionsArchivage{oaQuotidien};
  V.HeureArchivage = 1.0 / 3;
  V.NombreArchivesMax = 15;
  V.RepertoireArchivage = RepertoireParDefaut();
  const TDateTime LMaintenant = Maintenant();
  V.DateProchainArchivage = std::floor(LMaintenant) + V.HeureArchivage;
  if (ADecalerSiPassee && V.DateProchainArchivage < LMaintenant) V.DateProchainArchivage += 1;
  V.AvecPhoto = false;
  V.AvecDocJoint = false;
  V.AvecLettreEnvoyee = false;
}

void TParametresCPSauvegarde::Reinitialiser() {
  TypeValeursSauvegarde& V = FValeurs;
  V.SauvegardeActive = true;
  V.FrequenceSauvegarde = 24;
  V.RepertoireSauvegarde = RepertoireParDefaut();
  V.CompteurDerniereSauvegarde = 0;
  V.DateDerniereSauvegarde = 0;
}

}  // namespace qv
