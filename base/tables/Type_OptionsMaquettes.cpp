#include "base/tables/Type_OptionsMaquettes.h"

namespace qv {

TypeEnsembleOptionsAffichageMatierePourReleveEtBulletin OptionsAffichageMatiereParDefaut() {
  return {TOAM_UniquementLibelleMatiere};
}

TypeEnsembleOptionCalculNoteFinaleBulletinMultiAnnee OptionsCalculNoteFinaleParDefaut() {
  return {TOCNFMA_NoteFinaleEstMoyenneDesMoyennesGeneralesAnnuelles};
}

TypeEnsembleOptionDetailsParBlocsBulletinMultiAnnee OptionsDetailsParBlocsParDefaut() {
  return {TODBBMA_AfficherMoyenneEleveModuleOuServiceParPeriode, TODBBMA_AfficherMoyenneEleveModuleOuServiceAnnuelle,
          TODBBMA_AfficherNoteFinaleEleveMA, TODBBMA_AfficherECTSModuleOuServiceParPeriode,
          TODBBMA_AfficherECTSModuleOuServiceAnnuelle, TODBBMA_AfficherECTSGeneraleAnnuelle,
          TODBBMA_AfficherAvisFinalMA, TODBBMA_AfficherValidationModuleOuServiceParPeriode};
}

TypeEnsembleOptionsEvaluationCompetences OptionsEvaluationCompetencesParDefaut() {
  return {TOEC_EvaluationProfs_Global, TOEC_EvaluationEntreprise, TOEC_AutoEvaluation};
}

bool OptionsAffichageMatiereValides(const TypeEnsembleOptionsAffichageMatierePourReleveEtBulletin& AOptions) {
  int LChoix = 0;
  for (auto O : {TOAM_UniquementLibelleLongMatiere, TOAM_UniquementCodeMatiere, TOAM_UniquementLibelleMatiere,
                 TOAM_UniquementLibelleInternationalMatiere})
    LChoix += AOptions.Contient(O);
  return LChoix == 1;
}

bool OptionsCalculNoteFinaleValides(const TypeEnsembleOptionCalculNoteFinaleBulletinMultiAnnee& AOptions) {
  if (AOptions.Contient(TOCNFMA_NiveauDeNotationALaPlaceDesNotes) &&
      AOptions.Contient(TOCNFMA_NiveauDeNotationEnPlusDesNotes))
    return false;
  return AOptions.Contient(TOCNFMA_NoteFinaleEstMoyenneDesMoyennesGeneralesAnnuelles) !=
         AOptions.Contient(TOCNFMA_NoteFinaleEstMoyenneDesMoyennesAnnuellesDesModules);
}

}  // namespace qv
