// The query objects of a planning base in their order of creation: the 58 query objects, then
// the 47 display queries. Each row receives tables, parameter sets and queries made before it;
// the users-base manager is nil when the base has none.
#include "base/planning/RosterBaseQV.h"
#include "base/parametres/RequetesXiQV.h"
#include "base/requetes/RequetesEnAttente.h"
#include "base/requetes/RequetesVisuCP_CalculMoyenne.h"
#include "base/requetes/RequetesVisu_CoutHoraire.h"
#include "base/requetes/Requetes_Calendrier.h"
#include "base/requetes/Requetes_CalculMoyenne.h"
#include "base/requetes/Requetes_JourFerie.h"
#include "base/requetes/Requetes_TypologieCours.h"
#include "base/requetes/notation/Requetes_Notation.h"
#include "base/tables/RequetesVisu_Etablissement.h"
#include "base/tables/RequetesVisu_Ponderation.h"
#include "base/tables/RequetesVisu_TypologieCours.h"
#include "CommunProduits/fichiers/XiFichierExterne.h"
#include "CommunProduits/tables/TableCP_FormatImportExport.h"
#include "CommunProduits/tables/TableCP_LienUtile.h"
#include "CommunProduits/tables/TableCP_RapportDImport.h"
#include "CommunProduits/tables/TableCP_RessourceNumeriqueKiosque.h"
#include "CommunProduits/tables/TableCP_SourceIdentifiant.h"
#include "CommunProduits/tables/TableCP_SourceImportAuto.h"
#include "CommunProduits/tables/TableCP_SuiviMaileva.h"
#include "base/tables/TableQV_AbsenceEleve.h"
#include "base/tables/TableQV_AbsenceEleveEnEntreprise.h"
#include "base/tables/TableQV_ActiviteEntreprise.h"
#include "base/tables/TableQV_Amenagement.h"
#include "base/tables/TableQV_AnneeHistorique.h"
#include "base/tables/TableQV_AnnulationCours.h"
#include "base/tables/TableQV_Appariteur.h"
#include "base/tables/TableQV_Appel.h"
#include "base/tables/TableQV_ApportCursus.h"
#include "base/tables/TableQV_Appreciation.h"
#include "base/tables/TableQV_AppreciationParBlocCompetenceEleve.h"
#include "base/tables/TableQV_AppreciationPeriodiqueCompetence.h"
#include "base/tables/TableQV_ArchivageDocument.h"
#include "base/tables/TableQV_Assurance.h"
#include "base/tables/TableQV_Authentifiant.h"
#include "base/tables/TableQV_AutorisationProfesseur.h"
#include "base/tables/TableQV_AvantageEnNature.h"
#include "base/tables/TableQV_AvisFinal.h"
#include "base/tables/TableQV_Calendrier.h"
#include "base/tables/TableQV_CalendrierNotation.h"
#include "base/tables/TableQV_ChoixQCM.h"
#include "base/tables/TableQV_CibleNotificationApplicative.h"
#include "base/tables/TableQV_Civilite.h"
#include "base/tables/TableQV_ClassePrepaDer.h"
#include "base/tables/TableQV_ClientsRestOauth2.h"
#include "base/tables/TableQV_CommunicationDifferee.h"
#include "base/tables/TableQV_Competence.h"
#include "base/tables/TableQV_CompetenceDePublic.h"
#include "base/tables/TableQV_CompositionCompetenceDePublic.h"
#include "base/tables/TableQV_CompteExpediteur.h"
#include "base/tables/TableQV_ConfigurationEDI.h"
#include "base/tables/TableQV_Contact.h"
#include "base/tables/TableQV_ContexteNotificationApplicative.h"
#include "base/tables/TableQV_ContexteVisio.h"
#include "base/tables/TableQV_CopieGroupeUtilisateur.h"
#include "base/tables/TableQV_CopieQCM.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_CorrectionQCM.h"
#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_CoutHoraire.h"
#include "base/tables/TableQV_Cursus.h"
#include "base/tables/TableQV_DatesDeStage.h"
#include "base/tables/TableQV_Decharge.h"
#include "base/tables/TableQV_Decision.h"
#include "base/tables/TableQV_DecisionCompetence.h"
#include "base/tables/TableQV_DemandeReservation.h"
#include "base/tables/TableQV_DemandeReservationHistoriqueCours.h"
#include "base/tables/TableQV_Departement.h"
#include "base/tables/TableQV_Devoir.h"
#include "base/tables/TableQV_DevoirDeRattrapage.h"
#include "base/tables/TableQV_DiplomeBAC.h"
#include "base/tables/TableQV_DispenseEleve.h"
#include "base/tables/TableQV_DisponibiliteCours.h"
#include "base/tables/TableQV_DisponibiliteRessource.h"
#include "base/tables/TableQV_DocumentDeStage.h"
#include "base/tables/TableQV_DocumentJoint.h"
#include "base/tables/TableQV_DocumentPedagogique.h"
#include "base/tables/TableQV_DureeMOBPCO.h"
#include "base/tables/TableQV_EchangeInternational.h"
#include "base/tables/TableQV_EchelleSondage.h"
#include "base/tables/TableQV_Eleve.h"
#include "base/tables/TableQV_EleveHistorique.h"
#include "base/tables/TableQV_EnseignementDistance.h"
#include "base/tables/TableQV_Entete.h"
#include "base/tables/TableQV_Entreprise.h"
#include "base/tables/TableQV_Etablissement.h"
#include "base/tables/TableQV_EtablissementExt.h"
#include "base/tables/TableQV_EvaluationCompetenceEleve.h"
#include "base/tables/TableQV_EvenementStage.h"
#include "base/tables/TableQV_ExecutionQCM.h"
#include "base/tables/TableQV_Famille.h"
#include "base/tables/TableQV_FinancementEtudiant.h"
#include "base/tables/TableQV_FonctionDansEntreprise.h"
#include "base/tables/TableQV_Fonctionnaire.h"
#include "base/tables/TableQV_FondEcran.h"
#include "base/tables/TableQV_FormatImpression.h"
#include "base/tables/TableQV_Formation.h"
#include "base/tables/TableQV_FormationAnnee.h"
#include "base/tables/TableQV_GenreEtablissement.h"
#include "base/tables/TableQV_GenreNotation.h"
#include "base/tables/TableQV_IdSourceIdentifiant.h"
#include "base/tables/TableQV_InfoAfficheePanneauLumineux.h"
#include "base/tables/TableQV_InfoComplementairePanneauxLumineux.h"
#include "base/tables/TableQV_InfoSondage.h"
#include "base/tables/TableQV_InfoSondageChoixReponseSondage.h"
#include "base/tables/TableQV_InfoSondageChoixSondage.h"
#include "base/tables/TableQV_InfoSondageContenuInformation.h"
#include "base/tables/TableQV_InfoSondageContenuSondage.h"
#include "base/tables/TableQV_InfoSondageDestinataireIndividu.h"
#include "base/tables/TableQV_InfoSondageDestinatairePublic.h"
#include "base/tables/TableQV_InfoSondagePartageSondage.h"
#include "base/tables/TableQV_InfoSondageReponseSondage.h"
#include "base/tables/TableQV_InformationBase.h"
#include "base/tables/TableQV_InformationsExpediteur.h"
#include "base/tables/TableQV_InfosDoubleAuthentification.h"
#include "base/tables/TableQV_JourFerie.h"
#include "base/tables/TableQV_JournalisationEchecCAS.h"
#include "base/tables/TableQV_LettreEnvoyee.h"
#include "base/tables/TableQV_LettreType.h"
#include "base/tables/TableQV_LibelleMatiereCursus.h"
#include "base/tables/TableQV_LienParente.h"
#include "base/tables/TableQV_LiensPartie.h"
#include "base/tables/TableQV_Lieu.h"
#include "base/tables/TableQV_LieuEvenement.h"
#include "base/tables/TableQV_Logo.h"
#include "base/tables/TableQV_MailType.h"
#include "base/tables/TableQV_MaquetteBulletin.h"
#include "base/tables/TableQV_MaquetteBulletinMultiAnnee.h"
#include "base/tables/TableQV_MaquetteRecapECTS.h"
#include "base/tables/TableQV_MaquetteReleveDeCompetences.h"
#include "base/tables/TableQV_MaquetteReleveDeNotes.h"
#include "base/tables/TableQV_Matiere.h"
#include "base/tables/TableQV_MatiereCursus.h"
#include "base/tables/TableQV_ModaliteAdmission.h"
#include "base/tables/TableQV_ModeleBanniere.h"
#include "base/tables/TableQV_ModeleCours.h"
#include "base/tables/TableQV_ModeleDocument.h"
#include "base/tables/TableQV_ModeleEtiquette.h"
#include "base/tables/TableQV_ModeleLibelleMatiereCursus.h"
#include "base/tables/TableQV_ModificationTraduction.h"
#include "base/tables/TableQV_Module.h"
#include "base/tables/TableQV_ModuleNotation.h"
#include "base/tables/TableQV_MotifAbsence.h"
#include "base/tables/TableQV_MotifAnnulation.h"
#include "base/tables/TableQV_MotifCotisation.h"
#include "base/tables/TableQV_MotifDecharge.h"
#include "base/tables/TableQV_MotifDispense.h"
#include "base/tables/TableQV_MotifRupture.h"
#include "base/tables/TableQV_Mutuelle.h"
#include "base/tables/TableQV_NiveauAcquisition.h"
#include "base/tables/TableQV_NiveauMention.h"
#include "base/tables/TableQV_NiveauSondage.h"
#include "base/tables/TableQV_NoteDEleve.h"
#include "base/tables/TableQV_NoteDeRattrapageDEleve.h"
#include "base/tables/TableQV_NotificationApplicative.h"
#include "base/tables/TableQV_OffreDeStage.h"
#include "base/tables/TableQV_Oral.h"
#include "base/tables/TableQV_OralDetail.h"
#include "base/tables/TableQV_Organisme.h"
#include "base/tables/TableQV_PanneauLumineux.h"
#include "base/tables/TableQV_ParametreNotationAnnuel.h"
#include "base/tables/TableQV_ParcoursType.h"
#include "base/tables/TableQV_Partition.h"
#include "base/tables/TableQV_PartitionHistorique.h"
#include "base/tables/TableQV_Pays.h"
#include "base/tables/TableQV_Periode.h"
#include "base/tables/TableQV_PeriodeNotation.h"
#include "base/tables/TableQV_PersonnalisationCursus.h"
#include "base/tables/TableQV_PersonnalisationNotification.h"
#include "base/tables/TableQV_Ponderation.h"
#include "base/tables/TableQV_PositionnementEvaluationCompetenceEleve.h"
#include "base/tables/TableQV_Profession.h"
#include "base/tables/TableQV_Programme.h"
#include "base/tables/TableQV_ProgrammeContenu.h"
#include "base/tables/TableQV_ProgrammeTAF.h"
#include "base/tables/TableQV_ProprietaireQCM.h"
#include "base/tables/TableQV_ProtectionCours.h"
#include "base/tables/TableQV_ProtectionModeleCours.h"
#include "base/tables/TableQV_ProtectionRessource.h"
#include "base/tables/TableQV_Province.h"
#include "base/tables/TableQV_PublicationSurInternet.h"
#include "base/tables/TableQV_QCM.h"
#include "base/tables/TableQV_QuestionQCM.h"
#include "base/tables/TableQV_QuestionSondage.h"
#include "base/tables/TableQV_QuestionnaireSondage.h"
#include "base/tables/TableQV_QuotitesProfesseur.h"
#include "base/tables/TableQV_ReferentielCompetences.h"
#include "base/tables/TableQV_RelationAnnulationCoursRessource.h"
#include "base/tables/TableQV_RelationAnnulationCoursSeanceRattrapage.h"
#include "base/tables/TableQV_RelationAppariteurSalle.h"
#include "base/tables/TableQV_RelationArchivageDocumentDestinataire.h"
#include "base/tables/TableQV_RelationArchivageDocumentFichier.h"
#include "base/tables/TableQV_RelationClasseValidationECTS.h"
#include "base/tables/TableQV_RelationCompetencePublicEleve.h"
#include "base/tables/TableQV_RelationCompetences.h"
#include "base/tables/TableQV_RelationCompositionCompetenceMatiere.h"
#include "base/tables/TableQV_RelationCompositionCompetencePeriodeNotation.h"
#include "base/tables/TableQV_RelationContactEntreprise.h"
#include "base/tables/TableQV_RelationCoordinateurPromotion.h"
#include "base/tables/TableQV_RelationCopieQCMChoixQCM.h"
#include "base/tables/TableQV_RelationCopieQCMQuestionQCM.h"
#include "base/tables/TableQV_RelationCours.h"
#include "base/tables/TableQV_RelationCoursCursus.h"
#include "base/tables/TableQV_RelationCoutProfesseur.h"
#include "base/tables/TableQV_RelationCursusModule.h"
#include "base/tables/TableQV_RelationDemandeReservationDestinataire.h"
#include "base/tables/TableQV_RelationDemandeReservationHistoriqueCoursRessource.h"
#include "base/tables/TableQV_RelationDemandeReservationRelationCours.h"
#include "base/tables/TableQV_RelationDemandeReservationSousFamille.h"
#include "base/tables/TableQV_RelationDevoirRessourcePeriodeNotation.h"
#include "base/tables/TableQV_RelationDocumentJoint.h"
#include "base/tables/TableQV_RelationDocumentJointProgramme.h"
#include "base/tables/TableQV_RelationDocumentJointTAF.h"
#include "base/tables/TableQV_RelationElementLettreType.h"
#include "base/tables/TableQV_RelationEleveModuleNotationServiceNotationPeriodeNotation.h"
#include "base/tables/TableQV_RelationEleveNationalite.h"
#include "base/tables/TableQV_RelationEleveResponsable.h"
#include "base/tables/TableQV_RelationEleveRessourcePeriodeNotation.h"
#include "base/tables/TableQV_RelationEleveServiceNotation.h"
#include "base/tables/TableQV_RelationEntrepriseSiegeSuccursale.h"
#include "base/tables/TableQV_RelationFamille.h"
#include "base/tables/TableQV_RelationHistoriqueRessourceEleve.h"
#include "base/tables/TableQV_RelationHistoriqueRessourcePartition.h"
#include "base/tables/TableQV_RelationMaquetteFamille.h"
#include "base/tables/TableQV_RelationMatieres.h"
#include "base/tables/TableQV_RelationModeleCoursFamille.h"
#include "base/tables/TableQV_RelationModeleDocumentCritereTelechargement.h"
#include "base/tables/TableQV_RelationModeleDocumentIndividuTelechargement.h"
#include "base/tables/TableQV_RelationModuleNotationEleve.h"
#include "base/tables/TableQV_RelationOralEleve.h"
#include "base/tables/TableQV_RelationOralRelationCours.h"
#include "base/tables/TableQV_RelationPanneauLumineuxMatiere.h"
#include "base/tables/TableQV_RelationPanneauLumineuxRessource.h"
#include "base/tables/TableQV_RelationPanneauLumineuxTypologie.h"
#include "base/tables/TableQV_RelationParenteCours.h"
#include "base/tables/TableQV_RelationPeriodeNotationModuleNotation.h"
#include "base/tables/TableQV_RelationPeriodeNotationServiceNotation.h"
#include "base/tables/TableQV_RelationProfesseurDiplome.h"
#include "base/tables/TableQV_RelationProgrammeMatiere.h"
#include "base/tables/TableQV_RelationProgrammeServiceEnseignement.h"
#include "base/tables/TableQV_RelationPromotionDecisionCompetence.h"
#include "base/tables/TableQV_RelationQuestionnaireQuestionSondage.h"
#include "base/tables/TableQV_RelationReferentielCompetencesFormation.h"
#include "base/tables/TableQV_RelationRessourceEleve.h"
#include "base/tables/TableQV_RelationRessourceMaquetteBulletin.h"
#include "base/tables/TableQV_RelationRessourceMaquetteReleveDeCompetences.h"
#include "base/tables/TableQV_RelationRessourceMatiere.h"
#include "base/tables/TableQV_RelationRessourcePartition.h"
#include "base/tables/TableQV_RelationRessourcePeriodeNotation.h"
#include "base/tables/TableQV_RelationRessourceSallePreferentielle.h"
#include "base/tables/TableQV_RelationRessourceServiceNotation.h"
#include "base/tables/TableQV_RelationRessources.h"
#include "base/tables/TableQV_RelationServiceEnseignementRessource.h"
#include "base/tables/TableQV_RelationServiceNotationGenreNotation.h"
#include "base/tables/TableQV_RelationServiceNotationModuleNotation.h"
#include "base/tables/TableQV_RelationServiceSondageMail.h"
#include "base/tables/TableQV_RelationServiceSondageRessource.h"
#include "base/tables/TableQV_RelationServicesNotation.h"
#include "base/tables/TableQV_RelationStageAvantageEnNature.h"
#include "base/tables/TableQV_RelationStageMaitreDeStage.h"
#include "base/tables/TableQV_RelationURLProgramme.h"
#include "base/tables/TableQV_RelationURLProgrammeContenu.h"
#include "base/tables/TableQV_RelationURLProgrammeTAF.h"
#include "base/tables/TableQV_RelationVisioDocument.h"
#include "base/tables/TableQV_ReponseQCM.h"
#include "base/tables/TableQV_ReponseSondage.h"
#include "base/tables/TableQV_Responsable.h"
#include "base/tables/TableQV_Ressource.h"
#include "base/tables/TableQV_RessourceCursus.h"
#include "base/tables/TableQV_RessourceHistorique.h"
#include "base/tables/TableQV_RetardEleve.h"
#include "base/tables/TableQV_SMSEnvoye.h"
#include "base/tables/TableQV_SMSType.h"
#include "base/tables/TableQV_SaisieEleveContact.h"
#include "base/tables/TableQV_SaisieEleveEntreprise.h"
#include "base/tables/TableQV_SeanceDeCours.h"
#include "base/tables/TableQV_ServiceEnseignement.h"
#include "base/tables/TableQV_ServiceNotation.h"
#include "base/tables/TableQV_ServiceSondage.h"
#include "base/tables/TableQV_Signature.h"
#include "base/tables/TableQV_SignatureEMail.h"
#include "base/tables/TableQV_Site.h"
#include "base/tables/TableQV_Situation.h"
#include "base/tables/TableQV_SituationPrecedente.h"
#include "base/tables/TableQV_SourceConnexionConnue.h"
#include "base/tables/TableQV_SousFamille.h"
#include "base/tables/TableQV_SousFamilleAdministre.h"
#include "base/tables/TableQV_SpecialiteBAC.h"
#include "base/tables/TableQV_Stage.h"
#include "base/tables/TableQV_StatutInscription.h"
#include "base/tables/TableQV_StatutProfesseur.h"
#include "base/tables/TableQV_SuccessionCours.h"
#include "base/tables/TableQV_SuiviEtudiant.h"
#include "base/tables/TableQV_SuiviStage.h"
#include "base/tables/TableQV_TokenAuthentification.h"
#include "base/tables/TableQV_TokenPush.h"
#include "base/tables/TableQV_TrajetSite.h"
#include "base/tables/TableQV_TravailEleve.h"
#include "base/tables/TableQV_TypeDernierDiplome.h"
#include "base/tables/TableQV_TypeMOBPCO.h"
#include "base/tables/TableQV_TypologieCours.h"
#include "base/tables/TableQV_TypologiePeriode.h"
#include "base/tables/TableQV_URL.h"
#include "base/tables/TableQV_UniteRattachement.h"
#include "base/tables/TableQV_ValidationECTS.h"
#include "base/tables/TableQV_Visio.h"

namespace qv {

const TypeRosterRequetesQV& RosterRequetesQV() {
  static const TypeRosterRequetesQV LRoster = {
    LigneRequetes<TRequetesAdministre, TXiMatiere, TXiRessource, TXiEleve, TXiCours, TXiAnnulationCours, TXiDemandeReservation, TXiRelationDemandeReservationDestinataire, TXiCopieUtilisateur, TXiCalendrier, TXiCursus, TXiEvaluationCompetenceEleve, TXiFamille, TXiInfoSondage, TXiInfoSondageDestinataireIndividu, TXiInfoSondagePartageSondage, TXiModeleCours, TXiModule, TXiCalendrierNotation, TXiContact, TXiPanneauLumineux, TXiPeriodeNotation, TXiEntreprise, TXiAbsenceEleve, TXiRetardEleve, TXiSuiviEtudiant, TXiOffreDeStage, TXiDispenseEleve, TXiTypologieCours, TXiSuiviStage, TXiDocumentPedagogique, TXiModeleDocument>(),
    LigneRequetes<TRequetesAdministreUtilisateur, TXiCopieUtilisateur, TXiCopieGroupeUtilisateur>(),
    LigneRequetes<TRequetesArchivageDocument, TXiArchivageDocument, TXiRelationArchivageDocumentDestinataire, TXiRelationArchivageDocumentFichier>(),
    LigneRequetes<TRequetesAuthentifiant, IGestionBaseUtilisateurs, TXiAuthentifiant>(),
    LigneRequetes<TRequetesCalculMoyenne, TParametresNotation>(),
    LigneRequetes<TRequetesCalendrier, TXiCalendrier, TXiPeriode>(),
    LigneRequetes<TRequetesClasses, TXiRessource, TXiRelationRessources, TXiRelationFamille, TXiRelationRessourcePartition, TXiRelationRessourceEleve, TXiPartition>(),
    LigneRequetes<TRequetesCursus, TXiCursus, TXiModule, TXiRelationCursusModule, TXiMatiereCursus, TXiApportCursus, TXiPersonnalisationCursus, TXiRessource, TXiRessourceCursus, TXiLibelleMatiereCursus, TXiTypologieCours, TXiPeriode, TParametresTemps>(),
    LigneRequetes<TRequetesDecharge, TXiDecharge, TXiCoutHoraire>(),
    LigneRequetes<TRequetesFamille, TXiFamille, TXiSousFamille, TXiRelationFamille, TXiSousFamilleAdministre, TXiCopieUtilisateur, TXiCopieGroupeUtilisateur, TRequetesAdministreUtilisateur>(),
    LigneRequetes<TRequetesIdSourceIdentifiant, planning::TXiIdSourceIdentifiant, TXiSourceIdentifiant>(),
    LigneRequetes<TRequetesAppariteur, TXiAppariteur, TRequetesAuthentifiant, TRequetesIdSourceIdentifiant>(),
    LigneRequetes<TRequetesContact, TRequetesAuthentifiant, TRequetesIdSourceIdentifiant, TXiRelationContactEntreprise>(),
    LigneRequetes<TRequetesInformationsExpediteur, planning::TXiInformationsExpediteur, TXiCompteExpediteur, TXiRessource, TXiAppariteur>(),
    LigneRequetes<TRequetesJourFerie, TXiJourFerie, TParametresTemps>(),
    LigneRequetes<TRequetesMessage, TXiFichierExterne, TXiLettreEnvoyee, TXiLettreType, TXiMotifAbsence, TXiRelationElementLettreType, TXiSMSEnvoye, TXiSMSType, TXiModeleDocument, TXiArchivageDocument>(),
    LigneRequetes<TRequetesModelesCours, TXiModeleCours, TXiCopieGroupeUtilisateur, TXiCopieUtilisateur, TXiProtectionModeleCours, TParametresTemps, TRequetesAdministreUtilisateur>(),
    LigneRequetes<TRequetesPeriode, TParametresTemps, TXiPeriode>(),
    LigneRequetes<TRequetesPhoto, TXiFichierExterne, TXiEleve, TXiRessource>(),
    LigneRequetes<TRequetesPublicationSurInternet, TXiPublicationSurInternet, TParametresSite, TParametresConfiguration>(),
    LigneRequetes<TRequetesResponsable, TRequetesAuthentifiant, TRequetesIdSourceIdentifiant>(),
    LigneRequetes<TRequetesSaisieEleveEnEntreprise, TXiStage, TXiSaisieEleveEntreprise, TXiSaisieEleveContact>(),
    LigneRequetes<TRequetesSalles, TXiRessource, TXiRelationRessources, TXiAuthentifiant, TXiCoutHoraire>(),
    LigneRequetes<TRequetesRessources, TParametresConfiguration, TXiRessource, TXiRelationRessources, TXiRelationFamille, TXiRelationRessourcePartition, TXiProtectionRessource, TXiCopieUtilisateur, TRequetesSalles, TRequetesClasses, TRequetesAdministreUtilisateur>(),
    LigneRequetes<TRequetesCours, TXiCours, TXiRelationParenteCours, TXiRelationCours, TXiRessource, TXiJourFerie, TRequetesRessources, TRequetesAdministreUtilisateur, TXiDisponibiliteCours, TXiProtectionCours, TXiCopieUtilisateur, TFactoryTypeSemaineEtPlace, TParametresTemps, TParametresLibelleHeure, TParametresDemiPension>(),
    LigneRequetes<TRequetesDemandeReservation, TXiRessource, TXiDemandeReservation, TXiRelationDemandeReservationDestinataire, TXiDemandeReservationHistoriqueCours, TXiRelationDemandeReservationHistoriqueCoursRessource, TXiRelationDemandeReservationRelationCours, TXiCopieUtilisateur, TXiCours, TXiRelationCours, TXiRelationDemandeReservationSousFamille, TParametresTemps, TRequetesAdministreUtilisateur, TRequetesCours>(),
    LigneRequetes<TRequetesDisponibilite, TXiDisponibiliteRessource, TXiDisponibiliteCours, TXiCours, TRequetesCours, TRequetesSalles, TParametresTemps>(),
    LigneRequetes<TRequetesEleves, TXiEleve, TXiFormationAnnee, TXiRessource, TXiRelationRessourceEleve, TXiPartition, TXiRelationRessourcePartition, TRequetesAuthentifiant, TRequetesIdSourceIdentifiant, TRequetesRessources, TRequetesClasses, TParametresTemps>(),
    LigneRequetes<TRequetesLiensPartie, TXiLiensPartie, TXiRessource, TParametresConfiguration, TParametresTemps, TRequetesRessources, TRequetesEleves>(),
    LigneRequetes<TRequetesModeleDocument, TXiMailType, TXiModeleDocument, TXiRelationEleveResponsable, TXiRelationModeleDocumentIndividuTelechargement, TXiRelationModeleDocumentCritereTelechargement, TRequetesEleves, TRequetesFamille>(),
    LigneRequetes<TRequetesProfesseurs, TXiRessource, TXiCours, TXiMatiere, TXiRelationCours, TXiRelationProfesseurDiplome, TXiRelationCoordinateurPromotion, TXiRelationRessourceMatiere, TXiRelationCoutProfesseur, TXiRelationRessourceServiceNotation, TXiServiceNotation, TXiCoutHoraire, TXiStatutProfesseur, TXiQuotitesProfesseur, TXiAutorisationProfesseur, TXiInfosDoubleAuthentification, TRequetesAuthentifiant, TRequetesIdSourceIdentifiant, TRequetesRessources>(),
    LigneRequetes<TRequetesRessourcesCours, TXiRessource, TXiCours, TXiRelationCours, TXiCoutHoraire, TRequetesCours, TRequetesRessources, TRequetesProfesseurs, TRequetesClasses, TRequetesSalles, TParametresTemps>(),
    LigneRequetes<TRequetesGroupeDeSalles, TXiRessource, TRequetesSalles, TXiRelationAppariteurSalle, TRequetesRessources, TRequetesRessourcesCours>(),
    LigneRequetes<TRequetesServiceEnseignement, TXiServiceEnseignement, TXiRelationServiceEnseignementRessource, TXiCours, TXiSeanceDeCours, TRequetesCours, TParametresConfiguration>(),
    LigneRequetes<TRequetesProgression, TXiCours, TXiSeanceDeCours, TXiRessource, TXiProgramme, TXiProgrammeTAF, TXiProgrammeContenu, TXiQCM, TXiCopieQCM, TXiURL, TXiContexteVisio, TXiExecutionQCM, TXiDocumentJoint, TXiRelationDocumentJoint, TXiRelationDocumentJointProgramme, TXiRelationDocumentJointTAF, TXiServiceEnseignement, TXiRelationServiceEnseignementRessource, TXiRelationURLProgramme, TXiRelationURLProgrammeContenu, TXiRelationURLProgrammeTAF, TXiTravailEleve, TRequetesCours, TRequetesEleves, TParametresTemps, TParametresConfiguration, TXiRelationProgrammeMatiere, TXiRelationProgrammeServiceEnseignement, TRequetesServiceEnseignement, TXiRelationRessourceMatiere, TRequetesProfesseurs>(),
    LigneRequetes<TRequetesSites, TXiCours, TXiRelationCours, TXiRessource, TXiSite, TXiTrajetSite, TRequetesCours, TRequetesRessources, TRequetesSalles, TParametresTemps>(),
    LigneRequetes<TRequetesAnnulationCours, TXiAnnulationCours, TXiAppariteur, TXiCoutHoraire, TXiMotifAnnulation, TXiRelationAnnulationCoursRessource, TXiRelationRessourceEleve, TXiRelationAppariteurSalle, TXiRessource, TXiSite, TXiPonderation, TXiCours, TXiRelationAnnulationCoursSeanceRattrapage, TRequetesRessources, TRequetesProfesseurs, TRequetesEleves, TRequetesSalles, TRequetesSites, TParametresTemps, TRequetesCours>(),
    LigneRequetes<TRequetesElevesCours, TXiEleve, TXiRelationRessourceEleve, TXiRelationCours, TXiCours, TXiAnnulationCours, TRequetesCours, TRequetesAnnulationCours, TRequetesEleves, TRequetesRessources, TParametresTemps>(),
    LigneRequetes<TRequetesDispenseEleve, TParametresTemps, TParametresDemiPension, TXiCours, TXiDispenseEleve, TRequetesElevesCours>(),
    LigneRequetes<TRequetesMatieres, TXiMatiere, TXiRelationRessourceMatiere, TXiRessource, TXiCours, TXiAnnulationCours, TXiDemandeReservationHistoriqueCours, TXiMatiereCursus, TParametresTemps, TRequetesEleves, TRequetesCours, TRequetesAnnulationCours>(),
    LigneRequetes<TRequetesCoursCursus, TXiCours, TXiRessource, TXiPeriode, TXiRelationCours, TXiRelationCoursCursus, TXiRessourceCursus, TXiRelationCursusModule, TXiMatiereCursus, TParametresTemps, TRequetesMatieres, TRequetesCours, TRequetesCursus, TRequetesCalendrier>(),
    LigneRequetes<TRequetesOral, TParametresTemps, TXiOral, TXiOralDetail, TXiRelationOralRelationCours, TXiRelationOralEleve, TXiCours, TXiMatiere, TXiRelationCours, TXiRessource, TRequetesElevesCours, TRequetesCours, TRequetesEleves>(),
    LigneRequetes<TRequetesCoursProtectionDemande, TXiCours, TXiProtectionCours, TXiRelationParenteCours, TParametresTemps, TRequetesCours, TRequetesDisponibilite, TRequetesDemandeReservation, TRequetesOral>(),
    LigneRequetes<TRequetesPanneauLumineux, TXiRelationPanneauLumineuxRessource, TXiRelationPanneauLumineuxMatiere, TXiRelationPanneauLumineuxTypologie, TXiCours, TXiRelationCours, TXiAnnulationCours, TXiInfoAfficheePanneauLumineux, TXiRessource, TRequetesAuthentifiant, TRequetesClasses, TRequetesAnnulationCours>(),
    LigneRequetes<TRequetesRetardEleve, TXiRetardEleve, TXiCours, TRequetesElevesCours, TParametresTemps>(),
    LigneRequetes<TRequetesSeance, TXiCours, TXiRelationCours, TXiRelationRessourceEleve, TXiAbsenceEleve, TXiMotifAbsence, TXiRessource, TXiJourFerie, TXiDispenseEleve, TRequetesCours, TRequetesEleves, TRequetesElevesCours, TRequetesDispenseEleve, TRequetesMatieres, TFactoryTypeSemaineEtPlace, TParametresTemps>(),
    LigneRequetes<TRequetesFinancementEtudiant, TXiCours, TXiOrganisme, TXiFinancementEtudiant, TParametresTemps, TRequetesCours, TRequetesElevesCours, TRequetesSeance>(),
    LigneRequetes<TRequetesSondages, TXiRessource, TXiServiceSondage, TXiRelationServiceSondageRessource, TXiQuestionnaireSondage, TXiRelationQuestionnaireQuestionSondage, TXiReponseSondage, TRequetesCours>(),
    LigneRequetes<TRequetesStage, TXiStage, TXiEntreprise, TXiContact, TXiOffreDeStage, TXiDatesDeStage, TXiRelationContactEntreprise, TXiRelationStageMaitreDeStage, TXiSaisieEleveEntreprise, TXiJourFerie, TXiPeriode, TXiTypologiePeriode, TXiRessource, TXiAbsenceEleveEnEntreprise, TRequetesCours, TRequetesEleves, TRequetesElevesCours, TRequetesPeriode, TParametresDemiPension, TParametresLibelleHeure, TParametresTemps, TParametresConfiguration>(),
    LigneRequetes<TRequetesAbsenceEleve, TXiAbsenceEleve, TXiCours, TXiDocumentJoint, TXiRelationElementLettreType, TRequetesSeance, TRequetesStage, TRequetesDispenseEleve, TRequetesCours, TRequetesElevesCours, TParametresTemps, TParametresConfiguration>(),
    LigneRequetes<TRequetesCompetences, TXiCalendrierNotation, TXiCompetence, TXiCompetenceDePublic, TXiCompositionCompetenceDePublic, TXiRelationCompetences, TXiReferentielCompetences, TXiRelationCompositionCompetenceMatiere, TXiRelationCompositionCompetencePeriodeNotation, TXiRelationCoordinateurPromotion, TXiRelationReferentielCompetencesFormation, TXiRelationRessourcePeriodeNotation, TXiRelationRessourceMaquetteReleveDeCompetences, TXiEvaluationCompetenceEleve, TXiNiveauAcquisition, TXiPeriodeNotation, TXiStage, TRequetesCours, TRequetesEleves, TRequetesStage, TParametresTemps>(),
    LigneRequetes<TRequetesInfoSondage, TXiInfoSondage, TXiInfoSondageContenuInformation, TXiInfoSondageContenuSondage, TXiInfoSondageDestinataireIndividu, TXiInfoSondageDestinatairePublic, TXiInfoSondageReponseSondage, TXiInfoSondageChoixReponseSondage, TXiRessource, TXiRelationEleveResponsable, TXiRelationAppariteurSalle, TRequetesRessources, TRequetesCours, TRequetesEleves, TRequetesStage, TParametresTemps>(),
    LigneRequetes<TRequetesNotation, TRequetesCalculMoyenne, TRequetesEleves, TRequetesRessources, TRequetesClasses, TRequetesAbsenceEleve, TRequetesRetardEleve, TRequetesSeance, TParametresTemps, TParametresNotation, TParametresConfiguration, TXiAppreciation, TXiDevoir, TXiDevoirDeRattrapage, TXiNiveauMention, TXiNoteDEleve, TXiNoteDeRattrapageDEleve, TXiPeriodeNotation, TXiCalendrierNotation, TXiGenreNotation, TXiServiceNotation, TXiRelationServicesNotation, TXiModuleNotation, TXiMaquetteBulletin, TXiMaquetteBulletinMultiAnnee, TXiRelationHistoriqueRessourceEleve, TXiRelationPeriodeNotationModuleNotation, TXiRelationPeriodeNotationServiceNotation, TXiRelationRessourceEleve, TXiRelationRessourcePeriodeNotation, TXiRelationEleveRessourcePeriodeNotation, TXiRelationRessourceServiceNotation, TXiRelationServiceNotationGenreNotation, TXiRelationServiceNotationModuleNotation, TXiRelationEleveServiceNotation, TXiRelationDevoirRessourcePeriodeNotation, TXiRelationCoordinateurPromotion, TXiRessource, TXiRelationRessourceMaquetteBulletin, TXiRelationModuleNotationEleve, TXiValidationECTS>(),
    LigneRequetes<TRequetesNotationHistorique, TParametresTemps, TParametresNotation, TRequetesCalculMoyenne, TRequetesNotation, TRequetesRessources, TXiAnneeHistorique, TXiCalendrierNotation, TXiDevoir, TXiDevoirDeRattrapage, TXiEleve, TXiEleveHistorique, TXiGenreNotation, TXiMaquetteBulletinMultiAnnee, TXiModuleNotation, TXiParametreNotationAnnuel, TXiPeriodeNotation, TXiRelationHistoriqueRessourceEleve, TXiRelationDevoirRessourcePeriodeNotation, TXiRelationEleveRessourcePeriodeNotation, TXiRelationModuleNotationEleve, TXiRelationPeriodeNotationModuleNotation, TXiRelationPeriodeNotationServiceNotation, TXiRelationRessourceEleve, TXiRelationRessourcePeriodeNotation, TXiRelationRessourceServiceNotation, TXiRelationServiceNotationGenreNotation, TXiRelationServiceNotationModuleNotation, TXiRelationServicesNotation, TXiRessource, TXiRessourceHistorique, TXiServiceNotation, TXiValidationECTS>(),
    LigneRequetes<TRequetesQCM, TXiChoixQCM, TXiCopieQCM, TXiCorrectionQCM, TXiDevoir, TXiExecutionQCM, TXiProgrammeTAF, TXiQuestionQCM, TXiQCM, TXiReponseQCM, TXiRelationCopieQCMChoixQCM, TXiRelationCopieQCMQuestionQCM, TXiServiceEnseignement, TRequetesNotation, TRequetesProgression, TParametresLibelleHeure, TParametresTemps>(),
    LigneRequetes<TRequetesTauxOccupation, TParametresTemps, TParametresDemiPension, TXiJourFerie, TXiRessource, TXiDisponibiliteRessource, TRequetesJourFerie, TRequetesRessources>(),
    LigneRequetes<TRequetesTravailEleve, TXiDocumentJoint, TXiProgrammeTAF, TXiTravailEleve, TXiRelationProgrammeServiceEnseignement, TRequetesProgression>(),
    LigneRequetes<TRequetesTypologieCours, TXiTypologieCours, TParametresTemps>(),
  };
  return LRoster;
}

const TypeRosterRequetesQV& RosterRequetesSecondairesQV() {
  static const TypeRosterRequetesQV LRoster = {
    LigneRequetes<TRequetesVisuAppariteur, TXiAppariteur, TXiRelationAppariteurSalle, TXiAuthentifiant, TXiCivilite, TXiLieu, TXiProvince, TXiPays, TRequetesAppariteur, TRequetesAuthentifiant, TRequetesIdSourceIdentifiant>(),
    LigneRequetes<TRequetesVisuCalculMoyenne, TXiGenreNotation, TXiModuleNotation, TXiRelationEleveRessourcePeriodeNotation, TXiRelationEleveServiceNotation, TXiRelationPeriodeNotationModuleNotation, TXiRelationPeriodeNotationServiceNotation, TXiRelationRessourcePeriodeNotation, TXiRelationServiceNotationGenreNotation, TXiRelationServicesNotation, TXiRessource, TXiServiceNotation, TRequetesCalculMoyenne, TRequetesNotation>(),
    LigneRequetes<TRequetesVisuCalendrier, TXiCalendrier, TXiPeriode, TXiRessource>(),
    LigneRequetes<TRequetesVisuClasse, TXiRessource, TXiPartition, TXiRelationRessourcePartition, TRequetesRessources, TRequetesClasses>(),
    LigneRequetes<TRequetesVisuCoutHoraire, TXiCoutHoraire, TParametresConfiguration>(),
    LigneRequetes<TRequetesVisuCPCalculMoyenne, TRequetesCalculMoyenne>(),
    LigneRequetes<TRequetesVisuCursus, TXiCursus, TXiModule, TXiRessourceCursus, TXiRessource, TXiCalendrier, TXiPeriode, TRequetesCursus, TRequetesVisuCalendrier>(),
    LigneRequetes<TRequetesVisuDispenseEleve, TXiDispenseEleve, TXiMatiere, TXiMotifDispense, TRequetesDispenseEleve, TRequetesSeance, TParametresLibelleHeure, TParametresTemps>(),
    LigneRequetes<TRequetesVisuEntreprise, TXiAssurance, TXiEntreprise, TXiContact, TXiRelationContactEntreprise, TXiLieu, TXiPays, TXiActiviteEntreprise, TXiProvince, TXiCivilite, TParametresConfiguration>(),
    LigneRequetes<TRequetesVisuContact, TRequetesVisuEntreprise, TRequetesContact, TRequetesAuthentifiant, TRequetesIdSourceIdentifiant, TXiContact, TXiCivilite, TXiLieu, TXiPays, TXiEntreprise, TXiFonctionDansEntreprise, TXiProvince, TXiRelationContactEntreprise>(),
    LigneRequetes<TRequetesVisuEtablissement, TXiEtablissement, TXiGenreEtablissement, TXiLieu>(),
    LigneRequetes<TRequetesVisuFamille, TXiFamille, TXiRelationFamille, TXiSousFamille, TXiSousFamilleAdministre, TXiCopieUtilisateur, TXiCopieGroupeUtilisateur>(),
    LigneRequetes<TRequetesVisuFinancementEtudiant, TXiOrganisme, TXiFinancementEtudiant, TParametresConfiguration>(),
    LigneRequetes<TRequetesVisuGroupe, TXiRessource>(),
    LigneRequetes<TRequetesVisuLibelleHeure, TParametresTemps, TParametresLibelleHeure>(),
    LigneRequetes<TRequetesVisuMatiere, TXiMatiere, TParametresTemps>(),
    LigneRequetes<TRequetesVisuAbsenceEleve, TXiAbsenceEleve, TXiCours, TXiMotifAbsence, TRequetesElevesCours, TRequetesSeance, TRequetesVisuMatiere, TRequetesMatieres, TParametresTemps>(),
    LigneRequetes<TRequetesVisuOral, TParametresLibelleHeure, TParametresTemps, TXiOral, TXiOralDetail, TXiRelationOralEleve, TXiCours, TRequetesCours, TRequetesOral>(),
    LigneRequetes<TRequetesVisuOrganisme, TXiCivilite, TXiLieu, TXiPays, TXiProvince, TXiOrganisme>(),
    LigneRequetes<TRequetesVisuPanneauLumineux, TXiAuthentifiant, TRequetesPanneauLumineux>(),
    LigneRequetes<TRequetesVisuParametresTemps, TParametresLibelleHeure, TParametresTemps>(),
    LigneRequetes<TRequetesVisuPonderation, TXiPonderation>(),
    LigneRequetes<TRequetesVisuProfesseur, TXiRessource, TXiCivilite, TXiLieu, TXiPays, TXiStatutProfesseur, TXiCoutHoraire, TXiRelationCoutProfesseur, TXiAuthentifiant, TXiProvince, TXiAutorisationProfesseur, TXiMutuelle, TRequetesProfesseurs, TRequetesAuthentifiant, TRequetesIdSourceIdentifiant, TParametresConfiguration, TRequetesVisuClasse, TRequetesVisuCoutHoraire>(),
    LigneRequetes<TRequetesVisuProgression, TXiProgramme, TXiProgrammeContenu, TXiSeanceDeCours, TXiRelationProgrammeServiceEnseignement, TXiContexteVisio, TXiVisio, TRequetesCours, TRequetesProgression, TRequetesVisuProfesseur>(),
    LigneRequetes<TRequetesVisuResponsable, TXiResponsable, TXiCivilite, TXiLieu, TXiPays, TXiRessource, TXiEleve, TXiRelationEleveResponsable, TXiRelationRessourceEleve, TXiAuthentifiant, TXiProvince, TRequetesAuthentifiant, TRequetesIdSourceIdentifiant, TRequetesResponsable>(),
    LigneRequetes<TRequetesVisuResponsableEntreprise, TXiEntreprise, TXiContact, TXiRelationContactEntreprise, TXiCivilite, TXiLieu, TXiPays, TXiFonctionDansEntreprise, TXiActiviteEntreprise, TXiProvince>(),
    LigneRequetes<TRequetesVisuRetardEleve, TXiCours, TXiMotifAbsence, TXiRetardEleve, TFactoryTypeSemaineEtPlace, TRequetesElevesCours, TRequetesVisuMatiere, TRequetesMatieres>(),
    LigneRequetes<TRequetesVisuSalle, TXiRessource, TXiSite, TXiAuthentifiant, TXiCoutHoraire, TXiProtectionRessource, TXiCopieUtilisateur, TXiCopieGroupeUtilisateur, TParametresSite, TParametresConfiguration, TRequetesSalles, TRequetesRessources, TRequetesAdministreUtilisateur, TRequetesVisuCoutHoraire>(),
    LigneRequetes<TRequetesVisuRessources, TXiDocumentJoint, TXiPartition, TXiRessource, TXiSite, TXiRelationRessourcePartition, TXiRelationClasseValidationECTS, TXiValidationECTS, TRequetesRessources, TRequetesRessourcesCours, TRequetesClasses, TRequetesVisuClasse, TRequetesVisuProfesseur, TRequetesVisuGroupe, TRequetesVisuSalle, TParametresTemps>(),
    LigneRequetes<TRequetesVisuCoursRessource, TXiCours, TXiRessource, TRequetesCours, TRequetesRessources, TRequetesVisuRessources, TRequetesVisuClasse, TRequetesVisuProfesseur, TRequetesVisuSalle, TRequetesVisuGroupe>(),
    LigneRequetes<TRequetesVisuDecharge, TXiMotifDecharge, TXiDecharge, TRequetesVisuClasse, TRequetesVisuRessources>(),
    LigneRequetes<TRequetesVisuEleve, TXiEleve, TXiRelationRessourceEleve, TXiRelationEleveNationalite, TXiCivilite, TXiLieu, TXiPays, TXiEtablissementExt, TXiCopieUtilisateur, TXiCopieGroupeUtilisateur, TXiAuthentifiant, TXiProvince, TXiModaliteAdmission, TXiRessource, TXiFormationAnnee, TRequetesVisuRessources, TRequetesVisuClasse, TRequetesVisuGroupe, TRequetesEleves, TRequetesElevesCours, TRequetesAuthentifiant, TRequetesIdSourceIdentifiant, TParametresTemps>(),
    LigneRequetes<TRequetesVisuAuthentifiant, TXiAuthentifiant, IGestionBaseUtilisateurs, TRequetesVisuProfesseur, TRequetesVisuEleve, TRequetesVisuResponsable, TRequetesVisuAppariteur, TRequetesVisuContact>(),
    LigneRequetes<TRequetesVisuIndividu, TRequetesVisuRessources, TRequetesVisuEleve, TRequetesVisuAppariteur, TRequetesVisuContact, TRequetesVisuResponsable, TXiAppariteur, TXiContact, TXiResponsable, TXiCopieUtilisateur, TXiRelationContactEntreprise>(),
    LigneRequetes<TRequetesVisuInfoSondage, TXiInfoSondage, TXiInfoSondageDestinataireIndividu, TXiInfoSondageDestinatairePublic, TXiInfoSondageContenuInformation, TXiInfoSondageContenuSondage, TXiInfoSondageChoixSondage, TXiInfoSondageReponseSondage, TXiInfoSondageChoixReponseSondage, TXiRelationContactEntreprise, TXiRessource, TXiDocumentJoint, TRequetesInfoSondage, TRequetesVisuRessources, TRequetesVisuIndividu, TParametresTemps, TParametresConfiguration>(),
    LigneRequetes<TRequetesVisuModifiant, TXiContact, TXiCopieUtilisateur, TXiEleve, TXiRessource, TXiResponsable, TRequetesVisuContact, TRequetesVisuEleve, TRequetesVisuProfesseur, TRequetesVisuResponsable, TRequetesAdministreUtilisateur>(),
    LigneRequetes<TRequetesVisuNotation, TParametresNotation, TXiCalendrierNotation, TXiDevoir, TXiDevoirDeRattrapage, TXiGenreNotation, TXiMatiere, TXiModuleNotation, TXiNoteDEleve, TXiNoteDeRattrapageDEleve, TXiNiveauMention, TXiPeriodeNotation, TXiRelationDevoirRessourcePeriodeNotation, TXiRelationRessourceServiceNotation, TXiRelationServiceNotationGenreNotation, TXiRelationServiceNotationModuleNotation, TXiServiceNotation, TXiStage, TXiAbsenceEleveEnEntreprise, TRequetesCalculMoyenne, TRequetesMatieres, TRequetesNotation, TRequetesRessources, TRequetesVisuCPCalculMoyenne, TRequetesVisuMatiere, TRequetesVisuProfesseur, TRequetesVisuRessources>(),
    LigneRequetes<TRequetesVisuServiceEnseignement, TXiRelationServiceEnseignementRessource, TXiServiceEnseignement, TXiCours, TXiSeanceDeCours, TRequetesServiceEnseignement, TRequetesVisuMatiere, TRequetesVisuRessources, TRequetesVisuProfesseur, TParametresTemps>(),
    LigneRequetes<TRequetesVisuSites, TXiSite, TXiTrajetSite, TXiRessource, TRequetesSites, TRequetesCours, TRequetesVisuParametresTemps, TParametresTemps>(),
    LigneRequetes<TRequetesVisuSondages, TXiServiceSondage, TRequetesSondages>(),
    LigneRequetes<TRequetesVisuStage, TXiStage, TXiEntreprise, TXiContact, TXiOffreDeStage, TXiAvantageEnNature, TXiCopieUtilisateur, TXiSuiviStage, TXiRelationContactEntreprise, TXiRelationStageMaitreDeStage, TXiRelationStageAvantageEnNature, TXiEvenementStage, TRequetesVisuEleve, TRequetesVisuEntreprise, TRequetesVisuContact, TRequetesVisuProfesseur>(),
    LigneRequetes<TRequetesVisuCompetences, TRequetesCompetences, TXiAppreciationParBlocCompetenceEleve, TXiContact, TXiCompetence, TXiCompetenceDePublic, TXiCompositionCompetenceDePublic, TXiEvaluationCompetenceEleve, TXiCalendrierNotation, TXiDecisionCompetence, TXiMaquetteReleveDeCompetences, TXiNiveauAcquisition, TXiPeriodeNotation, TXiRelationCompositionCompetenceMatiere, TXiRelationCompositionCompetencePeriodeNotation, TXiRelationPromotionDecisionCompetence, TXiRelationRessourcePeriodeNotation, TXiStage, TRequetesVisuContact, TRequetesVisuMatiere, TRequetesVisuNotation, TRequetesVisuProfesseur, TRequetesVisuStage, TParametresCompetences>(),
    LigneRequetes<TRequetesVisuTravailEleve, TXiTravailEleve, TXiDocumentJoint, TXiRelationServiceEnseignementRessource, TRequetesProgression, TRequetesTravailEleve, TRequetesVisuEleve, TRequetesVisuRessources>(),
    LigneRequetes<TRequetesVisuTypologieCours, TXiTypologieCours>(),
    LigneRequetes<TRequetesVisuAnnulationCours, TXiAnnulationCours, TXiMotifAnnulation, TXiRelationAnnulationCoursRessource, TXiCours, TParametresTemps, TParametresLibelleHeure, TRequetesAnnulationCours, TRequetesVisuParametresTemps, TRequetesVisuTypologieCours, TRequetesVisuSalle>(),
    LigneRequetes<TRequetesVisuCours, TXiCours, TXiCopieUtilisateur, TXiCopieGroupeUtilisateur, TXiDocumentJoint, TXiRelationCoursCursus, TParametresTemps, TParametresLibelleHeure, TRequetesCours, TXiProtectionCours, TRequetesVisuParametresTemps, TRequetesVisuProfesseur, TRequetesVisuTypologieCours, TRequetesVisuCursus, TRequetesVisuMatiere, TRequetesAdministreUtilisateur, TRequetesVisuModifiant>(),
    LigneRequetes<TRequetesVisuDemandeReservation, TXiDemandeReservation, TXiRelationDemandeReservationDestinataire, TXiCopieGroupeUtilisateur, TXiCopieUtilisateur, TXiRelationCours, TXiDemandeReservationHistoriqueCours, TXiRelationDemandeReservationHistoriqueCoursRessource, TXiPeriode, TXiRessource, TXiTypologieCours, TParametresTemps, TParametresLibelleHeure, TRequetesAdministreUtilisateur, TRequetesCours, TRequetesDemandeReservation, TRequetesFamille, TRequetesVisuGroupe, TRequetesVisuClasse, TRequetesVisuSalle, TRequetesVisuProfesseur, TRequetesVisuFamille, TRequetesVisuModifiant, TRequetesVisuParametresTemps, TRequetesVisuTypologieCours>(),
  };
  return LRoster;
}

}  // namespace qv
