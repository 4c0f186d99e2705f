#include "placement/constraints/CatalogueContraintes.h"

#include <algorithm>

#include "placement/constraints/SupDefContrainteIndispo_.h"
#include "placement/constraints/SupDefContrainteJourFerie_.h"
#include "placement/constraints/SupDefContraintePicOccupation_.h"
#include "placement/constraints/SupDefContrainteSuperposition_.h"

namespace qv {

const std::array<TypeEntreeCatalogue, KNbGenresContraintes>& CatalogueContraintes() {
  static const std::array<TypeEntreeCatalogue, KNbGenresContraintes> LCatalogue = {{
      {"TMetaContrainteSuperposition", MetaContrainte<TMetaContrainteSuperposition>()},
      {"TMetaContraintePicOccupation", MetaContrainte<TMetaContraintePicOccupation>()},
      {"TMetaContrainteIndispo", MetaContrainte<TMetaContrainteIndispo>()},
      {"TMetaContrainteJourFerie", MetaContrainte<TMetaContrainteJourFerie>()},
      {"TMetaContrainteDemiPension", nullptr},
      {"TMetaContrainteMaxHoraireSemaineMatiere", nullptr},
      {"TMetaContrainteMaxHoraireJourMatiere", nullptr},
      {"TMetaContrainteIncompatibiliteMatiere", nullptr},
      {"TMetaContrainteMaxHoraireSemaineRessource", nullptr},
      {"TMetaContrainteMaxHoraireJourRessource", nullptr},
      {"TMetaContrainteSiteTrajet", nullptr},
      {"TMetaContrainteSiteTrajetLong", nullptr},
      {"TMetaContrainteSitePauses", nullptr},
      {"TMetaContrainteSiteNbChangements", nullptr},
      {"TMetaContrainteValeurPlace", nullptr},
      {"TMetaContrainteSuperposerTD", nullptr},
      {"TMetaContrainteMaxPresenceAnnuelle", nullptr},
      {"TMetaContrainteDJT", nullptr},
      {"TMetaContrainteEspacementCours", nullptr},
      {"TMetaContrainteRecreation", nullptr},
      {"TMetaContrainteSuccessionCours", nullptr},
  }};
  return LCatalogue;
}

std::vector<TMetaContrainteClass> MetaContraintesCompletes(const std::vector<TMetaContrainteClass>& AIgnorees) {
  std::vector<TMetaContrainteClass> R;
  for (const TypeEntreeCatalogue& E : CatalogueContraintes())
    if (E.Meta && std::find(AIgnorees.begin(), AIgnorees.end(), E.Meta) == AIgnorees.end()) R.push_back(E.Meta);
  return R;
}

std::vector<TMetaContrainteClass> MetaContraintesSuperposition() {
  return {MetaContrainte<TMetaContrainteSuperposition>(), MetaContrainte<TMetaContraintePicOccupation>()};
}

}  // namespace qv
