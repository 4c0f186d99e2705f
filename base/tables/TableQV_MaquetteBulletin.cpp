#include "base/tables/TableQV_MaquetteBulletin.h"

QV_MAQUETTE_UN_DEFAUT_INSTANCE(qv::TypeMaquetteBulletin)

namespace qv {

TypeEnsembleOptionServiceEtMoyennePourBulletin OptionsServiceEtMoyenneBulletinParDefaut() {
  return {TOSMB_AfficherMoyenneEleve,    TOSMB_MettreEnGrasColonneMoyenneEleve, TOSMB_AfficherMoyenneClasse,
          TOSMB_AfficherAppreciations,   TOSMB_AfficherNiveau,                  TOSMB_AfficherMoyenneGeneraleEleve,
          TOSMB_AfficherMoyenneGeneraleClasse};
}

void TXiMaquetteBulletin::InitialiserArticle(TypeMaquetteBulletin& ARecord) const {
  TXiMaquetteBulletin_Base::InitialiserArticle(ARecord);
  InitialiserCommun(ARecord, "Bulletin du <<Période>>");
  InitialiserMaquetteBulletin(ARecord);
  ARecord.LibelleAppreciation = "Appréciations";
  ARecord.OptionsAffichageEnseignant = {OAE_Code, OAE_Nom, OAE_Prenom};
  ARecord.OptionsAffichageServiceEtMoyenne = OptionsServiceEtMoyenneBulletinParDefaut();
}

bool TXiMaquetteBulletin::AvecCorrectionMoyenneGenerale(uint32_t ANumero) const {
  TypeMaquetteBulletin L;
  if (!LireArticle(ANumero, L)) return false;
  return L.OptionsAffichageServiceEtMoyenne.Contient(TOSMB_AutoriserCorrection) &&
         L.OptionsAffichageServiceEtMoyenne.Contient(TOSMB_AfficherMoyenneGeneraleEleve);
}

}  // namespace qv
