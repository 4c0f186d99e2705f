// Kinds of quiz questions, how a quiz is shared, run, corrected and parameterised, the state
// of a respondent's run, and the kinds, options and publication periods of surveys and
// information messages.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/base/vocabulary/RegleVocabulaire.h"

namespace qv {

QV_ENUMERATION(TypeGenreExerciceDeQuestionnaire, GEQ_Inconnu, GEQ_SingleChoice, GEQ_MultiChoice, GEQ_TrueFalse,
               GEQ_NumericalAnswer, GEQ_ShortAnswer, GEQ_SpellAnswer, GEQ_Matching, GEQ_ClozeField, GEQ_ClozeFixed,
               GEQ_ClozeVariable, GEQ_Essay)
using TypeGenreExerciceDeQuestionnaireArr = std::array<int32_t, NbValeurs<TypeGenreExerciceDeQuestionnaire>()>;
QV_ENUMERATION(TypeQualifChoixQCM, QC_Bonne, QC_Incomplete, QC_Fausse)
QV_ENUMERATION(TypeDiffusionQCM, DQCM_Prive, DQCM_Etablissement, DQCM_Collaboratif)
QV_ENUMERATION(TypeModeCorrectionQCM, FBQ_CorrigeSans, FBQ_CorrigeApresQuestion, FBQ_CorrigeALaFin, FBQ_CorrigeALaDate)
QV_ENUMERATION(TypeParametreQCM, PQCM_AutoriserLaNavigation, PQCM_MelangerLesQuestions, PQCM_MelangerLesChoix,
               PQCM_RessentiRepondant, PQCM_AccepterLesReponsesIncompletes, PQCM_TolererDesReponsesFausses,
               PQCM_AppliquerCoefSurChoix, PQCM_MemeNbQuestionParNiveau, PQCM_MelangerLesQuestionsParNiveau,
               PQCM_JeuQuestionFixe)
using TypeParametresQCM = TEnsembleDe<TypeParametreQCM>;
using TMethodesEnsembleParametresQCM = TMethodesEnsemble<TypeParametresQCM>;
QV_ENUMERATION(TypeParametreQCMAvant2022TVL2023QV, PQCM_AutoriserLaNavigation_old, PQCM_MelangerLesQuestions_old,
               PQCM_MelangerLesChoix_old, PQCM_RessentiRepondant_old, PQCM_AccepterLesReponsesIncompletes_old,
               PQCM_TolererDesReponsesFausses_old, PQCM_AppliquerCoefSurChoix_old)
using TypeParametresQCMAvant2022TVL2023QV = TEnsembleDe<TypeParametreQCMAvant2022TVL2023QV>;
QV_ENUMERATION(TypeGenreExecutionQCM, EQ_Devoir, EQ_TravailAFaire)
QV_ENUMERATION(TypeReferenceExecutionQCM, TR_Devoir, TR_ServiceEnseignement, TR_ProgrammeTAF)
QV_ENUMERATION(TypeEtatExecutionQCMPourRepondant, EQR_EnCours, EQR_Termine, EQR_DureeMaxDepassee, EQR_ARefaire)
using TypeEtatsExecutionQCMPourRepondant = TEnsembleDe<TypeEtatExecutionQCMPourRepondant>;

// Surveys and information messages.
QV_ENUMERATION(TypeGenreInfoSondage, GIS_Information, GIS_Sondage)
QV_ENUMERATION(TypeGenreReponseSondage, GRS_ChoixUnique, GRS_ChoixMultiple, GRS_Textuelle, GRS_SansReponse)
QV_ENUMERATION(TypeModaliteReponseQuestionSondage, MR_Echelle, MR_SaisieLibre)
QV_ENUMERATION(TypeOptionSondage, OS_Anonyme, OS_Biblio)
using TypeOptionsSondage = TEnsembleDe<TypeOptionSondage>;
QV_ENUMERATION(TypeDebutPublicationSondage, DES_DernierCours, DES_PremierCours, DES_DateLibre)
QV_ENUMERATION(TypeDureePublicationSondage, DUS_Pendant15Jours, DUS_DernierCours, DUS_DateLibre)
QV_ENUMERATION(TypeOptionEnvoiDestinataireInfoSondage, OE_AucuneOption, OE_UnEnvoiParResponsable, OE_UnEnvoiParEleve)

// The kind of a question from its type name in the question exchange format; ACloze
// tells the cloze variants apart.
TypeGenreExerciceDeQuestionnaire ChaineEnGenreExerciceDeQuestionnaire(std::string_view ATypeQuestion,
                                                                      std::string_view ACloze);
TypeParametresQCM ParametresQCMDepuisAvant2022(const TypeParametresQCMAvant2022TVL2023QV& AParametres);
// The run states that count as a handed-in copy.
TypeEtatsExecutionQCMPourRepondant EtatsExecutionQCMAvecCopie();

std::string DiffusionQCMEnChaine(TypeDiffusionQCM AValeur);
std::string EtatExecutionQCMPourRepondantEnChaine(TypeEtatExecutionQCMPourRepondant AValeur);
std::string ModeCorrectionQCMEnChaine(TypeModeCorrectionQCM AValeur);
std::string GenreExecutionQCMEnChaine(TypeGenreExecutionQCM AValeur);
std::string ModaliteReponseQuestionSondageEnChaine(TypeModaliteReponseQuestionSondage AValeur);
std::string DebutPublicationSondageEnChaine(TypeDebutPublicationSondage AValeur);
std::string DureePublicationSondageEnChaine(TypeDureePublicationSondage AValeur);

}  // namespace qv
