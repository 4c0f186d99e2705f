#include "base/tables/TableQV_MaquetteRecapECTS.h"

#include "base/tables/TableQV_MaquetteBulletin.h"

QV_MAQUETTE_UN_DEFAUT_INSTANCE(qv::TypeMaquetteRecapECTS)

namespace qv {

void TXiMaquetteRecapECTS::InitialiserArticle(TypeMaquetteRecapECTS& ARecord) const {
  TXiMaquetteRecapECTS_Base::InitialiserArticle(ARecord);
  InitialiserCommun(ARecord, "Récapitulatif du <<Période>>");
  InitialiserMaquetteBulletin(ARecord);
  ARecord.AvecValidationECTS = true;
  ARecord.OptionsAffichageServiceEtMoyenne =
      OptionsServiceEtMoyenneBulletinParDefaut() +
      TypeEnsembleOptionServiceEtMoyennePourBulletin{TOSMB_AfficherECTS, TOSMB_AfficherECTSGeneral,
                                                     TOSMB_AfficherNiveauGeneral};
}

}  // namespace qv
