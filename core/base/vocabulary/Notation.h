// How averages are computed, how make-up marks count, report-card templates and marking
// calendars, ECTS credits, competences and their frameworks, teaching services, curricula
// contributions, overtime and workload counting, attached documents, homework and programmes.
#pragma once

#include <string>
#include <vector>

#include "core/base/vocabulary/RegleVocabulaire.h"

namespace qv {

// Averages and marks.
QV_ENUMERATION(TypeMethodeCalculMoyenneGenerale, MCMG_MoyenneDesModules, MCMG_MoyenneDesServices)
QV_ENUMERATION(TypeMethodeCalculMoyenneAnnuelle, MCMA_CommeMoyenneGenerale, MCMA_MoyenneDesPeriodes)
QV_ENUMERATION(TypeMethodeCalculMoyenneFinale, MCMF_MoyennesGeneralesAnnuelles, MCMF_MoyennesAnnuellesDesModules)
QV_ENUMERATION(TypeOptionCalculMoyenne, TOCM_MoyennesToutesPeriodes, TOCM_MoyennesCalendrier, TOCM_MoyennesPartielles,
               TOCM_VerifierPublication, TOCM_AvecCorrection, TOCM_SansRattrapage, TOCM_AvecCorrectionAnnuelle,
               TOCM_AvecBonusFinal)
using TypeOptionsCalculMoyenne = TEnsembleDe<TypeOptionCalculMoyenne>;
QV_ENUMERATION(TypeGenreRattrapage, GR_Devoir_Meilleure, GR_Devoir_Rattrapage, GR_Devoir_Moyenne, GR_Service_Rattrapage)
QV_ENUMERATION(TypeGenreMaquette, GM_Bulletin, GM_RecapECTS, GM_ReleveDeNotes, GM_BulletinMultiAnnee, GM_ReleveDeCompetences)
QV_ENUMERATION(TypeGenreMaquetteReleveDeCompetences, GMRC_RelevePeriodique, GMRC_RecapitulatifAnnuel)
QV_ENUMERATION(TypeGenreCalendrierNotation, GC_CalendrierAnnuel, GC_CalendrierMultiAnnee, GC_CalendrierImporte)
QV_ENUMERATION(TypePublicationMultiAnnee, PMA_NePasPublier, PMA_PublierALaDate, PMA_PublierALaFinPeriode)
QV_ENUMERATION(TypeObtentionECTS, TOECTS_SelonMoyenne, TOECTS_EnAttente, TOECTS_Obtenus, TOECTS_Refuses)
QV_ENUMERATION(TypeOrigineCreationValidationECTS, OCVE_ValideParDefaut, OCVE_NonValideParDefaut, OCVE_ArticleSupplementaire)

// Competences.
QV_ENUMERATION(TypeGenreCompetence, GC_Bloc, GC_Competence, GC_Item)
QV_ENUMERATION(TypeGenreEvaluationCompetences, GEC_Enseignement, GEC_Entreprise, GEC_AutoEvaluation)
using TypeGenresEvaluationCompetences = TEnsembleDe<TypeGenreEvaluationCompetences>;
QV_ENUMERATION(TypeEnseignantEvaluateurCompetences, EEC_Matieres, EEC_CoordinateurPedgogique, EEC_TuteurResponsable)
using TypeEnseignantsEvaluateursCompetences = TEnsembleDe<TypeEnseignantEvaluateurCompetences>;
QV_ENUMERATION(TypePeriodiciteEvaluationCompetence, PEV_Annuelle, PEV_PeriodeNotation)
QV_ENUMERATION(TypeSymboleNiveauEvalCompetences, SN_PastillesCouleur, SN_Codes)
QV_ENUMERATION(TypeOrigineCreationDecisionCompetence, OCDC_ValideParDefaut, OCDC_NonValideParDefaut,
               OCDC_ArticleSupplementaire)
QV_ENUMERATION(TypeCategorieReferentielCompetences, CR_RNCP, CR_RS, CR_Autre)
QV_ENUMERATION(TypeCategorieReferentielCompetencesAvant2023_0_0, CRC_Stage, CRC_Alternance)
using TypeCategoriesReferentielCompetencesAvant2023_0_0 = TEnsembleDe<TypeCategorieReferentielCompetencesAvant2023_0_0>;

// Teaching services, curricula and workloads.
struct TypeOptionsAffichageService {
  bool AfficherSousServices = false, PublierNotes = false, AfficherMoyennesSousServices = false,
       AfficherMoyenneMatiere = false, AppreciationParSousService = false, AfficherProfService = false,
       AfficherProfsSousServices = false, AfficherMatieresSousServices = false;
  static TypeOptionsAffichageService Create(bool AValue) {
    return {AValue, AValue, AValue, AValue, AValue, AValue, AValue, AValue};
  }
};
QV_ENUMERATION(TypeOptionServiceEnseignement, TOSE_PeuImporteEnseignant)
using TypeOptionsServiceEnseignement = TEnsembleDe<TypeOptionServiceEnseignement>;
QV_ENUMERATION(TypeDefinitionService, TDS_MemeMatiereMemesPublicsMemesProfs, TDS_MemeMatiereMemesPublicsPeuImporteProf)
QV_ENUMERATION(TypeNatureRelationServiceEnseignementRessource, NRSER_Obligatoire, NRSER_Occasionnel)
QV_ENUMERATION(TypeGenreApport, ApportCursus, ApportModule)
QV_ENUMERATION(TypeNatureApport, NA_Obligatoire, NA_AuChoix)
QV_ENUMERATION(TypeModeCalculHS, AvecT3Min, CalculReel)
QV_ENUMERATION(TypeModeDecompteDecharge, MDD_Annuel, MDD_Hebdomadaire)

// Documents, homework and programmes.
QV_ENUMERATION(TypeGenreDocJoint, DocJointRessource, DocJointMatiere, DocJointAbsence, DocJointSuiviEtudiant,
               DocJointRetard, DocJointDispense, DocJointDevoir, DocJointMemoCours, DocJointFicheProf,
               DocJointProgramme, DocJointDevoirSujet, DocJointRenduTAFEleve, DocJointISContenuInformation,
               DocJointISContenuSondage, DocJointSuiviDeStage, DocJointEntreprise, DocJointPedagogique)
QV_ENUMERATION(TypeGenreDocumentPedagogique, DocPeda_DJ, DocPeda_URL)
QV_ENUMERATION(TypeOptionCreationProgramme, TOCP_AvecContenus, TOCP_MatieresVidesAutorisees)
using TypeEnsembleOptionCreationProgramme = TEnsembleDe<TypeOptionCreationProgramme>;
QV_ENUMERATION(TypeGenreProgrTAF, GP_TAF, GP_QCM)
QV_ENUMERATION(TypeGenreRenduTAF, GRTAF_AucunRendu, GRTAF_RenduPapier, GRTAF_RenduQVZud, GRTAF_RenduQCM)
QV_ENUMERATION(TypeGenreContexteVisio, GCV_ProgrammeContenu, GCV_Programme)
QV_ENUMERATION(TypeCaracteristiqueContexteVisio, CCV_FournisseurParticipant, CCV_FournisseurDocument)
using TypeCaracteristiquesContexteVisio = TEnsembleDe<TypeCaracteristiqueContexteVisio>;
struct TypeCreationContexteVisio {
  TypeGenreContexteVisio GenreContexte = GCV_ProgrammeContenu;
  uint32_t NumeroContexte = 0;
  TypeCaracteristiquesContexteVisio Caracteristiques;
  static TypeCreationContexteVisio Create(TypeGenreContexteVisio AGenreContexte, uint32_t ANumeroContexte,
                                          const TypeCaracteristiquesContexteVisio& ACaracteristiques) {
    return {AGenreContexte, ANumeroContexte, ACaracteristiques};
  }
};
using TypeTableauCreationContexteVisio = std::vector<TypeCreationContexteVisio>;

std::string MethodeCalculMoyenneGeneraleEnChaine(TypeMethodeCalculMoyenneGenerale AValeur);
std::string MethodeCalculMoyenneAnnuelleEnChaine(TypeMethodeCalculMoyenneAnnuelle AValeur);
std::string GenreRattrapageEnChaine(TypeGenreRattrapage AValeur);
std::string GenreMaquetteEnChaine(TypeGenreMaquette AValeur);
std::string OrigineCreationDecisionCompetenceEnChaine(TypeOrigineCreationDecisionCompetence AValeur);
std::string CategorieReferentielCompetencesEnChaine(TypeCategorieReferentielCompetences AValeur);
std::string OptionsServiceEnseignementEnChaine(const TypeOptionsServiceEnseignement& AValeur);
std::string NatureRelationServiceEnseignementRessourceEnChaine(TypeNatureRelationServiceEnseignementRessource AValeur);
std::string GenreApportEnChaine(TypeGenreApport AValeur);
std::string NatureApportEnChaine(TypeNatureApport AValeur);
std::string ModeCalculHSEnChaine(TypeModeCalculHS AValeur);
std::string ModeDecompteDechargeEnChaine(TypeModeDecompteDecharge AValeur);
std::string GenreDocJointEnChaine(TypeGenreDocJoint AValeur);
std::string GenreProgrTAFEnChaine(TypeGenreProgrTAF AValeur);

}  // namespace qv
