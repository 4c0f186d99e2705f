// The stored objects of a planning base in their order of declaration: the former
// framework-resource links, then one row per table in the order the base creates its tables
// (so a table is read after every table it receives), then the notifications data. Each row
// gives the stored name, the version of the base from which the table is stored, its
// average stored size and whether the server keeps it in its optimised cache. The tables
// whose stored form is not written yet use the interim stored form.
#include "base/serveur/DeclarationsZudQV.h"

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
#include "base/planning/RosterBaseQV.h"
#include "base/stored/ZudTableQV_ClientsRestOAuth2.h"
#include "base/stored/ZudTableQV_CommunicationDifferee.h"
#include "base/stored/ZudTableQV_Cours.h"
#include "base/stored/ZudTableQV_CoutHoraire.h"
#include "base/stored/ZudTableQV_Cursus.h"
#include "base/stored/ZudTableQV_Entete.h"
#include "base/stored/ZudTableQV_LienUtile.h"
#include "base/stored/ZudTableQV_Logo.h"
#include "base/stored/ZudTableQV_NotificationApplicative.h"
#include "base/stored/ZudTableQV_RelationReferentielCompetencesRessource.h"
#include "base/stored/ZudTableQV_RessourceNumeriqueKiosque.h"

namespace qv {

namespace {
template <class I>
TZudXi* ParInstanciateur(TZurUriz& AZurUriz, const TypeInscriptionZudQV& AInscription) {
  if constexpr (requires { I::Instancier(AZurUriz, 0, false); })
    return I::Instancier(AZurUriz, AInscription.TailleMoyenne, AInscription.CacheServeurOptimise);
  else
    return I().Instancier(AZurUriz, AInscription.TailleMoyenne, AInscription.CacheServeurOptimise);
}
}  // namespace

const std::vector<TypeDeclarationZudQV>& DeclarationsZudQV() {
  static const std::vector<TypeDeclarationZudQV> L = {
    {{"RELATIONREFERENTIELCOMPETENCESRESSOURCE", {2022, 0, 0, 0}, 4, 12, false}, nullptr,
     &ParInstanciateur<TInstanciateurRelationReferentielCompetencesRessourceAvant2023_0_0>},
    {{"ACTIVITEENTREPRISE", {10, 0, 0, 0}, 4, 23, false}, &TXiActiviteEntreprise::ClasseStatique(), &InstancierEnAttente<TXiActiviteEntreprise>},
    {{"AMENAGEMENT", {2022, 0, 0, 0}, 4, 37, false}, &TXiAmenagement::ClasseStatique(), &InstancierEnAttente<TXiAmenagement>},
    {{"ANNEEHISTORIQUE", {14, 0, 0, 0}, 4, 16, false}, &TXiAnneeHistorique::ClasseStatique(), &InstancierEnAttente<TXiAnneeHistorique>},
    {{"ASSURANCE", {12, 0, 0, 0}, 4, 16, false}, &TXiAssurance::ClasseStatique(), &InstancierEnAttente<TXiAssurance>},
    {{"AUTORISATIONPROFESSEUR", {12, 0, 0, 0}, 4, 132, false}, &TXiAutorisationProfesseur::ClasseStatique(), &InstancierEnAttente<TXiAutorisationProfesseur>},
    {{"AVANTAGEENNATURE", {11, 0, 0, 0}, 4, 21, false}, &TXiAvantageEnNature::ClasseStatique(), &InstancierEnAttente<TXiAvantageEnNature>},
    {{"AVISFINAL", {2020, 0, 2, 0}, 4, 23, false}, &TXiAvisFinal::ClasseStatique(), &InstancierEnAttente<TXiAvisFinal>},
    {{"CIVILITE", {0, 0, 0, 0}, 1, 11, false}, &TXiCivilite::ClasseStatique(), &InstancierEnAttente<TXiCivilite>},
    {{"CLASSEPREPADER", {2022, 0, 0, 0}, 4, 37, false}, &TXiClassePrepaDer::ClasseStatique(), &InstancierEnAttente<TXiClassePrepaDer>},
    {{"COMPTEEXPEDITEUR", {2020, 0, 0, 0}, 4, 96, false}, &TXiCompteExpediteur::ClasseStatique(), &InstancierEnAttente<TXiCompteExpediteur>},
    {{"COPIEGROUPEUTILISATEUR", {0, 0, 0, 0}, 1, 16, false}, &TXiCopieGroupeUtilisateur::ClasseStatique(), &InstancierEnAttente<TXiCopieGroupeUtilisateur>},
    {{"COPIEUTILISATEUR", {8, 0, 0, 0}, 4, 33, false}, &TXiCopieUtilisateur::ClasseStatique(), &InstancierEnAttente<TXiCopieUtilisateur>},
    {{"CALENDRIERNOTATION", {11, 0, 0, 0}, 4, 28, false}, &TXiCalendrierNotation::ClasseStatique(), &InstancierEnAttente<TXiCalendrierNotation>},
    {{"COUTHORAIRE", {10, 0, 0, 0}, 4, 12, false}, &TXiCoutHoraire::ClasseStatique(), &ParInstanciateur<TInstanciateurCoutHoraire>},
    {{"CURSUS", {0, 0, 0, 0}, 1, 56, false}, &TXiCursus::ClasseStatique(), &ParInstanciateur<TInstanciateurCursus>},
    {{"DECISION", {12, 0, 0, 0}, 4, 23, false}, &TXiDecision::ClasseStatique(), &InstancierEnAttente<TXiDecision>},
    {{"DECISIONCOMPETENCE", {2023, 0, 1, 0}, 4, 38, false}, &TXiDecisionCompetence::ClasseStatique(), &InstancierEnAttente<TXiDecisionCompetence>},
    {{"DEPARTEMENT", {2022, 0, 0, 0}, 4, 37, false}, &TXiDepartement::ClasseStatique(), &InstancierEnAttente<TXiDepartement>},
    {{"DIPLOMEBAC", {2022, 0, 0, 0}, 4, 37, false}, &TXiDiplomeBAC::ClasseStatique(), &InstancierEnAttente<TXiDiplomeBAC>},
    {{"DUREEMOBPCO", {2022, 0, 0, 0}, 4, 37, false}, &TXiDureeMOBPCO::ClasseStatique(), &InstancierEnAttente<TXiDureeMOBPCO>},
    {{"ECHANGEINTERNATIONAL", {2022, 0, 0, 0}, 4, 37, false}, &TXiEchangeInternational::ClasseStatique(), &InstancierEnAttente<TXiEchangeInternational>},
    {{"ECHELLESONDAGE", {14, 0, 0, 0}, 4, 50, false}, &TXiEchelleSondage::ClasseStatique(), &InstancierEnAttente<TXiEchelleSondage>},
    {{"ELEVEHISTORIQUE", {12, 0, 0, 0}, 4, 72, false}, &TXiEleveHistorique::ClasseStatique(), &InstancierEnAttente<TXiEleveHistorique>},
    {{"ENSEIGNEMENTDISTANCE", {2022, 0, 0, 0}, 4, 37, false}, &TXiEnseignementDistance::ClasseStatique(), &InstancierEnAttente<TXiEnseignementDistance>},
    {{"ENTETE", {10, 0, 0, 0}, 4, 19469, false}, &TXiEntete::ClasseStatique(), &ParInstanciateur<TInstanciateurEntete>},
    {{"ETABLISSEMENTEXT", {14, 0, 0, 0}, 4, 40, false}, &TXiEtablissementExt::ClasseStatique(), &InstancierEnAttente<TXiEtablissementExt>},
    {{"EVENEMENTSTAGE", {2021, 0, 0, 0}, 4, 11, false}, &TXiEvenementStage::ClasseStatique(), &InstancierEnAttente<TXiEvenementStage>},
    {{"FAMILLE", {0, 0, 0, 0}, 1, 24, false}, &TXiFamille::ClasseStatique(), &InstancierEnAttente<TXiFamille>},
    {{"FICHIEREXTERNE", {7, 0, 0, 0}, 4, 92, true}, &TXiFichierExterne::ClasseStatique(), &InstancierEnAttente<TXiFichierExterne>},
    {{"FONCTIONDANSENTREPRISE", {10, 0, 0, 0}, 4, 29, false}, &TXiFonctionDansEntreprise::ClasseStatique(), &InstancierEnAttente<TXiFonctionDansEntreprise>},
    {{"FONCTIONNAIRE", {2022, 0, 0, 0}, 4, 37, false}, &TXiFonctionnaire::ClasseStatique(), &InstancierEnAttente<TXiFonctionnaire>},
    {{"FONDECRANCP", {2021, 0, 0, 0}, 4, 16, false}, &TXiFondEcran::ClasseStatique(), &InstancierEnAttente<TXiFondEcran>},
    {{"FORMATIMPORTEXPORT", {0, 0, 0, 0}, 1, 16, false}, &TXiFormatImportExport::ClasseStatique(), &InstancierEnAttente<TXiFormatImportExport>},
    {{"FIM", {8, 0, 0, 0}, 4, 52, false}, &TXiFormatImpression::ClasseStatique(), &InstancierEnAttente<TXiFormatImpression>},
    {{"FORMATION", {14, 0, 0, 0}, 4, 80, false}, &TXiFormation::ClasseStatique(), &InstancierEnAttente<TXiFormation>},
    {{"FORMATIONANNEE", {2022, 0, 0, 0}, 4, 80, false}, &TXiFormationAnnee::ClasseStatique(), &InstancierEnAttente<TXiFormationAnnee>},
    {{"GENREETABLISSEMENT", {7, 0, 0, 0}, 4, 20, false}, &TXiGenreEtablissement::ClasseStatique(), &InstancierEnAttente<TXiGenreEtablissement>},
    {{"GENRENOTATION", {12, 0, 0, 0}, 4, 27, false}, &TXiGenreNotation::ClasseStatique(), &InstancierEnAttente<TXiGenreNotation>},
    {{"INFORMATIONBASE", {15, 0, 0, 0}, 4, 50, false}, &TXiInformationBase::ClasseStatique(), &InstancierEnAttente<TXiInformationBase>},
    {{"JOURFERIE", {0, 0, 0, 0}, 1, 20, false}, &TXiJourFerie::ClasseStatique(), &InstancierEnAttente<TXiJourFerie>},
    {{"JOURNALISATIONECHECCAS", {0, 0, 0, 0}, 1, 16, false}, &TXiJournalisationEchecCAS::ClasseStatique(), &InstancierEnAttente<TXiJournalisationEchecCAS>},
    {{"LIBELLEMATIERECURSUS", {8, 0, 0, 0}, 4, 19, false}, &TXiLibelleMatiereCursus::ClasseStatique(), &InstancierEnAttente<TXiLibelleMatiereCursus>},
    {{"LPA", {8, 0, 0, 0}, 4, 14, false}, &TXiLienParente::ClasseStatique(), &InstancierEnAttente<TXiLienParente>},
    {{"LIEUEVENEMENT", {2021, 0, 0, 0}, 4, 11, false}, &TXiLieuEvenement::ClasseStatique(), &InstancierEnAttente<TXiLieuEvenement>},
    {{"LOGO", {2020, 0, 0, 0}, 2, 1166, false}, &TXiLogo::ClasseStatique(), &ParInstanciateur<TInstanciateurLogo>},
    {{"MAILTYPE", {0, 0, 0, 0}, 1, 1166, false}, &TXiMailType::ClasseStatique(), &InstancierEnAttente<TXiMailType>},
    {{"MATIERE", {0, 0, 0, 0}, 1, 91, true}, &TXiMatiere::ClasseStatique(), &InstancierEnAttente<TXiMatiere>},
    {{"MODALITEADMISSION", {0, 0, 0, 0}, 1, 16, false}, &TXiModaliteAdmission::ClasseStatique(), &InstancierEnAttente<TXiModaliteAdmission>},
    {{"MODELEBANNIERE", {0, 0, 0, 0}, 1, 3000, false}, &TXiModeleBanniere::ClasseStatique(), &InstancierEnAttente<TXiModeleBanniere>},
    {{"MODELEETIQUETTE", {0, 0, 0, 0}, 1, 4057, false}, &TXiModeleEtiquette::ClasseStatique(), &InstancierEnAttente<TXiModeleEtiquette>},
    {{"MODELELIBELLEMATIERECURSUS", {0, 0, 0, 0}, 1, 16, false}, &TXiModeleLibelleMatiereCursus::ClasseStatique(), &InstancierEnAttente<TXiModeleLibelleMatiereCursus>},
    {{"MODIFICATIONTRADUCTION", {0, 0, 0, 0}, 1, 16, false}, &TXiModificationTraduction::ClasseStatique(), &InstancierEnAttente<TXiModificationTraduction>},
    {{"MODULE", {0, 0, 0, 0}, 1, 16, false}, &TXiModule::ClasseStatique(), &InstancierEnAttente<TXiModule>},
    {{"MATIERECURSUS", {0, 0, 0, 0}, 1, 16, false}, &TXiMatiereCursus::ClasseStatique(), &InstancierEnAttente<TXiMatiereCursus>},
    {{"MOTIFANNULATION", {0, 0, 0, 0}, 1, 16, false}, &TXiMotifAnnulation::ClasseStatique(), &InstancierEnAttente<TXiMotifAnnulation>},
    {{"MOTIFCOTISATION", {0, 0, 0, 0}, 1, 16, false}, &TXiMotifCotisation::ClasseStatique(), &InstancierEnAttente<TXiMotifCotisation>},
    {{"MOTIFDECHARGE", {0, 0, 0, 0}, 1, 16, false}, &TXiMotifDecharge::ClasseStatique(), &InstancierEnAttente<TXiMotifDecharge>},
    {{"MOTIFDISPENSE", {0, 0, 0, 0}, 1, 16, false}, &TXiMotifDispense::ClasseStatique(), &InstancierEnAttente<TXiMotifDispense>},
    {{"MOTIFRUPTURE", {0, 0, 0, 0}, 1, 16, false}, &TXiMotifRupture::ClasseStatique(), &InstancierEnAttente<TXiMotifRupture>},
    {{"MUTUELLE", {0, 0, 0, 0}, 1, 16, false}, &TXiMutuelle::ClasseStatique(), &InstancierEnAttente<TXiMutuelle>},
    {{"NIVEAUACQUISITION", {0, 0, 0, 0}, 1, 16, false}, &TXiNiveauAcquisition::ClasseStatique(), &InstancierEnAttente<TXiNiveauAcquisition>},
    {{"NIVEAUMENTION", {0, 0, 0, 0}, 1, 16, false}, &TXiNiveauMention::ClasseStatique(), &InstancierEnAttente<TXiNiveauMention>},
    {{"NIVEAUSONDAGE", {0, 0, 0, 0}, 1, 16, false}, &TXiNiveauSondage::ClasseStatique(), &InstancierEnAttente<TXiNiveauSondage>},
    {{"NOTIFICATIONAPPLICATIVE", {20, 0, 0, 0}, 4, 16, false}, &TXiNotificationApplicative::ClasseStatique(), &ParInstanciateur<TInstanciateurNotificationApplicative>},
    {{"PARCOURSTYPE", {0, 0, 0, 0}, 1, 16, false}, &TXiParcoursType::ClasseStatique(), &InstancierEnAttente<TXiParcoursType>},
    {{"PAYS", {0, 0, 0, 0}, 1, 16, false}, &TXiPays::ClasseStatique(), &InstancierEnAttente<TXiPays>},
    {{"LIEU", {0, 0, 0, 0}, 1, 23, false}, &TXiLieu::ClasseStatique(), &InstancierEnAttente<TXiLieu>},
    {{"MAITREDESTAGE", {10, 0, 0, 0}, 4, 89, false}, &TXiContact::ClasseStatique(), &InstancierEnAttente<TXiContact>},
    {{"PERIODENOTATION", {0, 0, 0, 0}, 1, 16, false}, &TXiPeriodeNotation::ClasseStatique(), &InstancierEnAttente<TXiPeriodeNotation>},
    {{"PONDERATION", {0, 0, 0, 0}, 1, 16, false}, &TXiPonderation::ClasseStatique(), &InstancierEnAttente<TXiPonderation>},
    {{"PROFESSION", {0, 0, 0, 0}, 1, 16, false}, &TXiProfession::ClasseStatique(), &InstancierEnAttente<TXiProfession>},
    {{"PROGRAMME", {0, 0, 0, 0}, 1, 16, false}, &TXiProgramme::ClasseStatique(), &InstancierEnAttente<TXiProgramme>},
    {{"PROGRAMMECONTENU", {0, 0, 0, 0}, 1, 16, false}, &TXiProgrammeContenu::ClasseStatique(), &InstancierEnAttente<TXiProgrammeContenu>},
    {{"PROVINCE", {0, 0, 0, 0}, 1, 10, false}, &TXiProvince::ClasseStatique(), &InstancierEnAttente<TXiProvince>},
    {{"APPARITEUR", {10, 0, 0, 0}, 4, 42, false}, &TXiAppariteur::ClasseStatique(), &InstancierEnAttente<TXiAppariteur>},
    {{"ENTREPRISE", {10, 0, 0, 0}, 4, 200, false}, &TXiEntreprise::ClasseStatique(), &InstancierEnAttente<TXiEntreprise>},
    {{"ETABLISSEMENT", {7, 0, 0, 0}, 4, 125, false}, &TXiEtablissement::ClasseStatique(), &InstancierEnAttente<TXiEtablissement>},
    {{"CONFIGURATIONEDI", {0, 0, 0, 0}, 1, 16, false}, &TXiConfigurationEDI::ClasseStatique(), &InstancierEnAttente<TXiConfigurationEDI>},
    {{"OFFREDESTAGE", {0, 0, 0, 0}, 1, 16, false}, &TXiOffreDeStage::ClasseStatique(), &InstancierEnAttente<TXiOffreDeStage>},
    {{"ORGANISME", {0, 0, 0, 0}, 1, 16, false}, &TXiOrganisme::ClasseStatique(), &InstancierEnAttente<TXiOrganisme>},
    {{"PANNEAULUMINEUX", {0, 0, 0, 0}, 1, 16, false}, &TXiPanneauLumineux::ClasseStatique(), &InstancierEnAttente<TXiPanneauLumineux>},
    {{"INFOAFFICHEEPANNEAULUMINEUX", {11, 0, 0, 0}, 4, 18, false}, &TXiInfoAfficheePanneauLumineux::ClasseStatique(), &InstancierEnAttente<TXiInfoAfficheePanneauLumineux>},
    {{"INFOCOMPLEMENTAIREPANNEAUXLUMINEUX", {14, 0, 0, 0}, 4, 50, false}, &TXiInfoComplementairePanneauxLumineux::ClasseStatique(), &InstancierEnAttente<TXiInfoComplementairePanneauxLumineux>},
    {{"PUBLICATIONSURINTERNET", {0, 0, 0, 0}, 1, 46, true}, &TXiPublicationSurInternet::ClasseStatique(), &InstancierEnAttente<TXiPublicationSurInternet>},
    {{"QUESTIONNAIRESONDAGE", {0, 0, 0, 0}, 1, 16, false}, &TXiQuestionnaireSondage::ClasseStatique(), &InstancierEnAttente<TXiQuestionnaireSondage>},
    {{"QUESTIONSONDAGE", {0, 0, 0, 0}, 1, 16, false}, &TXiQuestionSondage::ClasseStatique(), &InstancierEnAttente<TXiQuestionSondage>},
    {{"RAPPORTDIMPORT", {0, 0, 0, 0}, 1, 16, false}, &TXiRapportDImport::ClasseStatique(), &InstancierEnAttente<TXiRapportDImport>},
    {{"REFERENTIELCOMPETENCES", {0, 0, 0, 0}, 1, 16, false}, &TXiReferentielCompetences::ClasseStatique(), &InstancierEnAttente<TXiReferentielCompetences>},
    {{"COMPETENCE", {2022, 0, 0, 0}, 4, 96, false}, &TXiCompetence::ClasseStatique(), &InstancierEnAttente<TXiCompetence>},
    {{"RELATIONCOMPETENCES", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationCompetences::ClasseStatique(), &InstancierEnAttente<TXiRelationCompetences>},
    {{"RELATIONCONTACTENTREPRISE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationContactEntreprise::ClasseStatique(), &InstancierEnAttente<TXiRelationContactEntreprise>},
    {{"RELATIONCURSUSMODULE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationCursusModule::ClasseStatique(), &InstancierEnAttente<TXiRelationCursusModule>},
    {{"RELATIONENTREPRISESIEGESUCCURSALE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationEntrepriseSiegeSuccursale::ClasseStatique(), &InstancierEnAttente<TXiRelationEntrepriseSiegeSuccursale>},
    {{"RELATIONMATIERES", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationMatieres::ClasseStatique(), &InstancierEnAttente<TXiRelationMatieres>},
    {{"RELATIONPANNEAULUMINEUXMATIERE", {0, 0, 0, 0}, 1, 8, false}, &TXiRelationPanneauLumineuxMatiere::ClasseStatique(), &InstancierEnAttente<TXiRelationPanneauLumineuxMatiere>},
    {{"RELATIONPROGRAMMEMATIERE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationProgrammeMatiere::ClasseStatique(), &InstancierEnAttente<TXiRelationProgrammeMatiere>},
    {{"RELATIONQUESTIONNAIREQUESTIONSONDAGE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationQuestionnaireQuestionSondage::ClasseStatique(), &InstancierEnAttente<TXiRelationQuestionnaireQuestionSondage>},
    {{"RELATIONREFERENTIELCOMPETENCESFORMATION", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationReferentielCompetencesFormation::ClasseStatique(), &InstancierEnAttente<TXiRelationReferentielCompetencesFormation>},
    {{"RESSOURCEHISTORIQUE", {0, 0, 0, 0}, 1, 16, false}, &TXiRessourceHistorique::ClasseStatique(), &InstancierEnAttente<TXiRessourceHistorique>},
    {{"RESSOURCENUMERIQUEKIOSQUE", {14, 0, 0, 0}, 4, 65, false}, &TXiRessourceNumeriqueKiosque::ClasseStatique(), &ParInstanciateur<TInstanciateurRessourceNumeriqueKiosque>},
    {{"SERVICEENSEIGNEMENT", {0, 0, 0, 0}, 1, 16, false}, &TXiServiceEnseignement::ClasseStatique(), &InstancierEnAttente<TXiServiceEnseignement>},
    {{"RELATIONPROGRAMMESERVICEENSEIGNEMENT", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationProgrammeServiceEnseignement::ClasseStatique(), &InstancierEnAttente<TXiRelationProgrammeServiceEnseignement>},
    {{"SERVICESONDAGE", {0, 0, 0, 0}, 1, 16, false}, &TXiServiceSondage::ClasseStatique(), &InstancierEnAttente<TXiServiceSondage>},
    {{"RELATIONSERVICESONDAGEMAIL", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationServiceSondageMail::ClasseStatique(), &InstancierEnAttente<TXiRelationServiceSondageMail>},
    {{"SIGNATURE", {0, 0, 0, 0}, 1, 6801, false}, &TXiSignature::ClasseStatique(), &InstancierEnAttente<TXiSignature>},
    {{"MAQUETTEBULLETIN", {0, 0, 0, 0}, 1, 16, false}, &TXiMaquetteBulletin::ClasseStatique(), &InstancierEnAttente<TXiMaquetteBulletin>},
    {{"MAQUETTEBULLETINMULTIANNEE", {0, 0, 0, 0}, 1, 16, false}, &TXiMaquetteBulletinMultiAnnee::ClasseStatique(), &InstancierEnAttente<TXiMaquetteBulletinMultiAnnee>},
    {{"MAQUETTERECAPECTS", {0, 0, 0, 0}, 1, 16, false}, &TXiMaquetteRecapECTS::ClasseStatique(), &InstancierEnAttente<TXiMaquetteRecapECTS>},
    {{"MAQUETTERELEVEDECOMPETENCES", {0, 0, 0, 0}, 1, 16, false}, &TXiMaquetteReleveDeCompetences::ClasseStatique(), &InstancierEnAttente<TXiMaquetteReleveDeCompetences>},
    {{"MAQUETTERELEVEDENOTES", {0, 0, 0, 0}, 1, 16, false}, &TXiMaquetteReleveDeNotes::ClasseStatique(), &InstancierEnAttente<TXiMaquetteReleveDeNotes>},
    {{"RELATIONMAQUETTEFAMILLE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationMaquetteFamille::ClasseStatique(), &InstancierEnAttente<TXiRelationMaquetteFamille>},
    {{"SIGNATUREEMAIL", {0, 0, 0, 0}, 1, 384, false}, &TXiSignatureEMail::ClasseStatique(), &InstancierEnAttente<TXiSignatureEMail>},
    {{"SITE", {0, 0, 0, 0}, 1, 16, false}, &TXiSite::ClasseStatique(), &InstancierEnAttente<TXiSite>},
    {{"SITUATION", {0, 0, 0, 0}, 1, 16, false}, &TXiSituation::ClasseStatique(), &InstancierEnAttente<TXiSituation>},
    {{"RESPONSABLE", {0, 0, 0, 0}, 1, 152, false}, &TXiResponsable::ClasseStatique(), &InstancierEnAttente<TXiResponsable>},
    {{"SITUATIONPRECEDENTE", {0, 0, 0, 0}, 1, 16, false}, &TXiSituationPrecedente::ClasseStatique(), &InstancierEnAttente<TXiSituationPrecedente>},
    {{"SOURCEIDENTIFIANT", {0, 0, 0, 0}, 1, 16, false}, &TXiSourceIdentifiant::ClasseStatique(), &InstancierEnAttente<TXiSourceIdentifiant>},
    {{"LIENUTILE", {2020, 0, 0, 0}, 4, 107, false}, &TXiLienUtile::ClasseStatique(), &ParInstanciateur<TInstanciateurLienUtile>},
    {{"SOURCEIMPORTAUTO", {0, 0, 0, 0}, 1, 16, false}, &TXiSourceImportAuto::ClasseStatique(), &InstancierEnAttente<TXiSourceImportAuto>},
    {{"SOUSFAMILLE", {0, 0, 0, 0}, 1, 16, false}, &TXiSousFamille::ClasseStatique(), &InstancierEnAttente<TXiSousFamille>},
    {{"SOUSFAMILLEADMINISTRE", {0, 0, 0, 0}, 1, 16, false}, &TXiSousFamilleAdministre::ClasseStatique(), &InstancierEnAttente<TXiSousFamilleAdministre>},
    {{"SPECIALITEBAC", {0, 0, 0, 0}, 1, 16, false}, &TXiSpecialiteBAC::ClasseStatique(), &InstancierEnAttente<TXiSpecialiteBAC>},
    {{"STATUTINSCRIPTION", {0, 0, 0, 0}, 1, 16, false}, &TXiStatutInscription::ClasseStatique(), &InstancierEnAttente<TXiStatutInscription>},
    {{"STATUTPROFESSEUR", {0, 0, 0, 0}, 1, 16, false}, &TXiStatutProfesseur::ClasseStatique(), &InstancierEnAttente<TXiStatutProfesseur>},
    {{"TRAJETSITE", {0, 0, 0, 0}, 1, 16, false}, &TXiTrajetSite::ClasseStatique(), &InstancierEnAttente<TXiTrajetSite>},
    {{"TYPEDERNIERDIPLOME", {0, 0, 0, 0}, 1, 16, false}, &TXiTypeDernierDiplome::ClasseStatique(), &InstancierEnAttente<TXiTypeDernierDiplome>},
    {{"TYPEMOBPCO", {0, 0, 0, 0}, 1, 16, false}, &TXiTypeMOBPCO::ClasseStatique(), &InstancierEnAttente<TXiTypeMOBPCO>},
    {{"TYPOLOGIECOURS", {0, 0, 0, 0}, 1, 16, false}, &TXiTypologieCours::ClasseStatique(), &InstancierEnAttente<TXiTypologieCours>},
    {{"APPORTCURSUS", {8, 0, 0, 0}, 4, 16, false}, &TXiApportCursus::ClasseStatique(), &InstancierEnAttente<TXiApportCursus>},
    {{"MODELECOURS", {0, 0, 0, 0}, 1, 16, false}, &TXiModeleCours::ClasseStatique(), &InstancierEnAttente<TXiModeleCours>},
    {{"PROTECTIONMODELECOURS", {0, 0, 0, 0}, 1, 16, false}, &TXiProtectionModeleCours::ClasseStatique(), &InstancierEnAttente<TXiProtectionModeleCours>},
    {{"RELATIONMODELECOURSFAMILLE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationModeleCoursFamille::ClasseStatique(), &InstancierEnAttente<TXiRelationModeleCoursFamille>},
    {{"RELATIONPANNEAULUMINEUXTYPOLOGIE", {0, 0, 0, 0}, 1, 8, false}, &TXiRelationPanneauLumineuxTypologie::ClasseStatique(), &InstancierEnAttente<TXiRelationPanneauLumineuxTypologie>},
    {{"TYPOLOGIEPERIODE", {0, 0, 0, 0}, 1, 16, false}, &TXiTypologiePeriode::ClasseStatique(), &InstancierEnAttente<TXiTypologiePeriode>},
    {{"CALENDRIER", {0, 0, 0, 0}, 1, 21, false}, &TXiCalendrier::ClasseStatique(), &InstancierEnAttente<TXiCalendrier>},
    {{"PERIODE", {0, 0, 0, 0}, 1, 16, false}, &TXiPeriode::ClasseStatique(), &InstancierEnAttente<TXiPeriode>},
    {{"RESSOURCE", {0, 0, 0, 0}, 1, 266, true}, &TXiRessource::ClasseStatique(), &InstancierEnAttente<TXiRessource>},
    {{"COMPETENCEDEPUBLIC", {2023, 0, 0, 0}, 4, 12, false}, &TXiCompetenceDePublic::ClasseStatique(), &InstancierEnAttente<TXiCompetenceDePublic>},
    {{"COMPOSITIONCOMPETENCEDEPUBLIC", {2023, 0, 0, 0}, 4, 12, false}, &TXiCompositionCompetenceDePublic::ClasseStatique(), &InstancierEnAttente<TXiCompositionCompetenceDePublic>},
    {{"DECHARGE", {15, 0, 0, 0}, 4, 12, false}, &TXiDecharge::ClasseStatique(), &InstancierEnAttente<TXiDecharge>},
    {{"DISPONIBILITERESSOURCE", {0, 0, 0, 0}, 1, 25, false}, &TXiDisponibiliteRessource::ClasseStatique(), &InstancierEnAttente<TXiDisponibiliteRessource>},
    {{"INFORMATIONSEXPEDITEUR", {2020, 0, 0, 0}, 4, 96, false}, &planning::TXiInformationsExpediteur::ClasseStatique(), &InstancierEnAttente<planning::TXiInformationsExpediteur>},
    {{"INFOSDOUBLEAUTHENTIFICATION", {2021, 0, 0, 0}, 4, 14, false}, &TXiInfosDoubleAuthentification::ClasseStatique(), &InstancierEnAttente<TXiInfosDoubleAuthentification>},
    {{"INFOSONDAGE", {2020, 0, 0, 1}, 4, 99, false}, &TXiInfoSondage::ClasseStatique(), &InstancierEnAttente<TXiInfoSondage>},
    {{"INFOSONDAGECONTENUINFORMATION", {2021, 0, 0, 0}, 3, 99, false}, &TXiInfoSondageContenuInformation::ClasseStatique(), &InstancierEnAttente<TXiInfoSondageContenuInformation>},
    {{"INFOSONDAGECONTENUSONDAGE", {2021, 0, 0, 0}, 3, 99, false}, &TXiInfoSondageContenuSondage::ClasseStatique(), &InstancierEnAttente<TXiInfoSondageContenuSondage>},
    {{"INFOSONDAGECHOIXSONDAGE", {2021, 0, 0, 0}, 3, 99, false}, &TXiInfoSondageChoixSondage::ClasseStatique(), &InstancierEnAttente<TXiInfoSondageChoixSondage>},
    {{"INFOSONDAGEDESTINATAIREPUBLIC", {2021, 0, 0, 0}, 3, 99, false}, &TXiInfoSondageDestinatairePublic::ClasseStatique(), &InstancierEnAttente<TXiInfoSondageDestinatairePublic>},
    {{"INFOSONDAGEPARTAGESONDAGE", {2021, 0, 0, 0}, 3, 99, false}, &TXiInfoSondagePartageSondage::ClasseStatique(), &InstancierEnAttente<TXiInfoSondagePartageSondage>},
    {{"LIENSPARTIE", {5, 0, 0, 0}, 4, 12, true}, &TXiLiensPartie::ClasseStatique(), &InstancierEnAttente<TXiLiensPartie>},
    {{"MODULENOTATION", {0, 0, 0, 0}, 1, 16, false}, &TXiModuleNotation::ClasseStatique(), &InstancierEnAttente<TXiModuleNotation>},
    {{"PARAMETRENOTATIONANNUEL", {0, 0, 0, 0}, 1, 16, false}, &TXiParametreNotationAnnuel::ClasseStatique(), &InstancierEnAttente<TXiParametreNotationAnnuel>},
    {{"PARTITION", {0, 0, 0, 0}, 1, 16, false}, &TXiPartition::ClasseStatique(), &InstancierEnAttente<TXiPartition>},
    {{"PARTITIONHISTORIQUE", {0, 0, 0, 0}, 1, 16, false}, &TXiPartitionHistorique::ClasseStatique(), &InstancierEnAttente<TXiPartitionHistorique>},
    {{"PROTECTIONRESSOURCE", {0, 0, 0, 0}, 1, 16, false}, &TXiProtectionRessource::ClasseStatique(), &InstancierEnAttente<TXiProtectionRessource>},
    {{"QCM", {0, 0, 0, 0}, 1, 569, false}, &TXiQCM::ClasseStatique(), &InstancierEnAttente<TXiQCM>},
    {{"PROGRAMMETAF", {0, 0, 0, 0}, 1, 16, false}, &TXiProgrammeTAF::ClasseStatique(), &InstancierEnAttente<TXiProgrammeTAF>},
    {{"PROPRIETAIREQCM", {0, 0, 0, 0}, 1, 16, false}, &TXiProprietaireQCM::ClasseStatique(), &InstancierEnAttente<TXiProprietaireQCM>},
    {{"QUESTIONQCM", {0, 0, 0, 0}, 1, 16, false}, &TXiQuestionQCM::ClasseStatique(), &InstancierEnAttente<TXiQuestionQCM>},
    {{"CHOIXQCM", {2020, 0, 0, 0}, 3, 28, false}, &TXiChoixQCM::ClasseStatique(), &InstancierEnAttente<TXiChoixQCM>},
    {{"CORRECTIONQCM", {2020, 0, 0, 0}, 4, 28, false}, &TXiCorrectionQCM::ClasseStatique(), &InstancierEnAttente<TXiCorrectionQCM>},
    {{"QUOTITESPROFESSEUR", {0, 0, 0, 0}, 1, 216, true}, &TXiQuotitesProfesseur::ClasseStatique(), &InstancierEnAttente<TXiQuotitesProfesseur>},
    {{"RELATIONAPPARITEURSALLE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationAppariteurSalle::ClasseStatique(), &InstancierEnAttente<TXiRelationAppariteurSalle>},
    {{"RELATIONCOMPOSITIONCOMPETENCEMATIERE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationCompositionCompetenceMatiere::ClasseStatique(), &InstancierEnAttente<TXiRelationCompositionCompetenceMatiere>},
    {{"RELATIONCOMPOSITIONCOMPETENCEPERIODENOTATION", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationCompositionCompetencePeriodeNotation::ClasseStatique(), &InstancierEnAttente<TXiRelationCompositionCompetencePeriodeNotation>},
    {{"RELATIONCOORDINATEURPROMOTION", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationCoordinateurPromotion::ClasseStatique(), &InstancierEnAttente<TXiRelationCoordinateurPromotion>},
    {{"RELATIONCOUTPROFESSEUR", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationCoutProfesseur::ClasseStatique(), &InstancierEnAttente<TXiRelationCoutProfesseur>},
    {{"RELATIONHISTORIQUERESSOURCEPARTITION", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationHistoriqueRessourcePartition::ClasseStatique(), &InstancierEnAttente<TXiRelationHistoriqueRessourcePartition>},
    {{"RELATIONPANNEAULUMINEUXRESSOURCE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationPanneauLumineuxRessource::ClasseStatique(), &InstancierEnAttente<TXiRelationPanneauLumineuxRessource>},
    {{"RELATIONPERIODENOTATIONMODULENOTATION", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationPeriodeNotationModuleNotation::ClasseStatique(), &InstancierEnAttente<TXiRelationPeriodeNotationModuleNotation>},
    {{"RELATIONPROFESSEURDIPLOME", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationProfesseurDiplome::ClasseStatique(), &InstancierEnAttente<TXiRelationProfesseurDiplome>},
    {{"RELATIONPROMOTIONDECISIONCOMPETENCE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationPromotionDecisionCompetence::ClasseStatique(), &InstancierEnAttente<TXiRelationPromotionDecisionCompetence>},
    {{"RELATIONRESSOURCEMAQUETTEBULLETIN", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationRessourceMaquetteBulletin::ClasseStatique(), &InstancierEnAttente<TXiRelationRessourceMaquetteBulletin>},
    {{"RELATIONRESSOURCEMAQUETTERELEVEDECOMPETENCES", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationRessourceMaquetteReleveDeCompetences::ClasseStatique(), &InstancierEnAttente<TXiRelationRessourceMaquetteReleveDeCompetences>},
    {{"RELATIONRESSOURCEMATIERE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationRessourceMatiere::ClasseStatique(), &InstancierEnAttente<TXiRelationRessourceMatiere>},
    {{"RELATIONRESSOURCEPARTITION", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationRessourcePartition::ClasseStatique(), &InstancierEnAttente<TXiRelationRessourcePartition>},
    {{"RELATIONRESSOURCEPERIODENOTATION", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationRessourcePeriodeNotation::ClasseStatique(), &InstancierEnAttente<TXiRelationRessourcePeriodeNotation>},
    {{"RELATIONRESSOURCES", {0, 0, 0, 0}, 1, 12, true}, &TXiRelationRessources::ClasseStatique(), &InstancierEnAttente<TXiRelationRessources>},
    {{"RELATIONRESSOURCESALLEPREFERENTIELLE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationRessourceSallePreferentielle::ClasseStatique(), &InstancierEnAttente<TXiRelationRessourceSallePreferentielle>},
    {{"RELATIONSERVICEENSEIGNEMENTRESSOURCE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationServiceEnseignementRessource::ClasseStatique(), &InstancierEnAttente<TXiRelationServiceEnseignementRessource>},
    {{"RELATIONSERVICESONDAGERESSOURCE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationServiceSondageRessource::ClasseStatique(), &InstancierEnAttente<TXiRelationServiceSondageRessource>},
    {{"RESSOURCECURSUS", {0, 0, 0, 0}, 1, 16, false}, &TXiRessourceCursus::ClasseStatique(), &InstancierEnAttente<TXiRessourceCursus>},
    {{"PERSONNALISATIONCURSUS", {0, 0, 0, 0}, 1, 16, false}, &TXiPersonnalisationCursus::ClasseStatique(), &InstancierEnAttente<TXiPersonnalisationCursus>},
    {{"SERVICENOTATION", {0, 0, 0, 0}, 1, 16, false}, &TXiServiceNotation::ClasseStatique(), &InstancierEnAttente<TXiServiceNotation>},
    {{"DEVOIR", {11, 0, 0, 0}, 4, 40, false}, &TXiDevoir::ClasseStatique(), &InstancierEnAttente<TXiDevoir>},
    {{"DEVOIRDERATTRAPAGE", {13, 0, 0, 0}, 4, 50, false}, &TXiDevoirDeRattrapage::ClasseStatique(), &InstancierEnAttente<TXiDevoirDeRattrapage>},
    {{"EXECUTIONQCM", {13, 0, 0, 0}, 4, 56, false}, &TXiExecutionQCM::ClasseStatique(), &InstancierEnAttente<TXiExecutionQCM>},
    {{"RELATIONDEVOIRRESSOURCEPERIODENOTATION", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationDevoirRessourcePeriodeNotation::ClasseStatique(), &InstancierEnAttente<TXiRelationDevoirRessourcePeriodeNotation>},
    {{"RELATIONPERIODENOTATIONSERVICENOTATION", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationPeriodeNotationServiceNotation::ClasseStatique(), &InstancierEnAttente<TXiRelationPeriodeNotationServiceNotation>},
    {{"RELATIONRESSOURCESERVICENOTATION", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationRessourceServiceNotation::ClasseStatique(), &InstancierEnAttente<TXiRelationRessourceServiceNotation>},
    {{"RELATIONSERVICENOTATIONGENRENOTATION", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationServiceNotationGenreNotation::ClasseStatique(), &InstancierEnAttente<TXiRelationServiceNotationGenreNotation>},
    {{"RELATIONSERVICENOTATIONMODULENOTATION", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationServiceNotationModuleNotation::ClasseStatique(), &InstancierEnAttente<TXiRelationServiceNotationModuleNotation>},
    {{"RELATIONSERVICESNOTATION", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationServicesNotation::ClasseStatique(), &InstancierEnAttente<TXiRelationServicesNotation>},
    {{"SOURCECONNEXIONCONNUE", {0, 0, 0, 0}, 1, 16, false}, &planning::TXiSourceConnexionConnue::ClasseStatique(), &InstancierEnAttente<planning::TXiSourceConnexionConnue>},
    {{"UNITERATTACHEMENT", {0, 0, 0, 0}, 1, 16, false}, &TXiUniteRattachement::ClasseStatique(), &InstancierEnAttente<TXiUniteRattachement>},
    {{"ELEVE", {0, 0, 0, 0}, 1, 174, true}, &TXiEleve::ClasseStatique(), &InstancierEnAttente<TXiEleve>},
    {{"APPRECIATION", {11, 0, 0, 0}, 4, 47, false}, &TXiAppreciation::ClasseStatique(), &InstancierEnAttente<TXiAppreciation>},
    {{"APPRECIATIONPARBLOCCOMPETENCEELEVE", {2023, 0, 0, 0}, 4, 47, false}, &TXiAppreciationParBlocCompetenceEleve::ClasseStatique(), &InstancierEnAttente<TXiAppreciationParBlocCompetenceEleve>},
    {{"AUTHENTIFIANT", {11, 0, 0, 0}, 4, 92, true}, &TXiAuthentifiant::ClasseStatique(), &InstancierEnAttente<TXiAuthentifiant>},
    {{"CIBLENOTIFICATIONAPPLICATIVE", {20, 0, 0, 0}, 4, 110, false}, &planning::TXiCibleNotificationApplicative::ClasseStatique(), &InstancierEnAttente<planning::TXiCibleNotificationApplicative>},
    {{"CLIENTSRESTOAUTH2", {14, 0, 0, 0}, 4, 394, false}, &TXiClientsRestOauth2::ClasseStatique(), &ParInstanciateur<TInstanciateurClientsRestOAuth2>},
    {{"COPIEQCM", {13, 0, 0, 0}, 4, 256, false}, &TXiCopieQCM::ClasseStatique(), &InstancierEnAttente<TXiCopieQCM>},
    {{"COURS", {0, 0, 0, 0}, 1, 109, true}, &TXiCours::ClasseStatique(), &ParInstanciateur<TInstanciateurCours>},
    {{"RELATIONPARENTECOURS", {0, 0, 0, 0}, 1, 12, true}, &TXiRelationParenteCours::ClasseStatique(), &InstancierEnAttente<TXiRelationParenteCours>},
    {{"ANNULATIONCOURS", {10, 0, 0, 0}, 4, 61, false}, &TXiAnnulationCours::ClasseStatique(), &InstancierEnAttente<TXiAnnulationCours>},
    {{"APPEL", {0, 0, 0, 0}, 1, 12, false}, &TXiAppel::ClasseStatique(), &InstancierEnAttente<TXiAppel>},
    {{"DEMRESERVATION", {7, 0, 0, 0}, 4, 79, false}, &TXiDemandeReservation::ClasseStatique(), &InstancierEnAttente<TXiDemandeReservation>},
    {{"DEMRESHISTORIQUECOURS", {9, 0, 0, 0}, 4, 24, false}, &TXiDemandeReservationHistoriqueCours::ClasseStatique(), &InstancierEnAttente<TXiDemandeReservationHistoriqueCours>},
    {{"DISPENSEELEVE", {15, 0, 0, 0}, 4, 100, false}, &TXiDispenseEleve::ClasseStatique(), &InstancierEnAttente<TXiDispenseEleve>},
    {{"DISPONIBILITECOURS", {0, 0, 0, 0}, 1, 25, true}, &TXiDisponibiliteCours::ClasseStatique(), &InstancierEnAttente<TXiDisponibiliteCours>},
    {{"FINANCEMENTETUDIANT", {0, 0, 0, 0}, 1, 16, false}, &TXiFinancementEtudiant::ClasseStatique(), &InstancierEnAttente<TXiFinancementEtudiant>},
    {{"IDSOURCEIDENTIFIANT", {2017, 0, 0, 0}, 4, 96, false}, &planning::TXiIdSourceIdentifiant::ClasseStatique(), &InstancierEnAttente<planning::TXiIdSourceIdentifiant>},
    {{"INFOSONDAGEDESTINATAIREINDIVIDU", {2021, 0, 0, 0}, 3, 99, false}, &TXiInfoSondageDestinataireIndividu::ClasseStatique(), &InstancierEnAttente<TXiInfoSondageDestinataireIndividu>},
    {{"INFOSONDAGEREPONSESONDAGE", {2021, 0, 0, 0}, 3, 99, false}, &TXiInfoSondageReponseSondage::ClasseStatique(), &InstancierEnAttente<TXiInfoSondageReponseSondage>},
    {{"INFOSONDAGECHOIXREPONSESONDAGE", {2021, 0, 0, 0}, 3, 99, false}, &TXiInfoSondageChoixReponseSondage::ClasseStatique(), &InstancierEnAttente<TXiInfoSondageChoixReponseSondage>},
    {{"LETTRETYPE", {0, 0, 0, 0}, 1, 16, false}, &TXiLettreType::ClasseStatique(), &InstancierEnAttente<TXiLettreType>},
    {{"MODELEDOCUMENT", {0, 0, 0, 0}, 1, 16, false}, &TXiModeleDocument::ClasseStatique(), &InstancierEnAttente<TXiModeleDocument>},
    {{"ARCHIVAGEDOCUMENT", {0, 0, 0, 0}, 1, 394, false}, &TXiArchivageDocument::ClasseStatique(), &InstancierEnAttente<TXiArchivageDocument>},
    {{"LETTREENVOYEE", {0, 0, 0, 0}, 1, 115, true}, &TXiLettreEnvoyee::ClasseStatique(), &InstancierEnAttente<TXiLettreEnvoyee>},
    {{"NOTEDELEVE", {0, 0, 0, 0}, 1, 14, false}, &TXiNoteDEleve::ClasseStatique(), &InstancierEnAttente<TXiNoteDEleve>},
    {{"NOTEDERATTRAPAGEDELEVE", {0, 0, 0, 0}, 1, 16, false}, &TXiNoteDeRattrapageDEleve::ClasseStatique(), &InstancierEnAttente<TXiNoteDeRattrapageDEleve>},
    {{"ORAL", {0, 0, 0, 0}, 1, 8, false}, &TXiOral::ClasseStatique(), &InstancierEnAttente<TXiOral>},
    {{"ORALDETAIL", {0, 0, 0, 0}, 1, 16, false}, &TXiOralDetail::ClasseStatique(), &InstancierEnAttente<TXiOralDetail>},
    {{"PERSONNALISATIONNOTIFICATION", {0, 0, 0, 0}, 1, 16, false}, &TXiPersonnalisationNotification::ClasseStatique(), &InstancierEnAttente<TXiPersonnalisationNotification>},
    {{"POSITIONNEMENTEVALUATIONCOMPETENCEELEVE", {0, 0, 0, 0}, 1, 16, false}, &TXiPositionnementEvaluationCompetenceEleve::ClasseStatique(), &InstancierEnAttente<TXiPositionnementEvaluationCompetenceEleve>},
    {{"PROTECTIONCOURS", {0, 0, 0, 0}, 1, 16, false}, &TXiProtectionCours::ClasseStatique(), &InstancierEnAttente<TXiProtectionCours>},
    {{"RELATIONANNULATIONCOURSRESSOURCE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationAnnulationCoursRessource::ClasseStatique(), &InstancierEnAttente<TXiRelationAnnulationCoursRessource>},
    {{"RELATIONANNULATIONCOURSSEANCERATTRAPAGE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationAnnulationCoursSeanceRattrapage::ClasseStatique(), &InstancierEnAttente<TXiRelationAnnulationCoursSeanceRattrapage>},
    {{"RELATIONARCHIVAGEDOCUMENTDESTINATAIRE", {0, 0, 0, 0}, 1, 394, false}, &TXiRelationArchivageDocumentDestinataire::ClasseStatique(), &InstancierEnAttente<TXiRelationArchivageDocumentDestinataire>},
    {{"RELATIONARCHIVAGEDOCUMENTFICHIER", {0, 0, 0, 0}, 1, 394, false}, &TXiRelationArchivageDocumentFichier::ClasseStatique(), &InstancierEnAttente<TXiRelationArchivageDocumentFichier>},
    {{"RELATIONCOMPETENCEPUBLICELEVE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationCompetencePublicEleve::ClasseStatique(), &InstancierEnAttente<TXiRelationCompetencePublicEleve>},
    {{"RELATIONCOPIEQCMQUESTIONQCM", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationCopieQCMQuestionQCM::ClasseStatique(), &InstancierEnAttente<TXiRelationCopieQCMQuestionQCM>},
    {{"RELATIONCOPIEQCMCHOIXQCM", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationCopieQCMChoixQCM::ClasseStatique(), &InstancierEnAttente<TXiRelationCopieQCMChoixQCM>},
    {{"RELATIONCOURS", {0, 0, 0, 0}, 1, 22, true}, &TXiRelationCours::ClasseStatique(), &InstancierEnAttente<TXiRelationCours>},
    {{"RELATIONCOURSCURSUS", {0, 0, 0, 0}, 1, 16, true}, &TXiRelationCoursCursus::ClasseStatique(), &InstancierEnAttente<TXiRelationCoursCursus>},
    {{"RELATIONDEMANDERESERVATIONDESTINATAIRE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationDemandeReservationDestinataire::ClasseStatique(), &InstancierEnAttente<TXiRelationDemandeReservationDestinataire>},
    {{"RELATIONDEMANDERESERVATIONHISTORIQUECOURSRESSOURCE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationDemandeReservationHistoriqueCoursRessource::ClasseStatique(), &InstancierEnAttente<TXiRelationDemandeReservationHistoriqueCoursRessource>},
    {{"RELATIONDEMANDERESERVATIONRELATIONCOURS", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationDemandeReservationRelationCours::ClasseStatique(), &InstancierEnAttente<TXiRelationDemandeReservationRelationCours>},
    {{"RELATIONDEMANDERESERVATIONSOUSFAMILLE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationDemandeReservationSousFamille::ClasseStatique(), &InstancierEnAttente<TXiRelationDemandeReservationSousFamille>},
    {{"RELATIONELEVEMODULENOTATIONSERVICENOTATIONPERIODENOTATION", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationEleveModuleNotationServiceNotationPeriodeNotation::ClasseStatique(), &InstancierEnAttente<TXiRelationEleveModuleNotationServiceNotationPeriodeNotation>},
    {{"RELATIONELEVENATIONALITE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationEleveNationalite::ClasseStatique(), &InstancierEnAttente<TXiRelationEleveNationalite>},
    {{"RELATIONELEVERESPONSABLE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationEleveResponsable::ClasseStatique(), &InstancierEnAttente<TXiRelationEleveResponsable>},
    {{"RELATIONELEVERESSOURCEPERIODENOTATION", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationEleveRessourcePeriodeNotation::ClasseStatique(), &InstancierEnAttente<TXiRelationEleveRessourcePeriodeNotation>},
    {{"RELATIONELEVESERVICENOTATION", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationEleveServiceNotation::ClasseStatique(), &InstancierEnAttente<TXiRelationEleveServiceNotation>},
    {{"RELATIONHISTORIQUERESSOURCEELEVE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationHistoriqueRessourceEleve::ClasseStatique(), &InstancierEnAttente<TXiRelationHistoriqueRessourceEleve>},
    {{"RELATIONMODELEDOCUMENTCRITERETELECHARGEMENT", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationModeleDocumentCritereTelechargement::ClasseStatique(), &InstancierEnAttente<TXiRelationModeleDocumentCritereTelechargement>},
    {{"RELATIONMODELEDOCUMENTINDIVIDUTELECHARGEMENT", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationModeleDocumentIndividuTelechargement::ClasseStatique(), &InstancierEnAttente<TXiRelationModeleDocumentIndividuTelechargement>},
    {{"RELATIONORALELEVE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationOralEleve::ClasseStatique(), &InstancierEnAttente<TXiRelationOralEleve>},
    {{"RELATIONORALRELATIONCOURS", {0, 0, 0, 0}, 1, 8, false}, &TXiRelationOralRelationCours::ClasseStatique(), &InstancierEnAttente<TXiRelationOralRelationCours>},
    {{"RELATIONRESSOURCEELEVE", {0, 0, 0, 0}, 1, 29, true}, &TXiRelationRessourceEleve::ClasseStatique(), &InstancierEnAttente<TXiRelationRessourceEleve>},
    {{"REPONSEQCM", {0, 0, 0, 0}, 1, 16, false}, &TXiReponseQCM::ClasseStatique(), &InstancierEnAttente<TXiReponseQCM>},
    {{"REPONSESONDAGE", {0, 0, 0, 0}, 1, 16, false}, &TXiReponseSondage::ClasseStatique(), &InstancierEnAttente<TXiReponseSondage>},
    {{"SEANCEDECOURS", {0, 0, 0, 0}, 1, 16, false}, &TXiSeanceDeCours::ClasseStatique(), &InstancierEnAttente<TXiSeanceDeCours>},
    {{"SMSTYPE", {0, 0, 0, 0}, 1, 16, false}, &TXiSMSType::ClasseStatique(), &InstancierEnAttente<TXiSMSType>},
    {{"COMMUNICATIONDIFFEREE", {23, 0, 0, 0}, 4, 16, false}, &TXiCommunicationDifferee::ClasseStatique(), &ParInstanciateur<TInstanciateurCommunicationDifferee>},
    {{"MOTIFABSENCE", {0, 0, 0, 0}, 1, 16, false}, &TXiMotifAbsence::ClasseStatique(), &InstancierEnAttente<TXiMotifAbsence>},
    {{"ABSENCEELEVE", {0, 0, 0, 0}, 1, 53, true}, &TXiAbsenceEleve::ClasseStatique(), &InstancierEnAttente<TXiAbsenceEleve>},
    {{"RETARDELEVE", {0, 0, 0, 0}, 1, 16, false}, &TXiRetardEleve::ClasseStatique(), &InstancierEnAttente<TXiRetardEleve>},
    {{"RELATIONELEMENTLETTRETYPE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationElementLettreType::ClasseStatique(), &InstancierEnAttente<TXiRelationElementLettreType>},
    {{"SMSENVOYE", {0, 0, 0, 0}, 1, 333, true}, &TXiSMSEnvoye::ClasseStatique(), &InstancierEnAttente<TXiSMSEnvoye>},
    {{"STAGE", {0, 0, 0, 0}, 1, 150, false}, &TXiStage::ClasseStatique(), &InstancierEnAttente<TXiStage>},
    {{"ABSENCEELEVEENENTREPRISE", {2023, 0, 0, 0}, 4, 89, false}, &TXiAbsenceEleveEnEntreprise::ClasseStatique(), &InstancierEnAttente<TXiAbsenceEleveEnEntreprise>},
    {{"APPRECIATIONPERIODIQUECOMPETENCE", {2023, 0, 0, 0}, 4, 47, false}, &TXiAppreciationPeriodiqueCompetence::ClasseStatique(), &InstancierEnAttente<TXiAppreciationPeriodiqueCompetence>},
    {{"CONTEXTENOTIFICATIONAPPLICATIVE", {20, 0, 0, 0}, 4, 110, false}, &planning::TXiContexteNotificationApplicative::ClasseStatique(), &InstancierEnAttente<planning::TXiContexteNotificationApplicative>},
    {{"DATESDESTAGE", {10, 0, 0, 0}, 4, 24, false}, &TXiDatesDeStage::ClasseStatique(), &InstancierEnAttente<TXiDatesDeStage>},
    {{"DOS", {10, 0, 0, 0}, 4, 154, false}, &TXiDocumentDeStage::ClasseStatique(), &InstancierEnAttente<TXiDocumentDeStage>},
    {{"EVALUATIONCOMPETENCEELEVE", {2022, 0, 0, 0}, 4, 56, false}, &TXiEvaluationCompetenceEleve::ClasseStatique(), &InstancierEnAttente<TXiEvaluationCompetenceEleve>},
    {{"RELATIONFAMILLE", {0, 0, 0, 0}, 1, 17, true}, &TXiRelationFamille::ClasseStatique(), &InstancierEnAttente<TXiRelationFamille>},
    {{"RELATIONSTAGEAVANTAGEENNATURE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationStageAvantageEnNature::ClasseStatique(), &InstancierEnAttente<TXiRelationStageAvantageEnNature>},
    {{"RELATIONSTAGEMAITREDESTAGE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationStageMaitreDeStage::ClasseStatique(), &InstancierEnAttente<TXiRelationStageMaitreDeStage>},
    {{"SAISIEELEVEENTREPRISE", {0, 0, 0, 0}, 1, 16, false}, &TXiSaisieEleveEntreprise::ClasseStatique(), &InstancierEnAttente<TXiSaisieEleveEntreprise>},
    {{"SAISIEELEVECONTACT", {0, 0, 0, 0}, 1, 16, false}, &TXiSaisieEleveContact::ClasseStatique(), &InstancierEnAttente<TXiSaisieEleveContact>},
    {{"SUCCESSIONCOURS", {0, 0, 0, 0}, 1, 16, false}, &TXiSuccessionCours::ClasseStatique(), &InstancierEnAttente<TXiSuccessionCours>},
    {{"SUIVIETUDIANT", {0, 0, 0, 0}, 1, 16, false}, &TXiSuiviEtudiant::ClasseStatique(), &InstancierEnAttente<TXiSuiviEtudiant>},
    {{"SUIVIMAILEVA", {0, 0, 0, 0}, 1, 16, false}, &TXiSuiviMaileva::ClasseStatique(), &InstancierEnAttente<TXiSuiviMaileva>},
    {{"SUIVISTAGE", {0, 0, 0, 0}, 1, 16, false}, &TXiSuiviStage::ClasseStatique(), &InstancierEnAttente<TXiSuiviStage>},
    {{"TOKENAUTHENTIFICATION", {0, 0, 0, 0}, 1, 96, false}, &TXiTokenAuthentification::ClasseStatique(), &InstancierEnAttente<TXiTokenAuthentification>},
    {{"TOKENPUSH", {0, 0, 0, 0}, 1, 96, false}, &TXiTokenPush::ClasseStatique(), &InstancierEnAttente<TXiTokenPush>},
    {{"TRAVAILELEVE", {0, 0, 0, 0}, 1, 16, false}, &TXiTravailEleve::ClasseStatique(), &InstancierEnAttente<TXiTravailEleve>},
    {{"DOJ", {7, 0, 0, 0}, 4, 61, false}, &TXiDocumentJoint::ClasseStatique(), &InstancierEnAttente<TXiDocumentJoint>},
    {{"RELATIONDOCUMENTJOINT", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationDocumentJoint::ClasseStatique(), &InstancierEnAttente<TXiRelationDocumentJoint>},
    {{"RELATIONDOCUMENTJOINTPROGRAMME", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationDocumentJointProgramme::ClasseStatique(), &InstancierEnAttente<TXiRelationDocumentJointProgramme>},
    {{"RELATIONDOCUMENTJOINTTAF", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationDocumentJointTAF::ClasseStatique(), &InstancierEnAttente<TXiRelationDocumentJointTAF>},
    {{"URL", {0, 0, 0, 0}, 1, 16, false}, &TXiURL::ClasseStatique(), &InstancierEnAttente<TXiURL>},
    {{"DOCUMENTPEDAGOGIQUE", {2023, 0, 0, 0}, 4, 96, false}, &TXiDocumentPedagogique::ClasseStatique(), &InstancierEnAttente<TXiDocumentPedagogique>},
    {{"RELATIONURLPROGRAMME", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationURLProgramme::ClasseStatique(), &InstancierEnAttente<TXiRelationURLProgramme>},
    {{"RELATIONURLPROGRAMMECONTENU", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationURLProgrammeContenu::ClasseStatique(), &InstancierEnAttente<TXiRelationURLProgrammeContenu>},
    {{"RELATIONURLPROGRAMMETAF", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationURLProgrammeTAF::ClasseStatique(), &InstancierEnAttente<TXiRelationURLProgrammeTAF>},
    {{"VALIDATIONECTS", {0, 0, 0, 0}, 1, 16, false}, &TXiValidationECTS::ClasseStatique(), &InstancierEnAttente<TXiValidationECTS>},
    {{"RELATIONCLASSEVALIDATIONECTS", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationClasseValidationECTS::ClasseStatique(), &InstancierEnAttente<TXiRelationClasseValidationECTS>},
    {{"RELATIONMODULENOTATIONELEVE", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationModuleNotationEleve::ClasseStatique(), &InstancierEnAttente<TXiRelationModuleNotationEleve>},
    {{"VISIO", {0, 0, 0, 0}, 1, 16, false}, &TXiVisio::ClasseStatique(), &InstancierEnAttente<TXiVisio>},
    {{"CONTEXTEVISIO", {2022, 0, 0, 0}, 4, 110, false}, &TXiContexteVisio::ClasseStatique(), &InstancierEnAttente<TXiContexteVisio>},
    {{"RELATIONVISIODOCUMENT", {0, 0, 0, 0}, 1, 16, false}, &TXiRelationVisioDocument::ClasseStatique(), &InstancierEnAttente<TXiRelationVisioDocument>},
  };
  return L;
}

}  // namespace qv
