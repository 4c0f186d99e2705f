#include "base/tables/TableQV_MaquetteBulletinMultiAnnee.h"

QV_MAQUETTE_UN_DEFAUT_INSTANCE(qv::TypeMaquetteBulletinMultiAnnee)

namespace qv {

void TXiMaquetteBulletinMultiAnnee::InitialiserArticle(TypeMaquetteBulletinMultiAnnee& ARecord) const {
  TXiMaquetteBulletinMultiAnnee_Base::InitialiserArticle(ARecord);
  InitialiserCommun(ARecord, "Bulletin multiannée");
  InitialiserMaquetteBulletin(ARecord);
  ARecord.OptionsDetailsParBlocs = OptionsDetailsParBlocsParDefaut();
  ARecord.OptionsCalculNoteFinale = OptionsCalculNoteFinaleParDefaut();
  ARecord.BaremeNoteFinale = ParametresNotation() ? ParametresNotation()->GetBaremeNotation() : 0;
  ARecord.OptionsAffichageInfosComplementaires = {TOICMA_AfficherSignatureEtudiant};
}

}  // namespace qv
