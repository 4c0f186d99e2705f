// The planning base's contents: its 294 tables in order with their inputs, the genre-to-table
// associations, its 105 query objects with their inputs, a construction stopped by a row that
// comes too early or a table that cannot be built, and the public-holiday weeks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/planning/BaseXiQVEssai_test.h"
#include "base/planning/RosterBaseQV.h"
#include "base/requetes/RequetesEnAttente.h"
#include "base/requetes/RequetesVisu_CoutHoraire.h"
#include "base/requetes/Requetes_Calendrier.h"
#include "base/requetes/Requetes_JourFerie.h"
#include "base/requetes/Requetes_TypologieCours.h"
#include "base/tables/TableQV_CibleNotificationApplicative.h"
#include "base/tables/TableQV_ContexteNotificationApplicative.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_Calendrier.h"
#include "base/tables/TableQV_Famille.h"
#include "base/tables/TableQV_Periode.h"
#include "base/tables/TableQV_IdSourceIdentifiant.h"
#include "base/tables/TableQV_JourFerie.h"
#include "base/tables/TableQV_RelationModeleDocumentCritereTelechargement.h"
#include "base/tables/TableQV_RelationVisioDocument.h"
#include "base/tables/TableQV_Stage.h"
#include "base/tables/TableQV_Ressource.h"
#include "base/tables/TableQV_TokenAuthentification.h"
#include "base/tables/TableQV_TokenPush.h"
#include "base/tables/TableQV_TypologieCours.h"
#include "base/tables/Type_GenreIndividu.h"
#include "CommunProduits/tables/TableCP_CommunicationDifferee.h"
#include "core/base/vocabulary/Administration.h"
#include "core/base/vocabulary/Cours.h"
#include "core/base/vocabulary/Http.h"
#include "core/base/vocabulary/Messagerie.h"
#include "core/base/vocabulary/Notation.h"
#include "core/base/vocabulary/Personnes.h"
#include "core/base/vocabulary/Questionnaire.h"
#include "model/domains/Calendrier.h"
#include "model/domains/UtilitairesValeurs.h"

namespace qv {
namespace {
using namespace essai_base_qv;

// The 294 tables in their order of creation, as the roster of the planning base lists them.
const std::vector<std::string> KTables = {
    "TXiActiviteEntreprise", "TXiAmenagement", "TXiAnneeHistorique", "TXiAssurance", "TXiAutorisationProfesseur",
    "TXiAvantageEnNature", "TXiAvisFinal", "TXiCivilite", "TXiClassePrepaDer", "TXiCompteExpediteur",
    "TXiCopieGroupeUtilisateur", "TXiCopieUtilisateur", "TXiCalendrierNotation", "TXiCoutHoraire", "TXiCursus",
    "TXiDecision", "TXiDecisionCompetence", "TXiDepartement", "TXiDiplomeBAC", "TXiDureeMOBPCO",
    "TXiEchangeInternational", "TXiEchelleSondage", "TXiEleveHistorique", "TXiEnseignementDistance", "TXiEntete",
    "TXiEtablissementExt", "TXiEvenementStage", "TXiFamille", "TXiFichierExterne", "TXiFonctionDansEntreprise",
    "TXiFonctionnaire", "TXiFondEcran", "TXiFormatImportExport", "TXiFormatImpression", "TXiFormation",
    "TXiFormationAnnee", "TXiGenreEtablissement", "TXiGenreNotation", "TXiInformationBase", "TXiJourFerie",
    "TXiJournalisationEchecCAS", "TXiLibelleMatiereCursus", "TXiLienParente", "TXiLieuEvenement", "TXiLogo",
    "TXiMailType", "TXiMatiere", "TXiModaliteAdmission", "TXiModeleBanniere", "TXiModeleEtiquette",
    "TXiModeleLibelleMatiereCursus", "TXiModificationTraduction", "TXiModule", "TXiMatiereCursus",
    "TXiMotifAnnulation", "TXiMotifCotisation", "TXiMotifDecharge", "TXiMotifDispense", "TXiMotifRupture",
    "TXiMutuelle", "TXiNiveauAcquisition", "TXiNiveauMention", "TXiNiveauSondage", "TXiNotificationApplicative",
    "TXiParcoursType", "TXiPays", "TXiLieu", "TXiContact", "TXiPeriodeNotation", "TXiPonderation", "TXiProfession",
    "TXiProgramme", "TXiProgrammeContenu", "TXiProvince", "TXiAppariteur", "TXiEntreprise", "TXiEtablissement",
    "TXiConfigurationEDI", "TXiOffreDeStage", "TXiOrganisme", "TXiPanneauLumineux", "TXiInfoAfficheePanneauLumineux",
    "TXiInfoComplementairePanneauxLumineux", "TXiPublicationSurInternet", "TXiQuestionnaireSondage",
    "TXiQuestionSondage", "TXiRapportDImport", "TXiReferentielCompetences", "TXiCompetence", "TXiRelationCompetences",
    "TXiRelationContactEntreprise", "TXiRelationCursusModule", "TXiRelationEntrepriseSiegeSuccursale",
    "TXiRelationMatieres", "TXiRelationPanneauLumineuxMatiere", "TXiRelationProgrammeMatiere",
    "TXiRelationQuestionnaireQuestionSondage", "TXiRelationReferentielCompetencesFormation", "TXiRessourceHistorique",
    "TXiRessourceNumeriqueKiosque", "TXiServiceEnseignement", "TXiRelationProgrammeServiceEnseignement",
    "TXiServiceSondage", "TXiRelationServiceSondageMail", "TXiSignature", "TXiMaquetteBulletin",
    "TXiMaquetteBulletinMultiAnnee", "TXiMaquetteRecapECTS", "TXiMaquetteReleveDeCompetences",
    "TXiMaquetteReleveDeNotes", "TXiRelationMaquetteFamille", "TXiSignatureEMail", "TXiSite", "TXiSituation",
    "TXiResponsable", "TXiSituationPrecedente", "TXiSourceIdentifiant", "TXiLienUtile", "TXiSourceImportAuto",
    "TXiSousFamille", "TXiSousFamilleAdministre", "TXiSpecialiteBAC", "TXiStatutInscription", "TXiStatutProfesseur",
    "TXiTrajetSite", "TXiTypeDernierDiplome", "TXiTypeMOBPCO", "TXiTypologieCours", "TXiApportCursus",
    "TXiModeleCours", "TXiProtectionModeleCours", "TXiRelationModeleCoursFamille",
    "TXiRelationPanneauLumineuxTypologie", "TXiTypologiePeriode", "TXiCalendrier", "TXiPeriode", "TXiRessource",
    "TXiCompetenceDePublic", "TXiCompositionCompetenceDePublic", "TXiDecharge", "TXiDisponibiliteRessource",
    "TXiInformationsExpediteur", "TXiInfosDoubleAuthentification", "TXiInfoSondage",
    "TXiInfoSondageContenuInformation", "TXiInfoSondageContenuSondage", "TXiInfoSondageChoixSondage",
    "TXiInfoSondageDestinatairePublic", "TXiInfoSondagePartageSondage", "TXiLiensPartie", "TXiModuleNotation",
    "TXiParametreNotationAnnuel", "TXiPartition", "TXiPartitionHistorique", "TXiProtectionRessource", "TXiQCM",
    "TXiProgrammeTAF", "TXiProprietaireQCM", "TXiQuestionQCM", "TXiChoixQCM", "TXiCorrectionQCM",
    "TXiQuotitesProfesseur", "TXiRelationAppariteurSalle", "TXiRelationCompositionCompetenceMatiere",
    "TXiRelationCompositionCompetencePeriodeNotation", "TXiRelationCoordinateurPromotion",
    "TXiRelationCoutProfesseur", "TXiRelationHistoriqueRessourcePartition", "TXiRelationPanneauLumineuxRessource",
    "TXiRelationPeriodeNotationModuleNotation", "TXiRelationProfesseurDiplome",
    "TXiRelationPromotionDecisionCompetence", "TXiRelationRessourceMaquetteBulletin",
    "TXiRelationRessourceMaquetteReleveDeCompetences", "TXiRelationRessourceMatiere", "TXiRelationRessourcePartition",
    "TXiRelationRessourcePeriodeNotation", "TXiRelationRessources", "TXiRelationRessourceSallePreferentielle",
    "TXiRelationServiceEnseignementRessource", "TXiRelationServiceSondageRessource", "TXiRessourceCursus",
    "TXiPersonnalisationCursus", "TXiServiceNotation", "TXiDevoir", "TXiDevoirDeRattrapage", "TXiExecutionQCM",
    "TXiRelationDevoirRessourcePeriodeNotation", "TXiRelationPeriodeNotationServiceNotation",
    "TXiRelationRessourceServiceNotation", "TXiRelationServiceNotationGenreNotation",
    "TXiRelationServiceNotationModuleNotation", "TXiRelationServicesNotation", "TXiSourceConnexionConnue",
    "TXiUniteRattachement", "TXiEleve", "TXiAppreciation", "TXiAppreciationParBlocCompetenceEleve",
    "TXiAuthentifiant", "TXiCibleNotificationApplicative", "TXiClientsRestOauth2", "TXiCopieQCM", "TXiCours",
    "TXiRelationParenteCours", "TXiAnnulationCours", "TXiAppel", "TXiDemandeReservation",
    "TXiDemandeReservationHistoriqueCours", "TXiDispenseEleve", "TXiDisponibiliteCours", "TXiFinancementEtudiant",
    "TXiIdSourceIdentifiant", "TXiInfoSondageDestinataireIndividu", "TXiInfoSondageReponseSondage",
    "TXiInfoSondageChoixReponseSondage", "TXiLettreType", "TXiModeleDocument", "TXiArchivageDocument",
    "TXiLettreEnvoyee", "TXiNoteDEleve", "TXiNoteDeRattrapageDEleve", "TXiOral", "TXiOralDetail",
    "TXiPersonnalisationNotification", "TXiPositionnementEvaluationCompetenceEleve", "TXiProtectionCours",
    "TXiRelationAnnulationCoursRessource", "TXiRelationAnnulationCoursSeanceRattrapage",
    "TXiRelationArchivageDocumentDestinataire", "TXiRelationArchivageDocumentFichier",
    "TXiRelationCompetencePublicEleve", "TXiRelationCopieQCMQuestionQCM", "TXiRelationCopieQCMChoixQCM",
    "TXiRelationCours", "TXiRelationCoursCursus", "TXiRelationDemandeReservationDestinataire",
    "TXiRelationDemandeReservationHistoriqueCoursRessource", "TXiRelationDemandeReservationRelationCours",
    "TXiRelationDemandeReservationSousFamille", "TXiRelationEleveModuleNotationServiceNotationPeriodeNotation",
    "TXiRelationEleveNationalite", "TXiRelationEleveResponsable", "TXiRelationEleveRessourcePeriodeNotation",
    "TXiRelationEleveServiceNotation", "TXiRelationHistoriqueRessourceEleve",
    "TXiRelationModeleDocumentCritereTelechargement", "TXiRelationModeleDocumentIndividuTelechargement",
    "TXiRelationOralEleve", "TXiRelationOralRelationCours", "TXiRelationRessourceEleve", "TXiReponseQCM",
    "TXiReponseSondage", "TXiSeanceDeCours", "TXiSMSType", "TXiCommunicationDifferee", "TXiMotifAbsence",
    "TXiAbsenceEleve", "TXiRetardEleve", "TXiRelationElementLettreType", "TXiSMSEnvoye", "TXiStage",
    "TXiAbsenceEleveEnEntreprise", "TXiAppreciationPeriodiqueCompetence", "TXiContexteNotificationApplicative",
    "TXiDatesDeStage", "TXiDocumentDeStage", "TXiEvaluationCompetenceEleve", "TXiRelationFamille",
    "TXiRelationStageAvantageEnNature", "TXiRelationStageMaitreDeStage", "TXiSaisieEleveEntreprise",
    "TXiSaisieEleveContact", "TXiSuccessionCours", "TXiSuiviEtudiant", "TXiSuiviMaileva", "TXiSuiviStage",
    "TXiTokenAuthentification", "TXiTokenPush", "TXiTravailEleve", "TXiDocumentJoint", "TXiRelationDocumentJoint",
    "TXiRelationDocumentJointProgramme", "TXiRelationDocumentJointTAF", "TXiURL", "TXiDocumentPedagogique",
    "TXiRelationURLProgramme", "TXiRelationURLProgrammeContenu", "TXiRelationURLProgrammeTAF", "TXiValidationECTS",
    "TXiRelationClasseValidationECTS", "TXiRelationModuleNotationEleve", "TXiVisio", "TXiContexteVisio",
    "TXiRelationVisioDocument"};

// The 105 query objects in their order of creation, each with its inputs by class.
const std::vector<std::pair<std::string, std::vector<std::string>>> KRequetes = {
    {"TRequetesAdministre",
     {"TXiMatiere", "TXiRessource", "TXiEleve", "TXiCours", "TXiAnnulationCours", "TXiDemandeReservation",
      "TXiRelationDemandeReservationDestinataire", "TXiCopieUtilisateur", "TXiCalendrier", "TXiCursus",
      "TXiEvaluationCompetenceEleve", "TXiFamille", "TXiInfoSondage", "TXiInfoSondageDestinataireIndividu",
      "TXiInfoSondagePartageSondage", "TXiModeleCours", "TXiModule", "TXiCalendrierNotation", "TXiContact",
      "TXiPanneauLumineux", "TXiPeriodeNotation", "TXiEntreprise", "TXiAbsenceEleve", "TXiRetardEleve",
      "TXiSuiviEtudiant", "TXiOffreDeStage", "TXiDispenseEleve", "TXiTypologieCours", "TXiSuiviStage",
      "TXiDocumentPedagogique", "TXiModeleDocument"}},
    {"TRequetesAdministreUtilisateur",
     {"TXiCopieUtilisateur", "TXiCopieGroupeUtilisateur"}},
    {"TRequetesArchivageDocument",
     {"TXiArchivageDocument", "TXiRelationArchivageDocumentDestinataire", "TXiRelationArchivageDocumentFichier"}},
    {"TRequetesAuthentifiant",
     {"IGestionBaseUtilisateurs", "TXiAuthentifiant"}},
    {"TRequetesCalculMoyenne",
     {"TParametresNotation"}},
    {"TRequetesCalendrier",
     {"TXiCalendrier", "TXiPeriode"}},
    {"TRequetesClasses",
     {"TXiRessource", "TXiRelationRessources", "TXiRelationFamille", "TXiRelationRessourcePartition",
      "TXiRelationRessourceEleve", "TXiPartition"}},
    {"TRequetesCursus",
     {"TXiCursus", "TXiModule", "TXiRelationCursusModule", "TXiMatiereCursus", "TXiApportCursus",
      "TXiPersonnalisationCursus", "TXiRessource", "TXiRessourceCursus", "TXiLibelleMatiereCursus",
      "TXiTypologieCours", "TXiPeriode", "TParametresTemps"}},
    {"TRequetesDecharge",
     {"TXiDecharge", "TXiCoutHoraire"}},
    {"TRequetesFamille",
     {"TXiFamille", "TXiSousFamille", "TXiRelationFamille", "TXiSousFamilleAdministre", "TXiCopieUtilisateur",
      "TXiCopieGroupeUtilisateur", "TRequetesAdministreUtilisateur"}},
    {"TRequetesIdSourceIdentifiant",
     {"TXiIdSourceIdentifiant", "TXiSourceIdentifiant"}},
    {"TRequetesAppariteur",
     {"TXiAppariteur", "TRequetesAuthentifiant", "TRequetesIdSourceIdentifiant"}},
    {"TRequetesContact",
     {"TRequetesAuthentifiant", "TRequetesIdSourceIdentifiant", "TXiRelationContactEntreprise"}},
    {"TRequetesInformationsExpediteur",
     {"TXiInformationsExpediteur", "TXiCompteExpediteur", "TXiRessource", "TXiAppariteur"}},
    {"TRequetesJourFerie",
     {"TXiJourFerie", "TParametresTemps"}},
    {"TRequetesMessage",
     {"TXiFichierExterne", "TXiLettreEnvoyee", "TXiLettreType", "TXiMotifAbsence", "TXiRelationElementLettreType",
      "TXiSMSEnvoye", "TXiSMSType", "TXiModeleDocument", "TXiArchivageDocument"}},
    {"TRequetesModelesCours",
     {"TXiModeleCours", "TXiCopieGroupeUtilisateur", "TXiCopieUtilisateur", "TXiProtectionModeleCours",
      "TParametresTemps", "TRequetesAdministreUtilisateur"}},
    {"TRequetesPeriode",
     {"TParametresTemps", "TXiPeriode"}},
    {"TRequetesPhoto",
     {"TXiFichierExterne", "TXiEleve", "TXiRessource"}},
    {"TRequetesPublicationSurInternet",
     {"TXiPublicationSurInternet", "TParametresSite", "TParametresConfiguration"}},
    {"TRequetesResponsable",
     {"TRequetesAuthentifiant", "TRequetesIdSourceIdentifiant"}},
    {"TRequetesSaisieEleveEnEntreprise",
     {"TXiStage", "TXiSaisieEleveEntreprise", "TXiSaisieEleveContact"}},
    {"TRequetesSalles",
     {"TXiRessource", "TXiRelationRessources", "TXiAuthentifiant", "TXiCoutHoraire"}},
    {"TRequetesRessources",
     {"TParametresConfiguration", "TXiRessource", "TXiRelationRessources", "TXiRelationFamille",
      "TXiRelationRessourcePartition", "TXiProtectionRessource", "TXiCopieUtilisateur", "TRequetesSalles",
      "TRequetesClasses", "TRequetesAdministreUtilisateur"}},
    {"TRequetesCours",
     {"TXiCours", "TXiRelationParenteCours", "TXiRelationCours", "TXiRessource", "TXiJourFerie",
      "TRequetesRessources", "TRequetesAdministreUtilisateur", "TXiDisponibiliteCours", "TXiProtectionCours",
      "TXiCopieUtilisateur", "TFactoryTypeSemaineEtPlace", "TParametresTemps", "TParametresLibelleHeure",
      "TParametresDemiPension"}},
    {"TRequetesDemandeReservation",
     {"TXiRessource", "TXiDemandeReservation", "TXiRelationDemandeReservationDestinataire",
      "TXiDemandeReservationHistoriqueCours", "TXiRelationDemandeReservationHistoriqueCoursRessource",
      "TXiRelationDemandeReservationRelationCours", "TXiCopieUtilisateur", "TXiCours", "TXiRelationCours",
      "TXiRelationDemandeReservationSousFamille", "TParametresTemps", "TRequetesAdministreUtilisateur",
      "TRequetesCours"}},
    {"TRequetesDisponibilite",
     {"TXiDisponibiliteRessource", "TXiDisponibiliteCours", "TXiCours", "TRequetesCours", "TRequetesSalles",
      "TParametresTemps"}},
    {"TRequetesEleves",
     {"TXiEleve", "TXiFormationAnnee", "TXiRessource", "TXiRelationRessourceEleve", "TXiPartition",
      "TXiRelationRessourcePartition", "TRequetesAuthentifiant", "TRequetesIdSourceIdentifiant",
      "TRequetesRessources", "TRequetesClasses", "TParametresTemps"}},
    {"TRequetesLiensPartie",
     {"TXiLiensPartie", "TXiRessource", "TParametresConfiguration", "TParametresTemps", "TRequetesRessources",
      "TRequetesEleves"}},
    {"TRequetesModeleDocument",
     {"TXiMailType", "TXiModeleDocument", "TXiRelationEleveResponsable",
      "TXiRelationModeleDocumentIndividuTelechargement", "TXiRelationModeleDocumentCritereTelechargement",
      "TRequetesEleves", "TRequetesFamille"}},
    {"TRequetesProfesseurs",
     {"TXiRessource", "TXiCours", "TXiMatiere", "TXiRelationCours", "TXiRelationProfesseurDiplome",
      "TXiRelationCoordinateurPromotion", "TXiRelationRessourceMatiere", "TXiRelationCoutProfesseur",
      "TXiRelationRessourceServiceNotation", "TXiServiceNotation", "TXiCoutHoraire", "TXiStatutProfesseur",
      "TXiQuotitesProfesseur", "TXiAutorisationProfesseur", "TXiInfosDoubleAuthentification",
      "TRequetesAuthentifiant", "TRequetesIdSourceIdentifiant", "TRequetesRessources"}},
    {"TRequetesRessourcesCours",
     {"TXiRessource", "TXiCours", "TXiRelationCours", "TXiCoutHoraire", "TRequetesCours", "TRequetesRessources",
      "TRequetesProfesseurs", "TRequetesClasses", "TRequetesSalles", "TParametresTemps"}},
    {"TRequetesGroupeDeSalles",
     {"TXiRessource", "TRequetesSalles", "TXiRelationAppariteurSalle", "TRequetesRessources",
      "TRequetesRessourcesCours"}},
    {"TRequetesServiceEnseignement",
     {"TXiServiceEnseignement", "TXiRelationServiceEnseignementRessource", "TXiCours", "TXiSeanceDeCours",
      "TRequetesCours", "TParametresConfiguration"}},
    {"TRequetesProgression",
     {"TXiCours", "TXiSeanceDeCours", "TXiRessource", "TXiProgramme", "TXiProgrammeTAF", "TXiProgrammeContenu",
      "TXiQCM", "TXiCopieQCM", "TXiURL", "TXiContexteVisio", "TXiExecutionQCM", "TXiDocumentJoint",
      "TXiRelationDocumentJoint", "TXiRelationDocumentJointProgramme", "TXiRelationDocumentJointTAF",
      "TXiServiceEnseignement", "TXiRelationServiceEnseignementRessource", "TXiRelationURLProgramme",
      "TXiRelationURLProgrammeContenu", "TXiRelationURLProgrammeTAF", "TXiTravailEleve", "TRequetesCours",
      "TRequetesEleves", "TParametresTemps", "TParametresConfiguration", "TXiRelationProgrammeMatiere",
      "TXiRelationProgrammeServiceEnseignement", "TRequetesServiceEnseignement", "TXiRelationRessourceMatiere",
      "TRequetesProfesseurs"}},
    {"TRequetesSites",
     {"TXiCours", "TXiRelationCours", "TXiRessource", "TXiSite", "TXiTrajetSite", "TRequetesCours",
      "TRequetesRessources", "TRequetesSalles", "TParametresTemps"}},
    {"TRequetesAnnulationCours",
     {"TXiAnnulationCours", "TXiAppariteur", "TXiCoutHoraire", "TXiMotifAnnulation",
      "TXiRelationAnnulationCoursRessource", "TXiRelationRessourceEleve", "TXiRelationAppariteurSalle",
      "TXiRessource", "TXiSite", "TXiPonderation", "TXiCours", "TXiRelationAnnulationCoursSeanceRattrapage",
      "TRequetesRessources", "TRequetesProfesseurs", "TRequetesEleves", "TRequetesSalles", "TRequetesSites",
      "TParametresTemps", "TRequetesCours"}},
    {"TRequetesElevesCours",
     {"TXiEleve", "TXiRelationRessourceEleve", "TXiRelationCours", "TXiCours", "TXiAnnulationCours", "TRequetesCours",
      "TRequetesAnnulationCours", "TRequetesEleves", "TRequetesRessources", "TParametresTemps"}},
    {"TRequetesDispenseEleve",
     {"TParametresTemps", "TParametresDemiPension", "TXiCours", "TXiDispenseEleve", "TRequetesElevesCours"}},
    {"TRequetesMatieres",
     {"TXiMatiere", "TXiRelationRessourceMatiere", "TXiRessource", "TXiCours", "TXiAnnulationCours",
      "TXiDemandeReservationHistoriqueCours", "TXiMatiereCursus", "TParametresTemps", "TRequetesEleves",
      "TRequetesCours", "TRequetesAnnulationCours"}},
    {"TRequetesCoursCursus",
     {"TXiCours", "TXiRessource", "TXiPeriode", "TXiRelationCours", "TXiRelationCoursCursus", "TXiRessourceCursus",
      "TXiRelationCursusModule", "TXiMatiereCursus", "TParametresTemps", "TRequetesMatieres", "TRequetesCours",
      "TRequetesCursus", "TRequetesCalendrier"}},
    {"TRequetesOral",
     {"TParametresTemps", "TXiOral", "TXiOralDetail", "TXiRelationOralRelationCours", "TXiRelationOralEleve",
      "TXiCours", "TXiMatiere", "TXiRelationCours", "TXiRessource", "TRequetesElevesCours", "TRequetesCours",
      "TRequetesEleves"}},
    {"TRequetesCoursProtectionDemande",
     {"TXiCours", "TXiProtectionCours", "TXiRelationParenteCours", "TParametresTemps", "TRequetesCours",
      "TRequetesDisponibilite", "TRequetesDemandeReservation", "TRequetesOral"}},
    {"TRequetesPanneauLumineux",
     {"TXiRelationPanneauLumineuxRessource", "TXiRelationPanneauLumineuxMatiere",
      "TXiRelationPanneauLumineuxTypologie", "TXiCours", "TXiRelationCours", "TXiAnnulationCours",
      "TXiInfoAfficheePanneauLumineux", "TXiRessource", "TRequetesAuthentifiant", "TRequetesClasses",
      "TRequetesAnnulationCours"}},
    {"TRequetesRetardEleve",
     {"TXiRetardEleve", "TXiCours", "TRequetesElevesCours", "TParametresTemps"}},
    {"TRequetesSeance",
     {"TXiCours", "TXiRelationCours", "TXiRelationRessourceEleve", "TXiAbsenceEleve", "TXiMotifAbsence",
      "TXiRessource", "TXiJourFerie", "TXiDispenseEleve", "TRequetesCours", "TRequetesEleves", "TRequetesElevesCours",
      "TRequetesDispenseEleve", "TRequetesMatieres", "TFactoryTypeSemaineEtPlace", "TParametresTemps"}},
    {"TRequetesFinancementEtudiant",
     {"TXiCours", "TXiOrganisme", "TXiFinancementEtudiant", "TParametresTemps", "TRequetesCours",
      "TRequetesElevesCours", "TRequetesSeance"}},
    {"TRequetesSondages",
     {"TXiRessource", "TXiServiceSondage", "TXiRelationServiceSondageRessource", "TXiQuestionnaireSondage",
      "TXiRelationQuestionnaireQuestionSondage", "TXiReponseSondage", "TRequetesCours"}},
    {"TRequetesStage",
     {"TXiStage", "TXiEntreprise", "TXiContact", "TXiOffreDeStage", "TXiDatesDeStage", "TXiRelationContactEntreprise",
      "TXiRelationStageMaitreDeStage", "TXiSaisieEleveEntreprise", "TXiJourFerie", "TXiPeriode",
      "TXiTypologiePeriode", "TXiRessource", "TXiAbsenceEleveEnEntreprise", "TRequetesCours", "TRequetesEleves",
      "TRequetesElevesCours", "TRequetesPeriode", "TParametresDemiPension", "TParametresLibelleHeure",
      "TParametresTemps", "TParametresConfiguration"}},
    {"TRequetesAbsenceEleve",
     {"TXiAbsenceEleve", "TXiCours", "TXiDocumentJoint", "TXiRelationElementLettreType", "TRequetesSeance",
      "TRequetesStage", "TRequetesDispenseEleve", "TRequetesCours", "TRequetesElevesCours", "TParametresTemps",
      "TParametresConfiguration"}},
    {"TRequetesCompetences",
     {"TXiCalendrierNotation", "TXiCompetence", "TXiCompetenceDePublic", "TXiCompositionCompetenceDePublic",
      "TXiRelationCompetences", "TXiReferentielCompetences", "TXiRelationCompositionCompetenceMatiere",
      "TXiRelationCompositionCompetencePeriodeNotation", "TXiRelationCoordinateurPromotion",
      "TXiRelationReferentielCompetencesFormation", "TXiRelationRessourcePeriodeNotation",
      "TXiRelationRessourceMaquetteReleveDeCompetences", "TXiEvaluationCompetenceEleve", "TXiNiveauAcquisition",
      "TXiPeriodeNotation", "TXiStage", "TRequetesCours", "TRequetesEleves", "TRequetesStage", "TParametresTemps"}},
    {"TRequetesInfoSondage",
     {"TXiInfoSondage", "TXiInfoSondageContenuInformation", "TXiInfoSondageContenuSondage",
      "TXiInfoSondageDestinataireIndividu", "TXiInfoSondageDestinatairePublic", "TXiInfoSondageReponseSondage",
      "TXiInfoSondageChoixReponseSondage", "TXiRessource", "TXiRelationEleveResponsable",
      "TXiRelationAppariteurSalle", "TRequetesRessources", "TRequetesCours", "TRequetesEleves", "TRequetesStage",
      "TParametresTemps"}},
    {"TRequetesNotation",
     {"TRequetesCalculMoyenne", "TRequetesEleves", "TRequetesRessources", "TRequetesClasses", "TRequetesAbsenceEleve",
      "TRequetesRetardEleve", "TRequetesSeance", "TParametresTemps", "TParametresNotation",
      "TParametresConfiguration", "TXiAppreciation", "TXiDevoir", "TXiDevoirDeRattrapage", "TXiNiveauMention",
      "TXiNoteDEleve", "TXiNoteDeRattrapageDEleve", "TXiPeriodeNotation", "TXiCalendrierNotation", "TXiGenreNotation",
      "TXiServiceNotation", "TXiRelationServicesNotation", "TXiModuleNotation", "TXiMaquetteBulletin",
      "TXiMaquetteBulletinMultiAnnee", "TXiRelationHistoriqueRessourceEleve",
      "TXiRelationPeriodeNotationModuleNotation", "TXiRelationPeriodeNotationServiceNotation",
      "TXiRelationRessourceEleve", "TXiRelationRessourcePeriodeNotation", "TXiRelationEleveRessourcePeriodeNotation",
      "TXiRelationRessourceServiceNotation", "TXiRelationServiceNotationGenreNotation",
      "TXiRelationServiceNotationModuleNotation", "TXiRelationEleveServiceNotation",
      "TXiRelationDevoirRessourcePeriodeNotation", "TXiRelationCoordinateurPromotion", "TXiRessource",
      "TXiRelationRessourceMaquetteBulletin", "TXiRelationModuleNotationEleve", "TXiValidationECTS"}},
    {"TRequetesNotationHistorique",
     {"TParametresTemps", "TParametresNotation", "TRequetesCalculMoyenne", "TRequetesNotation", "TRequetesRessources",
      "TXiAnneeHistorique", "TXiCalendrierNotation", "TXiDevoir", "TXiDevoirDeRattrapage", "TXiEleve",
      "TXiEleveHistorique", "TXiGenreNotation", "TXiMaquetteBulletinMultiAnnee", "TXiModuleNotation",
      "TXiParametreNotationAnnuel", "TXiPeriodeNotation", "TXiRelationHistoriqueRessourceEleve",
      "TXiRelationDevoirRessourcePeriodeNotation", "TXiRelationEleveRessourcePeriodeNotation",
      "TXiRelationModuleNotationEleve", "TXiRelationPeriodeNotationModuleNotation",
      "TXiRelationPeriodeNotationServiceNotation", "TXiRelationRessourceEleve", "TXiRelationRessourcePeriodeNotation",
      "TXiRelationRessourceServiceNotation", "TXiRelationServiceNotationGenreNotation",
      "TXiRelationServiceNotationModuleNotation", "TXiRelationServicesNotation", "TXiRessource",
      "TXiRessourceHistorique", "TXiServiceNotation", "TXiValidationECTS"}},
    {"TRequetesQCM",
     {"TXiChoixQCM", "TXiCopieQCM", "TXiCorrectionQCM", "TXiDevoir", "TXiExecutionQCM", "TXiProgrammeTAF",
      "TXiQuestionQCM", "TXiQCM", "TXiReponseQCM", "TXiRelationCopieQCMChoixQCM", "TXiRelationCopieQCMQuestionQCM",
      "TXiServiceEnseignement", "TRequetesNotation", "TRequetesProgression", "TParametresLibelleHeure",
      "TParametresTemps"}},
    {"TRequetesTauxOccupation",
     {"TParametresTemps", "TParametresDemiPension", "TXiJourFerie", "TXiRessource", "TXiDisponibiliteRessource",
      "TRequetesJourFerie", "TRequetesRessources"}},
    {"TRequetesTravailEleve",
     {"TXiDocumentJoint", "TXiProgrammeTAF", "TXiTravailEleve", "TXiRelationProgrammeServiceEnseignement",
      "TRequetesProgression"}},
    {"TRequetesTypologieCours",
     {"TXiTypologieCours", "TParametresTemps"}},
    {"TRequetesVisuAppariteur",
     {"TXiAppariteur", "TXiRelationAppariteurSalle", "TXiAuthentifiant", "TXiCivilite", "TXiLieu", "TXiProvince",
      "TXiPays", "TRequetesAppariteur", "TRequetesAuthentifiant", "TRequetesIdSourceIdentifiant"}},
    {"TRequetesVisuCalculMoyenne",
     {"TXiGenreNotation", "TXiModuleNotation", "TXiRelationEleveRessourcePeriodeNotation",
      "TXiRelationEleveServiceNotation", "TXiRelationPeriodeNotationModuleNotation",
      "TXiRelationPeriodeNotationServiceNotation", "TXiRelationRessourcePeriodeNotation",
      "TXiRelationServiceNotationGenreNotation", "TXiRelationServicesNotation", "TXiRessource", "TXiServiceNotation",
      "TRequetesCalculMoyenne", "TRequetesNotation"}},
    {"TRequetesVisuCalendrier",
     {"TXiCalendrier", "TXiPeriode", "TXiRessource"}},
    {"TRequetesVisuClasse",
     {"TXiRessource", "TXiPartition", "TXiRelationRessourcePartition", "TRequetesRessources", "TRequetesClasses"}},
    {"TRequetesVisuCoutHoraire",
     {"TXiCoutHoraire", "TParametresConfiguration"}},
    {"TRequetesVisuCPCalculMoyenne",
     {"TRequetesCalculMoyenne"}},
    {"TRequetesVisuCursus",
     {"TXiCursus", "TXiModule", "TXiRessourceCursus", "TXiRessource", "TXiCalendrier", "TXiPeriode",
      "TRequetesCursus", "TRequetesVisuCalendrier"}},
    {"TRequetesVisuDispenseEleve",
     {"TXiDispenseEleve", "TXiMatiere", "TXiMotifDispense", "TRequetesDispenseEleve", "TRequetesSeance",
      "TParametresLibelleHeure", "TParametresTemps"}},
    {"TRequetesVisuEntreprise",
     {"TXiAssurance", "TXiEntreprise", "TXiContact", "TXiRelationContactEntreprise", "TXiLieu", "TXiPays",
      "TXiActiviteEntreprise", "TXiProvince", "TXiCivilite", "TParametresConfiguration"}},
    {"TRequetesVisuContact",
     {"TRequetesVisuEntreprise", "TRequetesContact", "TRequetesAuthentifiant", "TRequetesIdSourceIdentifiant",
      "TXiContact", "TXiCivilite", "TXiLieu", "TXiPays", "TXiEntreprise", "TXiFonctionDansEntreprise", "TXiProvince",
      "TXiRelationContactEntreprise"}},
    {"TRequetesVisuEtablissement",
     {"TXiEtablissement", "TXiGenreEtablissement", "TXiLieu"}},
    {"TRequetesVisuFamille",
     {"TXiFamille", "TXiRelationFamille", "TXiSousFamille", "TXiSousFamilleAdministre", "TXiCopieUtilisateur",
      "TXiCopieGroupeUtilisateur"}},
    {"TRequetesVisuFinancementEtudiant",
     {"TXiOrganisme", "TXiFinancementEtudiant", "TParametresConfiguration"}},
    {"TRequetesVisuGroupe",
     {"TXiRessource"}},
    {"TRequetesVisuLibelleHeure",
     {"TParametresTemps", "TParametresLibelleHeure"}},
    {"TRequetesVisuMatiere",
     {"TXiMatiere", "TParametresTemps"}},
    {"TRequetesVisuAbsenceEleve",
     {"TXiAbsenceEleve", "TXiCours", "TXiMotifAbsence", "TRequetesElevesCours", "TRequetesSeance",
      "TRequetesVisuMatiere", "TRequetesMatieres", "TParametresTemps"}},
    {"TRequetesVisuOral",
     {"TParametresLibelleHeure", "TParametresTemps", "TXiOral", "TXiOralDetail", "TXiRelationOralEleve", "TXiCours",
      "TRequetesCours", "TRequetesOral"}},
    {"TRequetesVisuOrganisme",
     {"TXiCivilite", "TXiLieu", "TXiPays", "TXiProvince", "TXiOrganisme"}},
    {"TRequetesVisuPanneauLumineux",
     {"TXiAuthentifiant", "TRequetesPanneauLumineux"}},
    {"TRequetesVisuParametresTemps",
     {"TParametresLibelleHeure", "TParametresTemps"}},
    {"TRequetesVisuPonderation",
     {"TXiPonderation"}},
    {"TRequetesVisuProfesseur",
     {"TXiRessource", "TXiCivilite", "TXiLieu", "TXiPays", "TXiStatutProfesseur", "TXiCoutHoraire",
      "TXiRelationCoutProfesseur", "TXiAuthentifiant", "TXiProvince", "TXiAutorisationProfesseur", "TXiMutuelle",
      "TRequetesProfesseurs", "TRequetesAuthentifiant", "TRequetesIdSourceIdentifiant", "TParametresConfiguration",
      "TRequetesVisuClasse", "TRequetesVisuCoutHoraire"}},
    {"TRequetesVisuProgression",
     {"TXiProgramme", "TXiProgrammeContenu", "TXiSeanceDeCours", "TXiRelationProgrammeServiceEnseignement",
      "TXiContexteVisio", "TXiVisio", "TRequetesCours", "TRequetesProgression", "TRequetesVisuProfesseur"}},
    {"TRequetesVisuResponsable",
     {"TXiResponsable", "TXiCivilite", "TXiLieu", "TXiPays", "TXiRessource", "TXiEleve",
      "TXiRelationEleveResponsable", "TXiRelationRessourceEleve", "TXiAuthentifiant", "TXiProvince",
      "TRequetesAuthentifiant", "TRequetesIdSourceIdentifiant", "TRequetesResponsable"}},
    {"TRequetesVisuResponsableEntreprise",
     {"TXiEntreprise", "TXiContact", "TXiRelationContactEntreprise", "TXiCivilite", "TXiLieu", "TXiPays",
      "TXiFonctionDansEntreprise", "TXiActiviteEntreprise", "TXiProvince"}},
    {"TRequetesVisuRetardEleve",
     {"TXiCours", "TXiMotifAbsence", "TXiRetardEleve", "TFactoryTypeSemaineEtPlace", "TRequetesElevesCours",
      "TRequetesVisuMatiere", "TRequetesMatieres"}},
    {"TRequetesVisuSalle",
     {"TXiRessource", "TXiSite", "TXiAuthentifiant", "TXiCoutHoraire", "TXiProtectionRessource",
      "TXiCopieUtilisateur", "TXiCopieGroupeUtilisateur", "TParametresSite", "TParametresConfiguration",
      "TRequetesSalles", "TRequetesRessources", "TRequetesAdministreUtilisateur", "TRequetesVisuCoutHoraire"}},
    {"TRequetesVisuRessources",
     {"TXiDocumentJoint", "TXiPartition", "TXiRessource", "TXiSite", "TXiRelationRessourcePartition",
      "TXiRelationClasseValidationECTS", "TXiValidationECTS", "TRequetesRessources", "TRequetesRessourcesCours",
      "TRequetesClasses", "TRequetesVisuClasse", "TRequetesVisuProfesseur", "TRequetesVisuGroupe",
      "TRequetesVisuSalle", "TParametresTemps"}},
    {"TRequetesVisuCoursRessource",
     {"TXiCours", "TXiRessource", "TRequetesCours", "TRequetesRessources", "TRequetesVisuRessources",
      "TRequetesVisuClasse", "TRequetesVisuProfesseur", "TRequetesVisuSalle", "TRequetesVisuGroupe"}},
    {"TRequetesVisuDecharge",
     {"TXiMotifDecharge", "TXiDecharge", "TRequetesVisuClasse", "TRequetesVisuRessources"}},
    {"TRequetesVisuEleve",
     {"TXiEleve", "TXiRelationRessourceEleve", "TXiRelationEleveNationalite", "TXiCivilite", "TXiLieu", "TXiPays",
      "TXiEtablissementExt", "TXiCopieUtilisateur", "TXiCopieGroupeUtilisateur", "TXiAuthentifiant", "TXiProvince",
      "TXiModaliteAdmission", "TXiRessource", "TXiFormationAnnee", "TRequetesVisuRessources", "TRequetesVisuClasse",
      "TRequetesVisuGroupe", "TRequetesEleves", "TRequetesElevesCours", "TRequetesAuthentifiant",
      "TRequetesIdSourceIdentifiant", "TParametresTemps"}},
    {"TRequetesVisuAuthentifiant",
     {"TXiAuthentifiant", "IGestionBaseUtilisateurs", "TRequetesVisuProfesseur", "TRequetesVisuEleve",
      "TRequetesVisuResponsable", "TRequetesVisuAppariteur", "TRequetesVisuContact"}},
    {"TRequetesVisuIndividu",
     {"TRequetesVisuRessources", "TRequetesVisuEleve", "TRequetesVisuAppariteur", "TRequetesVisuContact",
      "TRequetesVisuResponsable", "TXiAppariteur", "TXiContact", "TXiResponsable", "TXiCopieUtilisateur",
      "TXiRelationContactEntreprise"}},
    {"TRequetesVisuInfoSondage",
     {"TXiInfoSondage", "TXiInfoSondageDestinataireIndividu", "TXiInfoSondageDestinatairePublic",
      "TXiInfoSondageContenuInformation", "TXiInfoSondageContenuSondage", "TXiInfoSondageChoixSondage",
      "TXiInfoSondageReponseSondage", "TXiInfoSondageChoixReponseSondage", "TXiRelationContactEntreprise",
      "TXiRessource", "TXiDocumentJoint", "TRequetesInfoSondage", "TRequetesVisuRessources", "TRequetesVisuIndividu",
      "TParametresTemps", "TParametresConfiguration"}},
    {"TRequetesVisuModifiant",
     {"TXiContact", "TXiCopieUtilisateur", "TXiEleve", "TXiRessource", "TXiResponsable", "TRequetesVisuContact",
      "TRequetesVisuEleve", "TRequetesVisuProfesseur", "TRequetesVisuResponsable", "TRequetesAdministreUtilisateur"}},
    {"TRequetesVisuNotation",
     {"TParametresNotation", "TXiCalendrierNotation", "TXiDevoir", "TXiDevoirDeRattrapage", "TXiGenreNotation",
      "TXiMatiere", "TXiModuleNotation", "TXiNoteDEleve", "TXiNoteDeRattrapageDEleve", "TXiNiveauMention",
      "TXiPeriodeNotation", "TXiRelationDevoirRessourcePeriodeNotation", "TXiRelationRessourceServiceNotation",
      "TXiRelationServiceNotationGenreNotation", "TXiRelationServiceNotationModuleNotation", "TXiServiceNotation",
      "TXiStage", "TXiAbsenceEleveEnEntreprise", "TRequetesCalculMoyenne", "TRequetesMatieres", "TRequetesNotation",
      "TRequetesRessources", "TRequetesVisuCPCalculMoyenne", "TRequetesVisuMatiere", "TRequetesVisuProfesseur",
      "TRequetesVisuRessources"}},
    {"TRequetesVisuServiceEnseignement",
     {"TXiRelationServiceEnseignementRessource", "TXiServiceEnseignement", "TXiCours", "TXiSeanceDeCours",
      "TRequetesServiceEnseignement", "TRequetesVisuMatiere", "TRequetesVisuRessources", "TRequetesVisuProfesseur",
      "TParametresTemps"}},
    {"TRequetesVisuSites",
     {"TXiSite", "TXiTrajetSite", "TXiRessource", "TRequetesSites", "TRequetesCours", "TRequetesVisuParametresTemps",
      "TParametresTemps"}},
    {"TRequetesVisuSondages",
     {"TXiServiceSondage", "TRequetesSondages"}},
    {"TRequetesVisuStage",
     {"TXiStage", "TXiEntreprise", "TXiContact", "TXiOffreDeStage", "TXiAvantageEnNature", "TXiCopieUtilisateur",
      "TXiSuiviStage", "TXiRelationContactEntreprise", "TXiRelationStageMaitreDeStage",
      "TXiRelationStageAvantageEnNature", "TXiEvenementStage", "TRequetesVisuEleve", "TRequetesVisuEntreprise",
      "TRequetesVisuContact", "TRequetesVisuProfesseur"}},
    {"TRequetesVisuCompetences",
     {"TRequetesCompetences", "TXiAppreciationParBlocCompetenceEleve", "TXiContact", "TXiCompetence",
      "TXiCompetenceDePublic", "TXiCompositionCompetenceDePublic", "TXiEvaluationCompetenceEleve",
      "TXiCalendrierNotation", "TXiDecisionCompetence", "TXiMaquetteReleveDeCompetences", "TXiNiveauAcquisition",
      "TXiPeriodeNotation", "TXiRelationCompositionCompetenceMatiere",
      "TXiRelationCompositionCompetencePeriodeNotation", "TXiRelationPromotionDecisionCompetence",
      "TXiRelationRessourcePeriodeNotation", "TXiStage", "TRequetesVisuContact", "TRequetesVisuMatiere",
      "TRequetesVisuNotation", "TRequetesVisuProfesseur", "TRequetesVisuStage", "TParametresCompetences"}},
    {"TRequetesVisuTravailEleve",
     {"TXiTravailEleve", "TXiDocumentJoint", "TXiRelationServiceEnseignementRessource", "TRequetesProgression",
      "TRequetesTravailEleve", "TRequetesVisuEleve", "TRequetesVisuRessources"}},
    {"TRequetesVisuTypologieCours",
     {"TXiTypologieCours"}},
    {"TRequetesVisuAnnulationCours",
     {"TXiAnnulationCours", "TXiMotifAnnulation", "TXiRelationAnnulationCoursRessource", "TXiCours",
      "TParametresTemps", "TParametresLibelleHeure", "TRequetesAnnulationCours", "TRequetesVisuParametresTemps",
      "TRequetesVisuTypologieCours", "TRequetesVisuSalle"}},
    {"TRequetesVisuCours",
     {"TXiCours", "TXiCopieUtilisateur", "TXiCopieGroupeUtilisateur", "TXiDocumentJoint", "TXiRelationCoursCursus",
      "TParametresTemps", "TParametresLibelleHeure", "TRequetesCours", "TXiProtectionCours",
      "TRequetesVisuParametresTemps", "TRequetesVisuProfesseur", "TRequetesVisuTypologieCours", "TRequetesVisuCursus",
      "TRequetesVisuMatiere", "TRequetesAdministreUtilisateur", "TRequetesVisuModifiant"}},
    {"TRequetesVisuDemandeReservation",
     {"TXiDemandeReservation", "TXiRelationDemandeReservationDestinataire", "TXiCopieGroupeUtilisateur",
      "TXiCopieUtilisateur", "TXiRelationCours", "TXiDemandeReservationHistoriqueCours",
      "TXiRelationDemandeReservationHistoriqueCoursRessource", "TXiPeriode", "TXiRessource", "TXiTypologieCours",
      "TParametresTemps", "TParametresLibelleHeure", "TRequetesAdministreUtilisateur", "TRequetesCours",
      "TRequetesDemandeReservation", "TRequetesFamille", "TRequetesVisuGroupe", "TRequetesVisuClasse",
      "TRequetesVisuSalle", "TRequetesVisuProfesseur", "TRequetesVisuFamille", "TRequetesVisuModifiant",
      "TRequetesVisuParametresTemps", "TRequetesVisuTypologieCours"}},
};

// The class name of whatever an input designates in the base, to compare with what a row
// recorded.
std::string NomDe(const void* AObjet, TBaseXiQV& B) {
  for (int32_t I = 0; I < B.NombreTables(); ++I)
    if (B.Tables(I) == AObjet) return B.Tables(I)->Classe().Nom();
  for (int32_t I = 0; I < B.NombreParametres(); ++I)
    if (B.Parametres(I) == AObjet) return B.Parametres(I)->Classe().Nom();
  for (int32_t I = 0; I < B.NombreRequetes(); ++I)
    if (B.Requetes(I) == AObjet) return B.Requetes(I)->Classe().Nom();
  if (AObjet == B.FactoryTypeSemaineEtPlace()) return "TFactoryTypeSemaineEtPlace";
  if (AObjet && AObjet == B.GestionBaseUtilisateurs().Get()) return "IGestionBaseUtilisateurs";
  return AObjet ? "?" : "nil";
}

// Every input recorded by a stand-in is the base's object of the class it names.
void VerifierEntrees(const std::vector<TypeEntreeRecue>& AEntrees, TBaseXiQV& B, const std::string& ALigne) {
  for (const TypeEntreeRecue& E : AEntrees) {
    if (!E.Objet) continue;
    EXPECT_EQ(NomDe(E.Objet, B), E.Classe) << ALigne;
  }
}

TEST(RosterBaseQV, LesTablesDansLOrdreAvecCeQueLaBaseLeurDonne) {
  TComposantsEssai C;
  TBasePropre B = CreerBase(C);
  ASSERT_EQ(B->NombreTables(), 294);
  ASSERT_EQ(KTables.size(), 294u);
  for (int32_t I = 0; I < 294; ++I) {
    TXiClientServeur_* T = B->Tables(I);
    ASSERT_EQ(T->Classe().Nom(), KTables[static_cast<size_t>(I)]) << I;
    EXPECT_EQ(B->ChercherTable(&T->Classe()), T) << KTables[static_cast<size_t>(I)];
    EXPECT_EQ(T->ObjetAssocie(), &B->Extensions()) << I;
    EXPECT_EQ(T->ChiffreurBase().Get(), B->ChiffreurBase().Get()) << I;
    EXPECT_EQ(T->AssocGenres(), &B->AssocGenres()) << I;
    if (auto* L = dynamic_cast<TXiTableEnAttente*>(T)) VerifierEntrees(L->Entrees(), *B, T->Classe().Nom());
  }
  EXPECT_EQ(B->Table<TXiJourFerie>(), B->Tables(39));
  EXPECT_EQ(B->Table<TXiRelationVisioDocument>(), B->Tables(293));
  // The planning base's own table of a name the users base also uses.
  EXPECT_EQ(B->Table<planning::TXiIdSourceIdentifiant>()->Classe().Nom(), "TXiIdSourceIdentifiant");
  // Rows that receive parameter sets, tables and the session owner.
  const auto& LRessource = B->Table<TXiRessource>()->ReferencesDeclarees();
  ASSERT_EQ(LRessource.size(), 16u);
  EXPECT_EQ(LRessource[0].Champ, "NumeroAutorisation");
  EXPECT_EQ(LRessource[15].Champ, "NumeroStatut");
  EXPECT_EQ(B->Table<TXiFamille>()->CopiesUtilisateur(), B->Table<TXiCopieUtilisateur>());
}

// Every table declares its references once, after all tables exist and are associated, in
// the order of the roster.
std::vector<std::string>* GDeclarations = nullptr;
struct TXiEspionA : TXiTableEnAttente {
  QV_CLASSE(TXiEspionA, TXiTableEnAttente)
  explicit TXiEspionA(TXiRessource* ARessources) : TXiTableEnAttente(ARessources) {}
  void DeclarerReferencements() override {
    GDeclarations->push_back(AssocGenres() && AssocGenres()->Tables(&InfoType<TypeGenreIndividu>()).size() == 8 ? "A"
                                                                                                              : "A sans genres");
  }
};
struct TXiEspionB : TXiTableEnAttente {
  QV_CLASSE(TXiEspionB, TXiTableEnAttente)
  void DeclarerReferencements() override { GDeclarations->push_back("B"); }
};
struct TXiImpossible : TXiTableEnAttente {
  QV_CLASSE(TXiImpossible, TXiTableEnAttente)
  TXiImpossible() { throw Exception("table impossible"); }
};

struct TBaseRoster : TBaseXiQV {
  TBaseRoster(const TComposantsEssai& AComposants, TypeRosterTablesQV ARoster)
      : TBaseXiQV(0, nullptr, nullptr, AComposants.Composants()), FRoster(std::move(ARoster)) {}
  void CreerTables() override { CreerTablesSelon(FRoster); }
  TypeRosterTablesQV FRoster;
};

TEST(RosterBaseQV, LesReferencesSontDeclareesUneFoisDansLOrdre) {
  std::vector<std::string> LDeclarations;
  GDeclarations = &LDeclarations;
  TComposantsEssai C;
  TypeRosterTablesQV LRoster = RosterTablesQV();
  LRoster.push_back(LigneTable<TXiEspionA, TXiRessource>());
  LRoster.push_back(LigneTable<TXiEspionB>());
  {
    std::unique_ptr<TBaseRoster, TLibererObjet> B(Creer<TBaseRoster>(C, LRoster));
    EXPECT_EQ(B->NombreTables(), 296);
    EXPECT_EQ(LDeclarations, (std::vector<std::string>{"A", "B"}));
    // The typed access still finds the tables after the added rows.
    EXPECT_EQ(B->Table<TXiRelationVisioDocument>(), B->Tables(293));
  }
  GDeclarations = nullptr;
}

// A row before one of its inputs, or a table whose constructor raises, stops the construction:
// the exception comes out and nothing is left behind (AddressSanitizer reports any leak).
TEST(RosterBaseQV, UneLigneTropTotOuUneTableImpossibleArretentLaConstruction) {
  TComposantsEssai C;
  TypeRosterTablesQV LAvance = RosterTablesQV();
  const auto LFamille = std::find_if(LAvance.begin(), LAvance.end(),
                                     [](const auto& L) { return L.Classe == &TXiFamille::ClasseStatique(); });
  ASSERT_NE(LFamille, LAvance.end());
  EXPECT_EQ(LFamille->Entrees, (std::vector<std::string>{"TParametresConfiguration", "TXiCopieUtilisateur"}));
  std::rotate(LAvance.begin(), LFamille, LFamille + 1);
  try {
    (void)Creer<TBaseRoster>(C, LAvance);
    ADD_FAILURE() << "a row before its input must stop the construction";
  } catch (const Exception& E) {
    EXPECT_NE(E.Message().find("TXiFamille"), std::string::npos) << E.Message();
    EXPECT_NE(E.Message().find("TXiCopieUtilisateur"), std::string::npos) << E.Message();
  }
  TypeRosterTablesQV LImpossible = RosterTablesQV();
  LImpossible.insert(LImpossible.begin() + 150, LigneTable<TXiImpossible>());
  EXPECT_THROW((void)Creer<TBaseRoster>(C, LImpossible), Exception);
  EXPECT_EQ(C.Droits->NbReferences(), 1);
}

struct TypeCasGenre {
  const TInfoType* Genre;
  uint8_t Ordinal;
  std::string Table;  // empty: none
};
template <class E>
TypeCasGenre Cas(E AValeur, std::string ATable) {
  return {&InfoType<E>(), static_cast<uint8_t>(AValeur), std::move(ATable)};
}

TEST(RosterBaseQV, LesGenresDesignentLeursTables) {
  const std::vector<TypeCasGenre> LCas = {
      Cas(DocJointRessource, "TXiRessource"), Cas(DocJointMatiere, "TXiMatiere"),
      Cas(DocJointAbsence, "TXiAbsenceEleve"), Cas(DocJointSuiviEtudiant, "TXiSuiviEtudiant"),
      Cas(DocJointRetard, "TXiRetardEleve"), Cas(DocJointDispense, "TXiDispenseEleve"),
      Cas(DocJointDevoir, "TXiDevoir"), Cas(DocJointMemoCours, "TXiCours"), Cas(DocJointFicheProf, "TXiRessource"),
      Cas(DocJointProgramme, "TXiProgramme"), Cas(DocJointDevoirSujet, "TXiDevoir"),
      Cas(DocJointRenduTAFEleve, "TXiTravailEleve"),
      Cas(DocJointISContenuInformation, "TXiInfoSondageContenuInformation"),
      Cas(DocJointISContenuSondage, "TXiInfoSondageContenuSondage"), Cas(DocJointSuiviDeStage, "TXiSuiviStage"),
      Cas(DocJointEntreprise, "TXiEntreprise"), Cas(DocJointPedagogique, "TXiRessource"),
      Cas(ApportCursus, "TXiCursus"), Cas(ApportModule, "TXiModule"), Cas(DocPeda_DJ, "TXiDocumentJoint"),
      Cas(DocPeda_URL, "TXiURL"), Cas(GF_Matieres, "TXiMatiere"), Cas(GF_Professeurs, "TXiRessource"),
      Cas(GF_Classes, "TXiRessource"), Cas(GF_Groupes, "TXiRessource"), Cas(GF_Eleves, "TXiEleve"),
      Cas(GF_Salles, "TXiRessource"), Cas(GF_Cursus, "TXiCursus"), Cas(GF_Modules, "TXiModule"),
      Cas(GF_Cours, "TXiCours"), Cas(GF_Entreprises, "TXiEntreprise"), Cas(GF_Contacts, "TXiContact"),
      Cas(GF_PeriodesNotation, "TXiPeriodeNotation"), Cas(GF_PanneauLumineux, "TXiPanneauLumineux"),
      Cas(GF_CalendriersNotation, "TXiCalendrierNotation"), Cas(GF_Calendriers, "TXiCalendrier"),
      Cas(GF_TypologiesCours, "TXiTypologieCours"), Cas(GF_Appariteurs, "TXiAppariteur"), Cas(GF_Stage, "TXiStage"),
      Cas(GF_Alternance, "TXiStage"), Cas(GF_Utilisateurs, "TXiCopieUtilisateur"),
      Cas(GF_GroupeUtilisateurs, "TXiCopieGroupeUtilisateur"), Cas(RP_Professeur, "TXiRessource"),
      Cas(RP_Groupe, "TXiRessource"), Cas(RP_Classe, "TXiRessource"), Cas(RP_Partie, "TXiRessource"),
      Cas(RP_Salle, "TXiRessource"), Cas(RP_Eleve, "TXiEleve"), Cas(RP_Responsable, "TXiResponsable"),
      Cas(RP_Personnel, "TXiAppariteur"), Cas(RP_Matiere, "TXiMatiere"), Cas(RP_Partition, "TXiPartition"),
      Cas(RP_MaitreDeStage, "TXiContact"), Cas(RP_Administratif, "TXiCopieUtilisateur"),
      Cas(GConnex_Eleve, "TXiEleve"), Cas(GConnex_Appariteur, "TXiAppariteur"),
      Cas(GConnex_Professeur, "TXiRessource"), Cas(GConnex_PanneauLumineux, "TXiPanneauLumineux"),
      Cas(GConnex_Responsable, "TXiResponsable"), Cas(GConnex_Contact, "TXiContact"),
      Cas(TypeGenreAdministre::Grp, "TXiCopieGroupeUtilisateur"),
      Cas(TypeGenreAdministre::User, "TXiCopieUtilisateur"), Cas(TypeGenreRessource::Professeur, "TXiRessource"),
      Cas(TypeGenreRessource::Groupe, "TXiRessource"), Cas(TypeGenreRessource::Classe, "TXiRessource"),
      Cas(TypeGenreRessource::TD, "TXiRessource"), Cas(TypeGenreRessource::Option, "TXiRessource"),
      Cas(TypeGenreRessource::Salle, "TXiRessource"), Cas(GI_Enseignant, "TXiRessource"), Cas(GI_Etudiant, "TXiEleve"),
      Cas(GI_Parent, "TXiResponsable"), Cas(GI_Appariteur, "TXiAppariteur"), Cas(GI_Entreprise, "TXiEntreprise"),
      Cas(GI_ContactEntreprise, "TXiContact"), Cas(GI_Utilisateur, "TXiCopieUtilisateur"),
      Cas(GI_OrganismeFinancement, "TXiOrganisme"), Cas(GIA_Enseignant, "TXiRessource"),
      Cas(GIA_Etudiant, "TXiEleve"), Cas(GIA_Parent, "TXiResponsable"), Cas(GIA_Personnel, "TXiAppariteur"),
      Cas(GIA_ResponsableEntreprise, "TXiEntreprise"), Cas(GIA_MaitreDeStage, "TXiContact"),
      Cas(GIA_Utilisateur, "TXiCopieUtilisateur"), Cas(dmUtilisateur, "TXiCopieUtilisateur"),
      Cas(dmRessource, "TXiRessource"), Cas(dmContact, "TXiContact"), Cas(dmParent, "TXiResponsable"),
      Cas(dmEtudiant, "TXiEleve"), Cas(TH_Eleve, "TXiEleve"), Cas(TH_EleveHistorique, "TXiEleveHistorique"),
      Cas(TH_Promo, "TXiRessource"), Cas(TH_PromoHistorique, "TXiRessourceHistorique"), Cas(TR_Devoir, "TXiDevoir"),
      Cas(TR_ServiceEnseignement, "TXiServiceEnseignement"), Cas(TR_ProgrammeTAF, "TXiProgrammeTAF"),
      Cas(GLT_AbsenceEleve, "TXiAbsenceEleve"), Cas(GLT_RetardEleve, "TXiRetardEleve"),
      Cas(GLT_Oral, "TXiOralDetail"), Cas(GLT_DispenseEleve, "TXiDispenseEleve"), Cas(TR_MaitreDeStage, "TXiContact"),
      Cas(TR_OffreDeStage, "TXiOffreDeStage"), Cas(TR_Stage, "TXiStage"), Cas(TR_Utilisateur, "TXiCopieUtilisateur"),
      Cas(FOSF_Famille, "TXiFamille"), Cas(FOSF_SousFamille, "TXiSousFamille"),
      Cas(GM_Bulletin, "TXiMaquetteBulletin"), Cas(GM_RecapECTS, "TXiMaquetteRecapECTS"),
      Cas(GM_ReleveDeNotes, "TXiMaquetteReleveDeNotes"), Cas(GM_BulletinMultiAnnee, "TXiMaquetteBulletinMultiAnnee"),
      Cas(GM_ReleveDeCompetences, "TXiMaquetteReleveDeCompetences"), Cas(GRTA_Appariteur, "TXiAppariteur"),
      Cas(GRTA_Contact, "TXiContact"), Cas(GRTA_Eleve, "TXiEleve"), Cas(GRTA_Professeur, "TXiRessource"),
      Cas(GRTA_Responsable, "TXiResponsable"), Cas(GRTA_Utilisateur, "TXiCopieUtilisateur"),
      Cas(GRTP_Appariteur, "TXiAppariteur"), Cas(GRTP_Contact, "TXiContact"), Cas(GRTP_Eleve, "TXiEleve"),
      Cas(GRTP_Professeur, "TXiRessource"), Cas(GRTP_Responsable, "TXiResponsable"),
      Cas(GRTP_Utilisateur, "TXiCopieUtilisateur"), Cas(planning::GContexteNotif_Cours, "TXiCours"),
      Cas(planning::GContexteNotif_CoursAnnule, "TXiAnnulationCours"),
      Cas(planning::GContexteNotif_DemandeReservation, "TXiDemandeReservation"),
      Cas(planning::GContexteNotif_ServiceSondage, "TXiServiceSondage"),
      Cas(planning::GContexteNotif_Stage, "TXiStage"), Cas(planning::GContexteNotif_Devoir, "TXiDevoir"),
      Cas(planning::GContexteNotif_ModeleDocument, "TXiModeleDocument"),
      Cas(planning::GCibleNotif_Appariteur, "TXiAppariteur"), Cas(planning::GCibleNotif_Contact, "TXiContact"),
      Cas(planning::GCibleNotif_Eleve, "TXiEleve"), Cas(planning::GCibleNotif_Professeur, "TXiRessource"),
      Cas(planning::GCibleNotif_Responsable, "TXiResponsable"),
      Cas(planning::GCibleNotif_Utilisateur, "TXiCopieUtilisateur"), Cas(GRIE_Personnel, "TXiAppariteur"),
      Cas(GRIE_Professeur, "TXiRessource"), Cas(GCV_ProgrammeContenu, "TXiProgrammeContenu"),
      Cas(GCV_Programme, "TXiProgramme"), Cas(GCommDiff_SMS, "TXiSMSType"), Cas(GCommDiff_Mail, "TXiMailType"),
      Cas(GSCD_Devoir, "TXiDevoir"), Cas(CTMDOC_AppartenanceRessource, "TXiRessource"),
      Cas(CTMDOC_Famille, "TXiSousFamille"),
  };
  const std::vector<TypeCasGenre> LSansTable = {
      Cas(RP_Materiel, ""), Cas(RP_Inspecteur, ""), Cas(RP_EleveHistorique, ""), Cas(RP_EntiteSync, ""),
      Cas(RP_AliasAgentCollectivite, ""), Cas(GRIE_Utilisateur, ""),
  };
  TComposantsEssai C;
  TBasePropre B = CreerBase(C);
  ASSERT_EQ(LCas.size(), 144u);
  std::vector<const TInfoType*> LGenres;
  for (const TypeCasGenre& L : LCas) {
    TXiClientServeur_* T = B->TableDuGenreOrdinal(L.Genre, L.Ordinal);
    ASSERT_NE(T, nullptr) << L.Genre->Nom << " " << int(L.Ordinal);
    EXPECT_EQ(T->Classe().Nom(), L.Table) << L.Genre->Nom << " " << int(L.Ordinal);
    if (std::find(LGenres.begin(), LGenres.end(), L.Genre) == LGenres.end()) LGenres.push_back(L.Genre);
  }
  for (const TypeCasGenre& L : LSansTable) EXPECT_EQ(B->TableDuGenreOrdinal(L.Genre, L.Ordinal), nullptr) << int(L.Ordinal);
  // Nothing beyond the listed pairs: 144 tables over the 26 enumerations.
  EXPECT_EQ(LGenres.size(), 26u);
  size_t LAssociees = 0;
  for (const TInfoType* G : LGenres)
    for (TXiClientServeur_* T : B->AssocGenres().Tables(G)) LAssociees += T != nullptr;
  EXPECT_EQ(LAssociees, 144u);
  EXPECT_EQ(B->TableDeGenreFamilles(GF_Stage), B->Table<TXiStage>());
  EXPECT_EQ(B->TableDeGenreFamilles(GF_Alternance), B->Table<TXiStage>());
  for (TypeGenreFamilles G : {GF_Professeurs, GF_Classes, GF_Groupes, GF_Salles})
    EXPECT_EQ(B->TableDeGenreFamilles(G), B->Table<TXiRessource>());
  EXPECT_EQ(B->TableDeGenreRessourceSourceIdentifiant(RP_Salle), B->Table<TXiRessource>());
  EXPECT_EQ(B->TableDeGenreRessourceSourceIdentifiant(RP_Materiel), nullptr);
  EXPECT_EQ(B->TableDeGenreFamilles(static_cast<TypeGenreFamilles>(200)), nullptr);
  // An enumeration never associated has no table and gets no array.
  EXPECT_EQ(B->TableDuGenre(TypeGenreProgrTAF{}), nullptr);
  EXPECT_TRUE(B->AssocGenres().Tables(&InfoType<TypeGenreProgrTAF>()).empty());
}

std::vector<std::string> NomsEntrees(const std::vector<TypeEntreeRecue>& AEntrees) {
  std::vector<std::string> L;
  for (const TypeEntreeRecue& E : AEntrees) L.push_back(E.Classe);
  return L;
}

TEST(RosterBaseQV, LesRequetesDansLOrdreAvecLeursEntrees) {
  TComposantsEssai C;
  TBasePropre B = CreerBase(C);
  ASSERT_EQ(B->NombreRequetes(), 105);
  ASSERT_EQ(RosterRequetesQV().size(), 58u);
  ASSERT_EQ(RosterRequetesSecondairesQV().size(), 47u);
  for (int32_t I = 0; I < 105; ++I) {
    const auto& [LNom, LEntrees] = KRequetes[static_cast<size_t>(I)];
    TRequetesXi* R = B->Requetes(I);
    ASSERT_EQ(R->Classe().Nom(), LNom) << I;
    EXPECT_EQ(R->Extensions(), &B->Extensions()) << LNom;
    EXPECT_EQ(R->AssocGenres(), &B->AssocGenres()) << LNom;
    const auto& LLigne = I < 58 ? RosterRequetesQV()[static_cast<size_t>(I)] : RosterRequetesSecondairesQV()[static_cast<size_t>(I - 58)];
    EXPECT_EQ(LLigne.Entrees, LEntrees) << LNom;
    if (auto* L = dynamic_cast<TRequetesEnAttente*>(R)) {
      EXPECT_EQ(NomsEntrees(L->Entrees()), LEntrees) << LNom;
      VerifierEntrees(L->Entrees(), *B, LNom);
    }
  }
  // The queries written already receive the same objects.
  EXPECT_EQ(B->Requete<TRequetesJourFerie>(), B->Requetes(14));
  EXPECT_EQ(B->Requete<TRequetesTypologieCours>()->TableTypologieCours(), B->Table<TXiTypologieCours>());
  EXPECT_EQ(B->Requete<TRequetesTypologieCours>()->ParametresTemps(), B->FParametresTemps);
  EXPECT_EQ(B->Requete<TRequetesVisuLibelleHeure>()->ParametresLibelleHeure(), B->FParametresLibelleHeure);
  EXPECT_EQ(B->Requete<TRequetesCalendrier>()->TableCalendrier(), B->Table<TXiCalendrier>());
  EXPECT_EQ(B->Requete<TRequetesCalendrier>()->TablePeriode(), B->Table<TXiPeriode>());
  // The users-base manager reaches both authentication queries.
  const void* LGestion = B->GestionBaseUtilisateurs().Get();
  ASSERT_NE(LGestion, nullptr);
  EXPECT_EQ(B->Requete<TRequetesAuthentifiant>()->Entrees()[0].Objet, LGestion);
  EXPECT_EQ(B->Requete<TRequetesVisuAuthentifiant>()->Entrees()[1].Objet, LGestion);
}

TEST(RosterBaseQV, SansBaseUtilisateursLesRequetesDAuthentificationRecoiventNil) {
  TComposantsEssai C;
  TypeComposantsBaseQV LSans = C.Composants();
  LSans.GestionBaseUtilisateurs = nullptr;
  TBasePropre B(Creer<TBaseXiQV>(0, nullptr, nullptr, LSans));
  ASSERT_EQ(B->NombreRequetes(), 105);
  EXPECT_EQ(B->Requete<TRequetesAuthentifiant>()->Entrees()[0], (TypeEntreeRecue{"IGestionBaseUtilisateurs", nullptr}));
  EXPECT_EQ(B->Requete<TRequetesVisuAuthentifiant>()->Entrees()[1], (TypeEntreeRecue{"IGestionBaseUtilisateurs", nullptr}));
}

// Public holidays over a grid from Monday 1 September 2025, weeks 1 to 52.
struct TFeries {
  TComposantsEssai C;
  TBasePropre B = CreerBase(C);
  TXiJourFerie& Table = *B->Table<TXiJourFerie>();
  TRequetesJourFerie& Requetes = *B->Requete<TRequetesJourFerie>();
  TFeries() {
    TypeParametresGrilleNouvelleBase G;
    G.Init(EncoderDate(2025, 9, 1), KLundiAuSamedi, 2, 10, 52, 1.0 / 24);
    B->FParametresTemps->Reinitialiser(G);
  }
  static TDateTime Lundi(int32_t ASemaine) { return EncoderDate(2025, 9, 1) + 7.0 * (ASemaine - 1); }
};

TEST(RequetesJourFerie, SemainesEntierementFeriees) {
  TFeries F;
  F.Table.Ajouter({0, TFeries::Lundi(3), TFeries::Lundi(3) + 6});      // Monday to Sunday
  F.Table.Ajouter({0, TFeries::Lundi(5), TFeries::Lundi(5) + 5});      // Monday to Saturday only
  F.Table.Ajouter({0, TFeries::Lundi(8) - 3, TFeries::Lundi(9) + 10});  // a Friday to the Thursday after the next
  EXPECT_FALSE(F.Requetes.SemaineEntierementFeriee(0));
  EXPECT_TRUE(F.Requetes.SemaineEntierementFeriee(3));
  EXPECT_FALSE(F.Requetes.SemaineEntierementFeriee(5)) << "a working Sunday";
  EXPECT_TRUE(F.Requetes.SemaineEntierementFeriee(8));
  EXPECT_TRUE(F.Requetes.SemaineEntierementFeriee(9));
  EXPECT_FALSE(F.Requetes.SemaineEntierementFeriee(10));
  const TypeDomaine LTout = TypeDomaine::De({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(F.Requetes.DomaineSemainesFeriees(LTout), TypeDomaine::De({3, 8, 9}));
  EXPECT_EQ(F.Requetes.DomaineSemainesFeriees(TypeDomaine::De({1, 8})), TypeDomaine::De({8}));
}

TEST(RequetesJourFerie, SemainesDuJourFeriees) {
  struct TypeCas {
    const char* Nom;
    std::vector<std::pair<TDateTime, TDateTime>> Feries;
    TypeJourQV Jour;
    TypeDomaine Attendu;
  };
  const TDateTime L = TFeries::Lundi(4);
  const TypeDomaine LSemaines = TypeDomaine::De({1, 2, 3, 4, 5, 6, 7, 8});
  const std::vector<TypeCas> LCas = {
      {"none", {}, QV_Lundi, {}},
      {"a Wednesday to the next Tuesday, Mondays", {{L + 2, L + 8}}, QV_Lundi, TypeDomaine::De({5})},
      {"the same, Wednesdays", {{L + 2, L + 8}}, QV_Mercredi, TypeDomaine::De({4})},
      {"the same, Thursdays", {{L + 2, L + 8}}, QV_Jeudi, TypeDomaine::De({4})},
      // A short period inside a long one ends first and starts after the Monday: the long one
      // still makes that Monday a holiday.
      {"overlapping periods", {{L - 5, L + 15}, {L + 2, L + 4}}, QV_Lundi, TypeDomaine::De({4, 5, 6})},
      {"two periods", {{TFeries::Lundi(1), TFeries::Lundi(1)}, {TFeries::Lundi(7) - 1, TFeries::Lundi(7)}}, QV_Lundi,
       TypeDomaine::De({1, 7})},
  };
  for (const TypeCas& C : LCas) {
    TFeries F;
    for (const auto& [LDebut, LFin] : C.Feries) F.Table.Ajouter({0, LDebut, LFin});
    EXPECT_EQ(F.Requetes.SemainesDuJourFeriees(C.Jour, LSemaines), C.Attendu) << C.Nom;
    EXPECT_TRUE(F.Requetes.SemainesDuJourFeriees(C.Jour, TypeDomaine()).EstVide()) << C.Nom;
  }
  {
    // 20 December to 10 January with 24 to 26 December: the Mondays of 22 and 29 December and
    // of 5 January (weeks 17 to 19 of a year from 1 September 2025).
    TFeries F;
    F.Table.Ajouter({0, EncoderDate(2025, 12, 20), EncoderDate(2026, 1, 10)});
    F.Table.Ajouter({0, EncoderDate(2025, 12, 24), EncoderDate(2025, 12, 26)});
    TypeDomaine LAnnee;
    LAnnee.AjouterIntervalle(1, 52);
    EXPECT_EQ(F.Requetes.SemainesDuJourFeriees(QV_Lundi, LAnnee), TypeDomaine::De({17, 18, 19}));
    EXPECT_EQ(F.Requetes.SemainesDuJourFeriees(QV_Samedi, LAnnee), TypeDomaine::De({16, 17, 18, 19}));
  }
  // Weeks outside the domain are not asked.
  TFeries F;
  F.Table.Ajouter({0, L, L});
  EXPECT_TRUE(F.Requetes.SemainesDuJourFeriees(QV_Lundi, TypeDomaine::De({1, 2, 3, 5})).EstVide());
}

}  // namespace
}  // namespace qv
