// The links between competence frameworks and resources that bases from 2022.0.0.0 to below
// 2023.0.0.0 hold: no table in memory, read and never written. Until the competence
// frameworks are converted, the rows read are passed over.
#pragma once

#include <cstdint>

#include "base/stored/ZudXiQV.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {

struct TypeZudRelationReferentielCompetencesRessourceAvant2023_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentReferentielCompetences = 0;
  uint32_t IdentRessource = 0;
};
QV_ENREGISTREMENT(TypeZudRelationReferentielCompetencesRessourceAvant2023_0_0, Ident, IdentReferentielCompetences,
                  IdentRessource)

class TZudRelationReferentielCompetencesRessourceAvant2023_0_0
    : public TZudXiQVTypeAncien<TypeZudRelationReferentielCompetencesRessourceAvant2023_0_0,
                                TypeZudRelationReferentielCompetencesRessourceAvant2023_0_0> {
  QV_CLASSE(TZudRelationReferentielCompetencesRessourceAvant2023_0_0, TZudXiTrans)
  using TZudXiQVTypeAncien::TZudXiQVTypeAncien;
  void StockeVersArticle(TRef<IResultat>&, const TypeZudRelationReferentielCompetencesRessourceAvant2023_0_0&,
                         TypeZudRelationReferentielCompetencesRessourceAvant2023_0_0&, uint8_t) override {}
};

class TInstanciateurRelationReferentielCompetencesRessourceAvant2023_0_0 {
public:
  // Nil from 2023.0.0.0 on.
  static TZudXi* Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne, bool ACacheServeurOptimise);
};

}  // namespace qv
