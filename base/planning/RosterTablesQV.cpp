// The 294 tables of a planning base in their order of creation, which is also the order in
// which the stored base writes and reads them: each row comes after every table it receives.
// Inputs: parameter sets first, then tables, each group in alphabetical order of the classes.
#include "base/planning/RosterBaseQV.h"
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

const TypeRosterTablesQV& RosterTablesQV() {
  static const TypeRosterTablesQV LRoster = {
    LigneTable<TXiActiviteEntreprise>(),
    LigneTable<TXiAmenagement>(),
    LigneTable<TXiAnneeHistorique>(),
    LigneTable<TXiAssurance>(),
    LigneTable<TXiAutorisationProfesseur>(),
    LigneTable<TXiAvantageEnNature>(),
    LigneTable<TXiAvisFinal>(),
    LigneTable<TXiCivilite>(),
    LigneTable<TXiClassePrepaDer>(),
    LigneTable<TXiCompteExpediteur>(),
    LigneTable<TXiCopieGroupeUtilisateur>(),
    LigneTable<TXiCopieUtilisateur, IAccesseurLectureSessionCourante>(),
    LigneTable<TXiCalendrierNotation, TXiAnneeHistorique, TXiCopieUtilisateur>(),
    LigneTable<TXiCoutHoraire>(),
    LigneTable<TXiCursus, TXiCopieUtilisateur>(),
    LigneTable<TXiDecision>(),
    LigneTable<TXiDecisionCompetence>(),
    LigneTable<TXiDepartement>(),
    LigneTable<TXiDiplomeBAC>(),
    LigneTable<TXiDureeMOBPCO>(),
    LigneTable<TXiEchangeInternational>(),
    LigneTable<TXiEchelleSondage>(),
    LigneTable<TXiEleveHistorique>(),
    LigneTable<TXiEnseignementDistance>(),
    LigneTable<TXiEntete>(),
    LigneTable<TXiEtablissementExt>(),
    LigneTable<TXiEvenementStage>(),
    LigneTable<TXiFamille, TParametresConfiguration, TXiCopieUtilisateur>(),
    LigneTable<TXiFichierExterne>(),
    LigneTable<TXiFonctionDansEntreprise>(),
    LigneTable<TXiFonctionnaire>(),
    LigneTable<TXiFondEcran>(),
    LigneTable<TXiFormatImportExport>(),
    LigneTable<TXiFormatImpression, TXiFichierExterne>(),
    LigneTable<TXiFormation>(),
    LigneTable<TXiFormationAnnee, TXiFormation>(),
    LigneTable<TXiGenreEtablissement>(),
    LigneTable<TXiGenreNotation>(),
    LigneTable<TXiInformationBase>(),
    LigneTable<TXiJourFerie>(),
    LigneTable<TXiJournalisationEchecCAS>(),
    LigneTable<TXiLibelleMatiereCursus>(),
    LigneTable<TXiLienParente>(),
    LigneTable<TXiLieuEvenement>(),
    LigneTable<TXiLogo>(),
    LigneTable<TXiMailType>(),
    LigneTable<TXiMatiere, TXiCopieUtilisateur>(),
    LigneTable<TXiModaliteAdmission>(),
    LigneTable<TXiModeleBanniere>(),
    LigneTable<TXiModeleEtiquette>(),
    LigneTable<TXiModeleLibelleMatiereCursus>(),
    LigneTable<TXiModificationTraduction>(),
    LigneTable<TXiModule, TXiCopieUtilisateur>(),
    LigneTable<TXiMatiereCursus, TXiCursus, TXiLibelleMatiereCursus, TXiMatiere, TXiModule>(),
    LigneTable<TXiMotifAnnulation>(),
    LigneTable<TXiMotifCotisation>(),
    LigneTable<TXiMotifDecharge>(),
    LigneTable<TXiMotifDispense>(),
    LigneTable<TXiMotifRupture>(),
    LigneTable<TXiMutuelle>(),
    LigneTable<TXiNiveauAcquisition>(),
    LigneTable<TXiNiveauMention>(),
    LigneTable<TXiNiveauSondage, TXiEchelleSondage>(),
    LigneTable<TXiNotificationApplicative>(),
    LigneTable<TXiParcoursType>(),
    LigneTable<TXiPays>(),
    LigneTable<TXiLieu, TXiPays>(),
    LigneTable<TXiContact, TXiCivilite, TXiCopieUtilisateur, TXiFonctionDansEntreprise, TXiLieu>(),
    LigneTable<TXiPeriodeNotation, TXiCalendrierNotation, TXiCopieUtilisateur>(),
    LigneTable<TXiPonderation>(),
    LigneTable<TXiProfession>(),
    LigneTable<TXiProgramme>(),
    LigneTable<TXiProgrammeContenu, TXiProgramme>(),
    LigneTable<TXiProvince>(),
    LigneTable<TXiAppariteur, TXiCivilite, TXiLieu, TXiPays, TXiProvince>(),
    LigneTable<TXiEntreprise, TXiActiviteEntreprise, TXiAssurance, TXiCopieUtilisateur, TXiLieu, TXiPays, TXiProvince>(),
    LigneTable<TXiEtablissement, TXiGenreEtablissement, TXiLieu, TXiLogo, TXiPays, TXiProvince>(),
    LigneTable<TXiConfigurationEDI, TXiEtablissement>(),
    LigneTable<TXiOffreDeStage>(),
    LigneTable<TXiOrganisme>(),
    LigneTable<TXiPanneauLumineux, TParametresTemps, TXiCopieUtilisateur, TXiEtablissement, TXiLogo>(),
    LigneTable<TXiInfoAfficheePanneauLumineux, TXiPanneauLumineux>(),
    LigneTable<TXiInfoComplementairePanneauxLumineux, TXiPanneauLumineux>(),
    LigneTable<TXiPublicationSurInternet>(),
    LigneTable<TXiQuestionnaireSondage>(),
    LigneTable<TXiQuestionSondage>(),
    LigneTable<TXiRapportDImport>(),
    LigneTable<TXiReferentielCompetences>(),
    LigneTable<TXiCompetence>(),
    LigneTable<TXiRelationCompetences>(),
    LigneTable<TXiRelationContactEntreprise>(),
    LigneTable<TXiRelationCursusModule>(),
    LigneTable<TXiRelationEntrepriseSiegeSuccursale>(),
    LigneTable<TXiRelationMatieres>(),
    LigneTable<TXiRelationPanneauLumineuxMatiere, TXiMatiere, TXiPanneauLumineux>(),
    LigneTable<TXiRelationProgrammeMatiere>(),
    LigneTable<TXiRelationQuestionnaireQuestionSondage>(),
    LigneTable<TXiRelationReferentielCompetencesFormation>(),
    LigneTable<TXiRessourceHistorique>(),
    LigneTable<TXiRessourceNumeriqueKiosque>(),
    LigneTable<TXiServiceEnseignement, TXiMatiere>(),
    LigneTable<TXiRelationProgrammeServiceEnseignement, TXiProgramme, TXiServiceEnseignement>(),
    LigneTable<TXiServiceSondage>(),
    LigneTable<TXiRelationServiceSondageMail>(),
    LigneTable<TXiSignature>(),
    LigneTable<TXiMaquetteBulletin, TXiModeleBanniere, TXiSignature>(),
    LigneTable<TXiMaquetteBulletinMultiAnnee, TParametresNotation, TXiModeleBanniere, TXiSignature>(),
    LigneTable<TXiMaquetteRecapECTS, TXiModeleBanniere, TXiSignature>(),
    LigneTable<TXiMaquetteReleveDeCompetences, TXiModeleBanniere, TXiSignature>(),
    LigneTable<TXiMaquetteReleveDeNotes, TXiModeleBanniere, TXiSignature>(),
    LigneTable<TXiRelationMaquetteFamille, TXiFamille, TXiMaquetteBulletin, TXiMaquetteBulletinMultiAnnee, TXiMaquetteRecapECTS, TXiMaquetteReleveDeCompetences, TXiMaquetteReleveDeNotes>(),
    LigneTable<TXiSignatureEMail>(),
    LigneTable<TXiSite>(),
    LigneTable<TXiSituation>(),
    LigneTable<TXiResponsable, TXiCivilite, TXiLieu, TXiPays, TXiProfession, TXiProvince, TXiSituation>(),
    LigneTable<TXiSituationPrecedente>(),
    LigneTable<TXiSourceIdentifiant>(),
    LigneTable<TXiLienUtile>(),
    LigneTable<TXiSourceImportAuto>(),
    LigneTable<TXiSousFamille, TParametresConfiguration, TXiFamille>(),
    LigneTable<TXiSousFamilleAdministre>(),
    LigneTable<TXiSpecialiteBAC>(),
    LigneTable<TXiStatutInscription>(),
    LigneTable<TXiStatutProfesseur, TParametresTemps>(),
    LigneTable<TXiTrajetSite, TXiSite>(),
    LigneTable<TXiTypeDernierDiplome>(),
    LigneTable<TXiTypeMOBPCO>(),
    LigneTable<TXiTypologieCours, TXiCopieUtilisateur>(),
    LigneTable<TXiApportCursus>(),
    LigneTable<TXiModeleCours, TParametresTemps, TXiCopieUtilisateur, TXiPonderation, TXiSite, TXiTypologieCours>(),
    LigneTable<TXiProtectionModeleCours>(),
    LigneTable<TXiRelationModeleCoursFamille>(),
    LigneTable<TXiRelationPanneauLumineuxTypologie, TXiPanneauLumineux, TXiTypologieCours>(),
    LigneTable<TXiTypologiePeriode>(),
    LigneTable<TXiCalendrier, TXiCopieUtilisateur>(),
    LigneTable<TXiPeriode, TXiCalendrier, TXiTypologiePeriode>(),
    LigneTable<TXiRessource, TParametresConfiguration, TParametresNotation, TParametresStatutProfesseur, TParametresTemps, TXiAutorisationProfesseur, TXiCalendrier, TXiCivilite, TXiCopieUtilisateur, TXiCoutHoraire, TXiFichierExterne, TXiFormationAnnee, TXiLieu, TXiMaquetteBulletinMultiAnnee, TXiMaquetteRecapECTS, TXiMaquetteReleveDeNotes, TXiMutuelle, TXiPays, TXiProvince, TXiSite, TXiStatutProfesseur>(),
    LigneTable<TXiCompetenceDePublic>(),
    LigneTable<TXiCompositionCompetenceDePublic>(),
    LigneTable<TXiDecharge, TParametresTemps, TXiCoutHoraire, TXiMotifDecharge, TXiRessource>(),
    LigneTable<TXiDisponibiliteRessource, TXiRessource>(),
    LigneTable<planning::TXiInformationsExpediteur>(),
    LigneTable<TXiInfosDoubleAuthentification>(),
    LigneTable<TXiInfoSondage, TParametresTemps, TXiAppariteur, TXiCopieUtilisateur, TXiRessource>(),
    LigneTable<TXiInfoSondageContenuInformation>(),
    LigneTable<TXiInfoSondageContenuSondage>(),
    LigneTable<TXiInfoSondageChoixSondage>(),
    LigneTable<TXiInfoSondageDestinatairePublic>(),
    LigneTable<TXiInfoSondagePartageSondage>(),
    LigneTable<TXiLiensPartie, TXiRessource>(),
    LigneTable<TXiModuleNotation, TParametresNotation, TXiRessource, TXiRessourceHistorique>(),
    LigneTable<TXiParametreNotationAnnuel>(),
    LigneTable<TXiPartition, TXiRessource>(),
    LigneTable<TXiPartitionHistorique, TXiAnneeHistorique, TXiRessource, TXiRessourceHistorique>(),
    LigneTable<TXiProtectionRessource, TXiCopieGroupeUtilisateur, TXiCopieUtilisateur, TXiRessource>(),
    LigneTable<TXiQCM>(),
    LigneTable<TXiProgrammeTAF>(),
    LigneTable<TXiProprietaireQCM>(),
    LigneTable<TXiQuestionQCM>(),
    LigneTable<TXiChoixQCM>(),
    LigneTable<TXiCorrectionQCM>(),
    LigneTable<TXiQuotitesProfesseur, TParametresConfiguration, TParametresStatutProfesseur, TParametresTemps, TXiRessource, TXiStatutProfesseur>(),
    LigneTable<TXiRelationAppariteurSalle>(),
    LigneTable<TXiRelationCompositionCompetenceMatiere>(),
    LigneTable<TXiRelationCompositionCompetencePeriodeNotation>(),
    LigneTable<TXiRelationCoordinateurPromotion>(),
    LigneTable<TXiRelationCoutProfesseur>(),
    LigneTable<TXiRelationHistoriqueRessourcePartition>(),
    LigneTable<TXiRelationPanneauLumineuxRessource, TXiPanneauLumineux, TXiRessource>(),
    LigneTable<TXiRelationPeriodeNotationModuleNotation>(),
    LigneTable<TXiRelationProfesseurDiplome, TXiRessource>(),
    LigneTable<TXiRelationPromotionDecisionCompetence>(),
    LigneTable<TXiRelationRessourceMaquetteBulletin>(),
    LigneTable<TXiRelationRessourceMaquetteReleveDeCompetences>(),
    LigneTable<TXiRelationRessourceMatiere, TXiMatiere, TXiRessource>(),
    LigneTable<TXiRelationRessourcePartition, TXiPartition, TXiRessource>(),
    LigneTable<TXiRelationRessourcePeriodeNotation>(),
    LigneTable<TXiRelationRessources>(),
    LigneTable<TXiRelationRessourceSallePreferentielle>(),
    LigneTable<TXiRelationServiceEnseignementRessource>(),
    LigneTable<TXiRelationServiceSondageRessource>(),
    LigneTable<TXiRessourceCursus>(),
    LigneTable<TXiPersonnalisationCursus>(),
    LigneTable<TXiServiceNotation, TParametresNotation, TXiMatiere>(),
    LigneTable<TXiDevoir, TXiGenreNotation, TXiServiceNotation>(),
    LigneTable<TXiDevoirDeRattrapage, TXiDevoir>(),
    LigneTable<TXiExecutionQCM>(),
    LigneTable<TXiRelationDevoirRessourcePeriodeNotation>(),
    LigneTable<TXiRelationPeriodeNotationServiceNotation, TXiCalendrierNotation, TXiPeriodeNotation, TXiServiceNotation>(),
    LigneTable<TXiRelationRessourceServiceNotation>(),
    LigneTable<TXiRelationServiceNotationGenreNotation>(),
    LigneTable<TXiRelationServiceNotationModuleNotation>(),
    LigneTable<TXiRelationServicesNotation>(),
    LigneTable<planning::TXiSourceConnexionConnue>(),
    LigneTable<TXiUniteRattachement>(),
    LigneTable<TXiEleve, TParametresConfiguration, TXiAmenagement, TXiAssurance, TXiAvisFinal, TXiCivilite, TXiClassePrepaDer, TXiCopieUtilisateur, TXiDepartement, TXiDiplomeBAC, TXiDureeMOBPCO, TXiEchangeInternational, TXiEnseignementDistance, TXiEtablissementExt, TXiFichierExterne, TXiFonctionnaire, TXiLieu, TXiModaliteAdmission, TXiMotifCotisation, TXiMutuelle, TXiParcoursType, TXiPays, TXiProvince, TXiSituationPrecedente, TXiSpecialiteBAC, TXiStatutInscription, TXiTypeDernierDiplome, TXiTypeMOBPCO, TXiUniteRattachement>(),
    LigneTable<TXiAppreciation, TXiCalendrierNotation, TXiEleve, TXiPeriodeNotation, TXiServiceNotation>(),
    LigneTable<TXiAppreciationParBlocCompetenceEleve>(),
    LigneTable<TXiAuthentifiant, TXiAppariteur, TXiContact, TXiEleve, TXiPanneauLumineux, TXiResponsable, TXiRessource>(),
    LigneTable<planning::TXiCibleNotificationApplicative>(),
    LigneTable<TXiClientsRestOauth2>(),
    LigneTable<TXiCopieQCM>(),
    LigneTable<TXiCours, TParametresTemps, TXiContact, TXiCopieUtilisateur, TXiEleve, TXiMatiere, TXiPonderation, TXiResponsable, TXiRessource, TXiSite, TXiTypologieCours>(),
    LigneTable<TXiRelationParenteCours, TXiCours>(),
    LigneTable<TXiAnnulationCours, TXiContact, TXiCopieUtilisateur, TXiCours, TXiEleve, TXiMatiere, TXiMotifAnnulation, TXiPonderation, TXiResponsable, TXiRessource, TXiSite, TXiTypologieCours>(),
    LigneTable<TXiAppel, TXiCours>(),
    LigneTable<TXiDemandeReservation, TXiContact, TXiCopieUtilisateur, TXiCours, TXiEleve, TXiPeriode, TXiResponsable, TXiRessource, TXiSite>(),
    LigneTable<TXiDemandeReservationHistoriqueCours, TXiDemandeReservation, TXiMatiere, TXiTypologieCours>(),
    LigneTable<TXiDispenseEleve>(),
    LigneTable<TXiDisponibiliteCours, TXiCours>(),
    LigneTable<TXiFinancementEtudiant>(),
    LigneTable<planning::TXiIdSourceIdentifiant>(),
    LigneTable<TXiInfoSondageDestinataireIndividu>(),
    LigneTable<TXiInfoSondageReponseSondage>(),
    LigneTable<TXiInfoSondageChoixReponseSondage>(),
    LigneTable<TXiLettreType>(),
    LigneTable<TXiModeleDocument, TParametresTemps, TXiFichierExterne>(),
    LigneTable<TXiArchivageDocument>(),
    LigneTable<TXiLettreEnvoyee>(),
    LigneTable<TXiNoteDEleve, TXiDevoir, TXiEleve, TXiEleveHistorique>(),
    LigneTable<TXiNoteDeRattrapageDEleve, TXiDevoirDeRattrapage, TXiEleve, TXiEleveHistorique>(),
    LigneTable<TXiOral>(),
    LigneTable<TXiOralDetail>(),
    LigneTable<TXiPersonnalisationNotification>(),
    LigneTable<TXiPositionnementEvaluationCompetenceEleve>(),
    LigneTable<TXiProtectionCours, TXiCopieGroupeUtilisateur, TXiCopieUtilisateur, TXiCours>(),
    LigneTable<TXiRelationAnnulationCoursRessource>(),
    LigneTable<TXiRelationAnnulationCoursSeanceRattrapage>(),
    LigneTable<TXiRelationArchivageDocumentDestinataire>(),
    LigneTable<TXiRelationArchivageDocumentFichier>(),
    LigneTable<TXiRelationCompetencePublicEleve>(),
    LigneTable<TXiRelationCopieQCMQuestionQCM>(),
    LigneTable<TXiRelationCopieQCMChoixQCM>(),
    LigneTable<TXiRelationCours, TParametresTemps, TXiCours, TXiRessource>(),
    LigneTable<TXiRelationCoursCursus>(),
    LigneTable<TXiRelationDemandeReservationDestinataire>(),
    LigneTable<TXiRelationDemandeReservationHistoriqueCoursRessource>(),
    LigneTable<TXiRelationDemandeReservationRelationCours>(),
    LigneTable<TXiRelationDemandeReservationSousFamille>(),
    LigneTable<TXiRelationEleveModuleNotationServiceNotationPeriodeNotation>(),
    LigneTable<TXiRelationEleveNationalite>(),
    LigneTable<TXiRelationEleveResponsable>(),
    LigneTable<TXiRelationEleveRessourcePeriodeNotation>(),
    LigneTable<TXiRelationEleveServiceNotation, TXiEleve, TXiEleveHistorique, TXiRelationPeriodeNotationServiceNotation>(),
    LigneTable<TXiRelationHistoriqueRessourceEleve>(),
    LigneTable<TXiRelationModeleDocumentCritereTelechargement>(),
    LigneTable<TXiRelationModeleDocumentIndividuTelechargement>(),
    LigneTable<TXiRelationOralEleve>(),
    LigneTable<TXiRelationOralRelationCours>(),
    LigneTable<TXiRelationRessourceEleve, TXiEleve, TXiRessource>(),
    LigneTable<TXiReponseQCM>(),
    LigneTable<TXiReponseSondage>(),
    LigneTable<TXiSeanceDeCours>(),
    LigneTable<TXiSMSType>(),
    LigneTable<TXiCommunicationDifferee>(),
    LigneTable<TXiMotifAbsence>(),
    LigneTable<TXiAbsenceEleve>(),
    LigneTable<TXiRetardEleve>(),
    LigneTable<TXiRelationElementLettreType>(),
    LigneTable<TXiSMSEnvoye>(),
    LigneTable<TXiStage, TParametresConfiguration, TXiEleve, TXiEntreprise, TXiMotifRupture, TXiOffreDeStage, TXiRessource>(),
    LigneTable<TXiAbsenceEleveEnEntreprise>(),
    LigneTable<TXiAppreciationPeriodiqueCompetence>(),
    LigneTable<planning::TXiContexteNotificationApplicative, TXiAnnulationCours, TXiCours, TXiDemandeReservation, TXiNotificationApplicative, TXiServiceSondage, TXiStage>(),
    LigneTable<TXiDatesDeStage>(),
    LigneTable<TXiDocumentDeStage>(),
    LigneTable<TXiEvaluationCompetenceEleve, TXiCompetence, TXiCompositionCompetenceDePublic, TXiContact, TXiCopieUtilisateur, TXiEleve, TXiNiveauAcquisition, TXiPeriodeNotation, TXiResponsable, TXiRessource, TXiStage>(),
    LigneTable<TXiRelationFamille, TXiAppariteur, TXiCalendrier, TXiCalendrierNotation, TXiContact, TXiCopieGroupeUtilisateur, TXiCopieUtilisateur, TXiCours, TXiCursus, TXiEleve, TXiEntreprise, TXiFamille, TXiMatiere, TXiModule, TXiPanneauLumineux, TXiPeriodeNotation, TXiRessource, TXiSousFamille, TXiStage, TXiTypologieCours>(),
    LigneTable<TXiRelationStageAvantageEnNature>(),
    LigneTable<TXiRelationStageMaitreDeStage>(),
    LigneTable<TXiSaisieEleveEntreprise>(),
    LigneTable<TXiSaisieEleveContact>(),
    LigneTable<TXiSuccessionCours>(),
    LigneTable<TXiSuiviEtudiant>(),
    LigneTable<TXiSuiviMaileva>(),
    LigneTable<TXiSuiviStage>(),
    LigneTable<TXiTokenAuthentification>(),
    LigneTable<TXiTokenPush>(),
    LigneTable<TXiTravailEleve>(),
    LigneTable<TXiDocumentJoint, TXiAbsenceEleve, TXiCours, TXiDevoir, TXiDispenseEleve, TXiEntreprise, TXiFichierExterne, TXiInfoSondageContenuInformation, TXiInfoSondageContenuSondage, TXiMatiere, TXiProgramme, TXiRessource, TXiRetardEleve, TXiSuiviEtudiant, TXiSuiviStage, TXiTravailEleve>(),
    LigneTable<TXiRelationDocumentJoint>(),
    LigneTable<TXiRelationDocumentJointProgramme>(),
    LigneTable<TXiRelationDocumentJointTAF>(),
    LigneTable<TXiURL>(),
    LigneTable<TXiDocumentPedagogique, TXiContact, TXiCopieUtilisateur, TXiDocumentJoint, TXiEleve, TXiMatiere, TXiResponsable, TXiRessource, TXiURL>(),
    LigneTable<TXiRelationURLProgramme, TXiProgramme, TXiURL>(),
    LigneTable<TXiRelationURLProgrammeContenu, TXiProgrammeContenu, TXiURL>(),
    LigneTable<TXiRelationURLProgrammeTAF>(),
    LigneTable<TXiValidationECTS>(),
    LigneTable<TXiRelationClasseValidationECTS>(),
    LigneTable<TXiRelationModuleNotationEleve>(),
    LigneTable<TXiVisio>(),
    LigneTable<TXiContexteVisio>(),
    LigneTable<TXiRelationVisioDocument>(),
  };
  return LRoster;
}

}  // namespace qv
