#include "placement/constraints/CatalogueContraintes.h"

#include <algorithm>

#include "placement/constraints/SupDefContrainteDemiPension_.h"
#include "placement/constraints/SupDefContrainteIndispo_.h"
#include "placement/constraints/SupDefContrainteMatiere_.h"
#include "placement/constraints/SupDefContrainteMaxHoraireJourRessource_.h"
#include "placement/constraints/SupDefContrainteMaxHoraireSemaineRessource_.h"
#include "placement/constraints/SupDefContrainteMaxPresenceAnnuelle_.h"
#include "placement/constraints/SupDefContrainteJourFerie_.h"
#include "placement/constraints/SupDefContraintePicOccupation_.h"
#include "placement/constraints/SupDefContrainteSuperposerTD_.h"
#include "placement/constraints/SupDefContrainteSuperposition_.h"
#include "placement/constraints/SupDefContrainteValeurPlace_.h"

namespace qv {

const std::array<TypeEntreeCatalogue, KNbGenresContraintes>& CatalogueContraintes() {
  static const std::array<TypeEntreeCatalogue, KNbGenresContraintes> LCatalogue = {{
      {"TMetaContrainteSuperposition", MetaContrainte<TMetaContrainteSuperposition>()},
      {"TMetaContraintePicOccupation", MetaContrainte<TMetaContraintePicOccupation>()},
      {"TMetaContrainteIndispo", MetaContrainte<TMetaContrainteIndispo>()},
      {"TMetaContrainteJourFerie", MetaContrainte<TMetaContrainteJourFerie>()},
      {"TMetaContrainteDemiPension", MetaContrainte<TMetaContrainteDemiPension>()},
      {"TMetaContrainteMaxHoraireSemaineMatiere", MetaContrainte<TMetaContrainteMaxHoraireSemaineMatiere>()},
      {"TMetaContrainteMaxHoraireJourMatiere", MetaContrainte<TMetaContrainteMaxHoraireJourMatiere>()},
      {"TMetaContrainteIncompatibiliteMatiere", MetaContrainte<TMetaContrainteIncompatibiliteMatiere>()},
      {"TMetaContrainteMaxHoraireSemaineRessource", MetaContrainte<TMetaContrainteMaxHoraireSemaineRessource>()},
      {"TMetaContrainteMaxHoraireJourRessource", MetaContrainte<TMetaContrainteMaxHoraireJourRessource>()},
      {"TMetaContrainteSiteTrajet", nullptr},
      {"TMetaContrainteSiteTrajetLong", nullptr},
      {"TMetaContrainteSitePauses", nullptr},
      {"TMetaContrainteSiteNbChangements", nullptr},
      {"TMetaContrainteValeurPlace", MetaContrainte<TMetaContrainteValeurPlace>()},
      {"TMetaContrainteSuperposerTD", MetaContrainte<TMetaContrainteSuperposerTD>()},
      {"TMetaContrainteMaxPresenceAnnuelle", MetaContrainte<TMetaContrainteMaxPresenceAnnuelle>()},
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
