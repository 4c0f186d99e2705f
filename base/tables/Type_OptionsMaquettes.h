// The display options of the report-card and transcript templates: one enumeration and one
// set per group of options, the defaults and validity tests the services and the checker
// share, and each set as the integer the SQL export writes (bit n for member n).
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/base/Ensemble.h"
#include "core/base/Enumeration.h"

namespace qv {

QV_ENUMERATION(TypeOptionEnteteEtablissementPourReleveEtBulletin, TOEERB_EnteteDefiniDansParametre, TOEERB_EnteteSaisi)

QV_ENUMERATION(TypeOptionsAffichageElevePourReleveEtBulletin, TOAERB_AfficherDateNaissance,
               TOAERB_AfficherModaliteAdmission, TOAERB_AfficherPhoto, TOAERB_AfficherNumeroNational,
               TOAERB_AfficherRedoublement, TOAERB_AfficherFormationAnterieure, TOAERB_AfficherEffectifClasse,
               TOAERB_AfficherCoordinateurPedagogique, TOAERB_AfficherInfoCompl, TOAERB_AfficherLibelleClasse,
               TOAERB_AfficherLibelleLongClasse, TOAERB_AfficherFamille, TOAERB_AfficherRubriqueSansFamille)
using TypeEnsembleOptionAffichageElevePourReleveEtBulletin =
    TEnsemble<TypeOptionsAffichageElevePourReleveEtBulletin, TOAERB_AfficherRubriqueSansFamille>;

QV_ENUMERATION(TypeOptionsAffichageDestinatairePourReleveEtBulletin, TOADRB_AfficherNom, TOADRB_PlacerNomAvantPrenom,
               TOADRB_AfficherAdresse, TOADRB_AfficherAuFormatEnveloppe, TOADRB_EncadrerAdresse)
using TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin =
    TEnsemble<TypeOptionsAffichageDestinatairePourReleveEtBulletin, TOADRB_EncadrerAdresse>;

QV_ENUMERATION(TypeOptionsMentionParticulirePourReleveEtBulletin, TOMPRB_AfficherDate, TOMPRB_AfficherMention,
               TOMPRB_AfficherNumeroPage)
using TypeEnsembleOptionMentionParticulirePourReleveEtBulletin =
    TEnsemble<TypeOptionsMentionParticulirePourReleveEtBulletin, TOMPRB_AfficherNumeroPage>;

QV_ENUMERATION(TypeOptionAffichageEnseignant, OAE_Civilite, OAE_Code, OAE_Nom, OAE_EnMajuscule, OAE_Prenom,
               OAE_InitialeDuPrenom)
using TypeEnsembleOptionsAffichageEnseignant = TEnsemble<TypeOptionAffichageEnseignant, OAE_InitialeDuPrenom>;

QV_ENUMERATION(TypeOptionsAffichageMatierePourReleveEtBulletin, TOAM_UniquementLibelleLongMatiere,
               TOAM_UniquementCodeMatiere, TOAM_UniquementLibelleMatiere, TOAM_UniquementLibelleInternationalMatiere,
               TOAM_AfficherLibelleInternationalEnPlus)
using TypeEnsembleOptionsAffichageMatierePourReleveEtBulletin =
    TEnsemble<TypeOptionsAffichageMatierePourReleveEtBulletin, TOAM_AfficherLibelleInternationalEnPlus>;

QV_ENUMERATION(TypeOptionsServiceEtMoyennePourBulletin, TOSMB_AfficherECTS, TOSMB_AfficherCoefficientsModules,
               TOSMB_AfficherNombreNotes, TOSMB_AfficherMoyenneEleve, TOSMB_GriserColonneMoyenneEleve,
               TOSMB_MettreEnGrasColonneMoyenneEleve, TOSMB_AfficherMoyenneClasse, TOSMB_AfficherMoyennesInfEtSup,
               TOSMB_AfficherMoyennesPeriodesPrecedentes, TOSMB_AfficherMoyenneAnnuelle, TOSMB_AfficherRangEleve,
               TOSMB_AfficherAppreciations, TOSMB_AfficherAbsences, TOSMB_AfficherAbsencesEnCoursManques,
               TOSMB_AfficherAbsencesJustifiees, TOSMB_AfficherAbsencesInjustifiees,
               TOSMB_AfficherAbsencesCoursObligatoires, TOSMB_AfficherCoefficientsServices,
               TOSMB_AfficherCoefficientsSousServices, TOSMB_AutoriserCorrection, TOSMB_AfficherMoyennesParGenre,
               TOSMB_AfficherEvolutionEleve, TOSMB_AfficherSeparementBonusMalus,
               TOSMB_AfficherRattrapageServiceAvecInitial, TOSMB_AfficherNiveau, TOSMB_AfficherNiveauSeul,
               TOSMB_AfficherMoyenneGeneraleEleve, TOSMB_AfficherMoyenneGeneraleClasse,
               TOSMB_AfficherMoyenneGeneralePrecedente, TOSMB_AfficherMoyenneGeneraleAnnuelle,
               TOSMB_AfficherMoyenneGeneraleRang, TOSMB_AfficherECTSGeneral, TOSMB_AfficherNiveauGeneral,
               TOSMB_AfficherMoyenneGeneraleParGenre, TOSMB_AutoriserCorrectionMoyenneAnnuelleGenerale)
using TypeEnsembleOptionServiceEtMoyennePourBulletin =
    TEnsemble<TypeOptionsServiceEtMoyennePourBulletin, TOSMB_AutoriserCorrectionMoyenneAnnuelleGenerale>;

QV_ENUMERATION(TypeOptionsQuelsServicesPourReleveEtBulletin, TOQSRB_SansNoteCauseAbsence, TOQSRB_SansNoteCauseNonNote,
               TOQSRB_SansNoteCauseDispense, TOQSRB_SansNoteCauseInapte, TOQSRB_SansNoteCauseNonRendu, TOQSRB_Tous,
               TOQSRB_AuMoinsUneNote, TOQSRB_DeCoefficientNul)
using TypeEnsembleOptionQuelsServicesPourReleveEtBulletin =
    TEnsemble<TypeOptionsQuelsServicesPourReleveEtBulletin, TOQSRB_DeCoefficientNul>;

QV_ENUMERATION(TypeOptionsDodOdezuzidPourReleveEtBulletin, TOVSRB_AfficherAbsences, TOVSRB_AfficherAbsencesInjustifiees,
               TOVSRB_AfficherHeuresCoursObligatoireManques, TOVSRB_AfficherCoursManques, TOVSRB_AfficherRetards,
               TOVSRB_AfficherRetardsInjustifies, TOVSRB_AfficherRetardsCoursObligatoireManques,
               TOVSRB_AfficherAbsencesEntreprise)
using TypeEnsembleOptionDodOdezuzidPourReleveEtBulletin =
    TEnsemble<TypeOptionsDodOdezuzidPourReleveEtBulletin, TOVSRB_AfficherAbsencesEntreprise>;

QV_ENUMERATION(TypeOptionsAppreciationPourBulletin, TOAB_AfficherObservationGenerale, TOAB_AfficherDecision,
               TOAB_AfficherNiveauECTS)
using TypeEnsembleOptionAppreciationPourBulletin = TEnsemble<TypeOptionsAppreciationPourBulletin, TOAB_AfficherNiveauECTS>;

QV_ENUMERATION(TypeOptionsLegendePourReleveEtBulletin, TOLRB_AfficherLegendeECTS)
using TypeEnsembleOptionLegendePourReleveEtBulletin =
    TEnsemble<TypeOptionsLegendePourReleveEtBulletin, TOLRB_AfficherLegendeECTS>;

QV_ENUMERATION(TypeOptionsInfosComplementairesPourBulletinMA, TOICMA_AfficherTexteLibre, TOICMA_AfficherRepartitionAvis,
               TOICMA_AfficherSignatureEtudiant)
using TypeEnsembleOptionInfosComplementairesPourBulletinMA =
    TEnsemble<TypeOptionsInfosComplementairesPourBulletinMA, TOICMA_AfficherSignatureEtudiant>;

QV_ENUMERATION(TypeOptionMiseEnPageBulletinMultiAnnee, TOMPBMA_UnTableauParPeriode, TOMPBMA_UnTableauParAnnee,
               TOMPBMA_UnTableauGeneral)

QV_ENUMERATION(TypeOptionsDetailsParBlocsBulletinMultiAnnee, TODBBMA_AfficherMoyenneEleveModuleOuServiceParPeriode,
               TODBBMA_AfficherMoyenneEleveGeneraleParPeriode, TODBBMA_AfficherMoyenneEleveModuleOuServiceAnnuelle,
               TODBBMA_AfficherMoyenneEleveGeneraleAnnuelle, TODBBMA_AfficherNoteFinaleEleveMA,
               TODBBMA_AfficherMoyennePromoModuleOuServiceParPeriode, TODBBMA_AfficherMoyennePromoGeneraleParPeriode,
               TODBBMA_AfficherMoyennePromoModuleOuServiceAnnuelle, TODBBMA_AfficherMoyennePromoGeneraleAnnuelle,
               TODBBMA_AfficherECTSModuleOuServiceParPeriode, TODBBMA_AfficherECTSGeneraleParPeriode,
               TODBBMA_AfficherECTSModuleOuServiceAnnuelle, TODBBMA_AfficherECTSGeneraleAnnuelle,
               TODBBMA_AfficherAppreciationModuleAnnuelle, TODBBMA_AfficherAvisFinalMA,
               TODBBMA_AfficherAbsencesParPeriode, TODBBMA_AfficherAbsencesAnnuelle,
               TODBBMA_AfficherValidationModuleOuServiceParPeriode)
using TypeEnsembleOptionDetailsParBlocsBulletinMultiAnnee =
    TEnsemble<TypeOptionsDetailsParBlocsBulletinMultiAnnee, TODBBMA_AfficherValidationModuleOuServiceParPeriode>;

QV_ENUMERATION(TypeOptionsCalculNoteFinaleBulletinMultiAnnee, TOCNFMA_NoteFinaleEstMoyenneDesMoyennesGeneralesAnnuelles,
               TOCNFMA_NoteFinaleEstMoyenneDesMoyennesAnnuellesDesModules, TOCNFMA_NoteFinaleAvecBonus,
               TOCNFMA_NiveauDeNotationALaPlaceDesNotes, TOCNFMA_NiveauDeNotationEnPlusDesNotes)
using TypeEnsembleOptionCalculNoteFinaleBulletinMultiAnnee =
    TEnsemble<TypeOptionsCalculNoteFinaleBulletinMultiAnnee, TOCNFMA_NiveauDeNotationEnPlusDesNotes>;

QV_ENUMERATION(TypeOptionsDevoirsPourReleve, TODR_AfficherMoyenneDevoirEleve, TODR_AfficherMoyennesInfEtSup,
               TODR_AfficherMoyenneClasse, TODR_AfficherCommentaireDevoir, TODR_AfficherCoefficientDevoir,
               TODR_AfficherDateDevoir, TODR_AfficherMoyennesParGenre, TODR_AfficherDevoirDeRattrapage,
               TODR_AfficherNiveau, TODR_AfficherNiveauSeul, TODR_AfficherECTS, TODR_AutoriserCorrection,
               TODR_AfficherSeparementBonusMalus, TODR_AfficherRattrapageServiceAvecInitial,
               TODR_AfficherMoyenneGeneraleDevoirEleve, TODR_AfficherMoyenneGeneraleClasse, TODR_AfficherECTSGeneral,
               TODR_AfficherAbsences, TODR_AfficherAbsencesEnCoursManques, TODR_AfficherAbsencesJustifiees,
               TODR_AfficherAbsencesInjustifiees, TODR_AfficherAbsencesCoursObligatoires,
               TODR_AfficherMoyennesGeneraleParGenre, TODR_AutoriserCorrectionMoyenneAnnuelleGenerale)
using TypeEnsembleOptionDevoirsPourReleve =
    TEnsemble<TypeOptionsDevoirsPourReleve, TODR_AutoriserCorrectionMoyenneAnnuelleGenerale>;

QV_ENUMERATION(TypeOptionEvaluationCompetences, TOEC_EvaluationProfs_Global, TOEC_EvaluationProfs_Detail,
               TOEC_EvaluationEntreprise, TOEC_AutoEvaluation, TOEC_AppreciationParBloc, TOEC_Decision)
using TypeEnsembleOptionsEvaluationCompetences = TEnsemble<TypeOptionEvaluationCompetences, TOEC_Decision>;

QV_ENUMERATION(TypeOptionsEvaluationCompetencesAnnuelle, TOECA_MeilleurePeriode, TOECA_DernierePeriode,
               TOECA_MoyennePeriodes)

QV_ENUMERATION(TypeOptionAppreciationCompetences, TOAC_AppreciationGeneraleEnseignement,
               TOAC_AppreciationGeneraleEntreprise)
using TypeEnsembleOptionsAppreciationCompetences =
    TEnsemble<TypeOptionAppreciationCompetences, TOAC_AppreciationGeneraleEntreprise>;

QV_ENUMERATION(TypeOptionLegendeCompetences, TOLC_AfficherNiveauEvaluation)
using TypeEnsembleOptionsLegendeCompetences = TEnsemble<TypeOptionLegendeCompetences, TOLC_AfficherNiveauEvaluation>;

TypeEnsembleOptionsAffichageMatierePourReleveEtBulletin OptionsAffichageMatiereParDefaut();
TypeEnsembleOptionCalculNoteFinaleBulletinMultiAnnee OptionsCalculNoteFinaleParDefaut();
TypeEnsembleOptionDetailsParBlocsBulletinMultiAnnee OptionsDetailsParBlocsParDefaut();
TypeEnsembleOptionsEvaluationCompetences OptionsEvaluationCompetencesParDefaut();

// Exactly one of the four ways of naming the subject, with or without the international
// label in addition.
bool OptionsAffichageMatiereValides(const TypeEnsembleOptionsAffichageMatierePourReleveEtBulletin& AOptions);
// Exactly one way of computing the final mark, and the marking level at most one way.
bool OptionsCalculNoteFinaleValides(const TypeEnsembleOptionCalculNoteFinaleBulletinMultiAnnee& AOptions);

// The set as an unsigned integer, bit n for member n: sets of up to 32 members in 32 bits,
// the 35 members of the service-and-average options in 64 bits. Bits past the last member
// are zero whatever the storage holds.
template <class E, E Dernier>
auto EnsembleOptionsMaquetteEnEntier(const TEnsemble<E, Dernier>& AOptions) {
  using TEnsembleOptions = TEnsemble<E, Dernier>;
  using TEntier = std::conditional_t<(TEnsembleOptions::NbValeurs <= 32), uint32_t, uint64_t>;
  TEntier LResultat = 0;
  for (size_t I = 0; I < TEnsembleOptions::NbValeurs; ++I)
    if (AOptions.Contient(static_cast<E>(I))) LResultat |= TEntier{1} << I;
  return LResultat;
}

}  // namespace qv
