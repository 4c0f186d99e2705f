#include "base/stored/ZudTableQV_RelationReferentielCompetencesRessource.h"

#include "model/basefiles/ZurUriz.h"

namespace qv {

TZudXi* TInstanciateurRelationReferentielCompetencesRessourceAvant2023_0_0::Instancier(TZurUriz& AZurUriz,
                                                                                      int32_t ATailleMoyenne,
                                                                                      bool ACacheServeurOptimise) {
  if (AZurUriz.VersionBase() >= TypeVersion::Create({2023, 0, 0, 0})) return nullptr;
  return AZurUriz.EnregistrerTable(ClasseZudXi<TZudRelationReferentielCompetencesRessourceAvant2023_0_0>(), nullptr,
                                   "RELATIONREFERENTIELCOMPETENCESRESSOURCE", {2022, 0, 0, 0}, ATailleMoyenne,
                                   ACacheServeurOptimise, false);
}

}  // namespace qv
