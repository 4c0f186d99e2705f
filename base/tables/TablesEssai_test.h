// The table-of-cases harness of the product tables: a small planning base that creates only
// the tables under test and the tables they point to, with the configuration set, a users
// base reached through the base's extensions and a session whose caller the test chooses;
// and the rows every table gives (defaults, unique indexes, references, rules, absent keys),
// checked the same way for all.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "users/login/QuiUTIEssai_test.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresNotation.h"
#include "base/parametres/ParametresTemps.h"
#include "base/tables/TableQV_ActiviteEntreprise.h"
#include "base/tables/TableQV_Amenagement.h"
#include "base/tables/TableQV_AnneeHistorique.h"
#include "base/tables/TableQV_Assurance.h"
#include "base/tables/TableQV_AvantageEnNature.h"
#include "base/tables/TableQV_AvisFinal.h"
#include "base/tables/TableQV_Calendrier.h"
#include "base/tables/TableQV_CalendrierNotation.h"
#include "base/tables/TableQV_Civilite.h"
#include "base/tables/TableQV_ClassePrepaDer.h"
#include "base/tables/TableQV_CopieGroupeUtilisateur.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_Cursus.h"
#include "base/tables/TableQV_Departement.h"
#include "base/tables/TableQV_DiplomeBAC.h"
#include "base/tables/TableQV_DureeMOBPCO.h"
#include "base/tables/TableQV_EchangeInternational.h"
#include "base/tables/TableQV_EchelleSondage.h"
#include "base/tables/TableQV_EnseignementDistance.h"
#include "base/tables/TableQV_EvenementStage.h"
#include "base/tables/TableQV_Famille.h"
#include "base/tables/TableQV_FonctionDansEntreprise.h"
#include "base/tables/TableQV_Fonctionnaire.h"
#include "base/tables/TableQV_Formation.h"
#include "base/tables/TableQV_FormationAnnee.h"
#include "base/tables/TableQV_LibelleMatiereCursus.h"
#include "base/tables/TableQV_Matiere.h"
#include "base/tables/TableQV_MatiereCursus.h"
#include "base/tables/TableQV_ModeleLibelleMatiereCursus.h"
#include "base/tables/TableQV_Module.h"
#include "base/tables/TableQV_PeriodeNotation.h"
// Profiles, costs, message tables, print formats, history, holidays, reasons, translations, logos, programmes
#include "base/tables/TableQV_AutorisationProfesseur.h"
#include "base/tables/TableQV_CoutHoraire.h"
#include "base/tables/TableQV_CompteExpediteur.h"
#include "base/tables/TableQV_CommunicationDifferee.h"
#include "base/tables/TableQV_ClientsRestOauth2.h"
#include "base/tables/TableQV_FormatImpression.h"
#include "base/tables/TableQV_Entete.h"
#include "base/tables/TableQV_InformationBase.h"
#include "base/tables/TableQV_JourFerie.h"
#include "base/tables/TableQV_LieuEvenement.h"
#include "base/tables/TableQV_MotifAnnulation.h"
#include "base/tables/TableQV_MotifCotisation.h"
#include "base/tables/TableQV_MotifDecharge.h"
#include "base/tables/TableQV_MotifDispense.h"
#include "base/tables/TableQV_MotifRupture.h"
#include "base/tables/TableQV_GenreNotation.h"
#include "base/tables/TableQV_LienParente.h"
#include "base/tables/TableQV_ModaliteAdmission.h"
#include "base/tables/TableQV_ModificationTraduction.h"
#include "base/tables/TableQV_Logo.h"
#include "base/tables/TableQV_MailType.h"
#include "base/tables/TableQV_Programme.h"
#include "base/tables/TableQV_ProgrammeContenu.h"
#include "base/tables/TableQV_ParcoursType.h"
#include "base/tables/TableQV_Mutuelle.h"
#include "base/tables/TableQV_Profession.h"
#include "base/tables/TableQV_NotificationApplicative.h"
#include "CommunProduits/fichiers/XiFichierExterne.h"
// weightings, levels, geography, companies, ushers, decisions, former students
#include "base/tables/RequetesVisu_Ponderation.h"
#include "base/tables/TableQV_Appariteur.h"
#include "base/tables/TableQV_Contact.h"
#include "base/tables/TableQV_Decision.h"
#include "base/tables/TableQV_DecisionCompetence.h"
#include "base/tables/TableQV_EleveHistorique.h"
#include "base/tables/TableQV_Entreprise.h"
#include "base/tables/TableQV_EtablissementExt.h"
#include "base/tables/TableQV_GenreEtablissement.h"
#include "base/tables/TableQV_Lieu.h"
#include "base/tables/TableQV_NiveauAcquisition.h"
#include "base/tables/TableQV_NiveauMention.h"
#include "base/tables/TableQV_NiveauSondage.h"
#include "base/tables/TableQV_Pays.h"
#include "base/tables/TableQV_Ponderation.h"
#include "base/tables/TableQV_Province.h"
// sites, typologies, guardians, teacher statuses, students, report templates
#include "base/tables/RequetesVisu_TypologieCours.h"
#include "base/tables/TableQV_Responsable.h"
#include "base/tables/TableQV_Site.h"
#include "base/tables/TableQV_Situation.h"
#include "base/tables/TableQV_StatutProfesseur.h"
#include "base/tables/TableQV_TrajetSite.h"
#include "base/tables/TableQV_TypologieCours.h"
// students, resources, courses and their relations and satellites
#include "base/parametres/ParametresNotation.h"
#include "base/parametres/ParametresStatutProfesseur.h"
#include "base/tables/TableQV_AnnulationCours.h"
#include "base/tables/TableQV_Appel.h"
#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_DisponibiliteCours.h"
#include "base/tables/TableQV_Eleve.h"
#include "base/tables/TableQV_RelationCours.h"
#include "base/tables/TableQV_RelationParenteCours.h"
#include "base/tables/TableQV_RelationRessourceEleve.h"
#include "base/tables/TableQV_Ressource.h"
#include "base/tables/TableQV_MaquetteBulletin.h"
#include "base/tables/TableQV_MaquetteBulletinMultiAnnee.h"
#include "base/tables/TableQV_MaquetteRecapECTS.h"
#include "base/tables/TableQV_MaquetteReleveDeCompetences.h"
#include "base/tables/TableQV_MaquetteReleveDeNotes.h"
#include "base/tables/TableQV_ModeleBanniere.h"
#include "base/tables/TableQV_Signature.h"
// links, periods, protections, quotas, availabilities, bookings, history, partitions
#include "base/requetes/Requetes_Calendrier.h"
#include "base/tables/TableQV_Decharge.h"
#include "base/tables/TableQV_DemandeReservation.h"
#include "base/tables/TableQV_DemandeReservationHistoriqueCours.h"
#include "base/tables/TableQV_DisponibiliteRessource.h"
#include "base/tables/TableQV_LiensPartie.h"
#include "base/tables/TableQV_Partition.h"
#include "base/tables/TableQV_PartitionHistorique.h"
#include "base/tables/TableQV_Periode.h"
#include "base/tables/TableQV_ProtectionCours.h"
#include "base/tables/TableQV_ProtectionRessource.h"
#include "base/tables/TableQV_QuotitesProfesseur.h"
#include "base/tables/TableQV_RelationMaquetteFamille.h"
#include "base/tables/TableQV_RelationURLProgramme.h"
#include "base/tables/TableQV_RelationURLProgrammeContenu.h"
#include "base/tables/TableQV_RessourceHistorique.h"
#include "base/tables/TableQV_TypologiePeriode.h"
#include "base/tables/TableQV_URL.h"
// establishments, display panels, resource relations, teaching and marking services, marks
#include "base/tables/RequetesVisu_Etablissement.h"
#include "base/tables/TableQV_Appreciation.h"
#include "base/tables/TableQV_ConfigurationEDI.h"
#include "base/tables/TableQV_Devoir.h"
#include "base/tables/TableQV_DevoirDeRattrapage.h"
#include "base/tables/TableQV_Etablissement.h"
#include "base/tables/TableQV_InfoAfficheePanneauLumineux.h"
#include "base/tables/TableQV_InfoComplementairePanneauxLumineux.h"
#include "base/tables/TableQV_NoteDEleve.h"
#include "base/tables/TableQV_NoteDeRattrapageDEleve.h"
#include "base/tables/TableQV_PanneauLumineux.h"
#include "base/tables/TableQV_RelationEleveServiceNotation.h"
#include "base/tables/TableQV_RelationPanneauLumineuxMatiere.h"
#include "base/tables/TableQV_RelationPanneauLumineuxRessource.h"
#include "base/tables/TableQV_RelationPanneauLumineuxTypologie.h"
#include "base/tables/TableQV_RelationPeriodeNotationServiceNotation.h"
#include "base/tables/TableQV_RelationProfesseurDiplome.h"
#include "base/tables/TableQV_RelationProgrammeServiceEnseignement.h"
#include "base/tables/TableQV_RelationRessourceMatiere.h"
#include "base/tables/TableQV_RelationRessourcePartition.h"
#include "base/tables/TableQV_ServiceEnseignement.h"
#include "base/tables/TableQV_ServiceNotation.h"
#include "base/tables/TableQV_ValidationECTS.h"
#include "model/records/BaseXi.h"
#include "model/records/TransactionBaseMemoire.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/base/TableUTI_Utilisateur.h"
#include "users/login/BaseXiAvecSession.h"
#include "users/login/QuiUTI.h"

namespace qv::essai_tables {

enum TypeTableEssai : uint8_t {
  teCopieGroupeUtilisateur, teCopieUtilisateur, teCalendrier, teCursus, teAnneeHistorique, teCalendrierNotation,
  tePeriodeNotation, teMatiere, teModule, teLibelleMatiereCursus, teModeleLibelleMatiereCursus, teMatiereCursus,
  teFamille, teActiviteEntreprise, teAmenagement, teAssurance, teAvantageEnNature, teAvisFinal, teCivilite, teClassePrepaDer, teDepartement, teDiplomeBAC, teDureeMOBPCO, teEchangeInternational, teEnseignementDistance, teFonctionnaire, teFormation, teFormationAnnee, teEvenementStage, teFonctionDansEntreprise, teEchelleSondage,
  // Profiles, costs, message tables, print formats, history, holidays, reasons, translations, logos, programmes
  teAutorisationProfesseur,
  teCoutHoraire,
  teCompteExpediteur,
  teProgramme,
  teProgrammeContenu,
  teProfession,
  teCommunicationDifferee,
  teClientsRestOauth2,
  teFichierExterne,
  teFormatImpression,
  teEntete,
  teInformationBase,
  teJourFerie,
  teLieuEvenement,
  teMotifAnnulation,
  teMotifCotisation,
  teMotifDecharge,
  teMotifDispense,
  teMotifRupture,
  teGenreNotation,
  teLienParente,
  teModaliteAdmission,
  teModificationTraduction,
  teLogo,
  teMailType,
  teParcoursType,
  teMutuelle,
  teNotificationApplicative,
  // weightings, levels, geography, companies, ushers, decisions, former students
  tePonderation,
  teNiveauAcquisition,
  tePays,
  teProvince,
  teLieu,
  teNiveauMention,
  teNiveauSondage,
  teContact,
  teEntreprise,
  teAppariteur,
  teDecision,
  teDecisionCompetence,
  teEleveHistorique,
  teEtablissementExt,
  teGenreEtablissement,
  // sites, typologies, guardians, teacher statuses, students, report templates
  teSite,
  teTrajetSite,
  teTypologieCours,
  teSituation,
  teResponsable,
  teStatutProfesseur,
  // students, resources, courses and their relations and satellites
  teEleve,
  teRessource,
  teCours,
  teRelationCours,
  teRelationRessourceEleve,
  teRelationParenteCours,
  teAnnulationCours,
  teAppel,
  teDisponibiliteCours,
  teModeleBanniere,
  teSignature,
  teMaquetteBulletin,
  teMaquetteBulletinMultiAnnee,
  teMaquetteRecapECTS,
  teMaquetteReleveDeNotes,
  teMaquetteReleveDeCompetences,
  // links, periods, protections, quotas, availabilities, bookings, history, partitions
  teURL,
  teRelationURLProgramme,
  teRelationURLProgrammeContenu,
  teTypologiePeriode,
  tePeriode,
  teProtectionCours,
  teProtectionRessource,
  teQuotitesProfesseur,
  teDisponibiliteRessource,
  teDecharge,
  teDemandeReservation,
  teDemandeReservationHistoriqueCours,
  teRessourceHistorique,
  teRelationMaquetteFamille,
  tePartition,
  tePartitionHistorique,
  teLiensPartie,
  // establishments, display panels, resource relations, teaching and marking services, marks
  teEtablissement,
  teConfigurationEDI,
  tePanneauLumineux,
  teInfoAfficheePanneauLumineux,
  teInfoComplementairePanneauxLumineux,
  teRelationPanneauLumineuxMatiere,
  teRelationPanneauLumineuxTypologie,
  teRelationPanneauLumineuxRessource,
  teRelationProfesseurDiplome,
  teRelationRessourceMatiere,
  teRelationRessourcePartition,
  teServiceEnseignement,
  teRelationProgrammeServiceEnseignement,
  teServiceNotation,
  teDevoir,
  teDevoirDeRattrapage,
  teRelationPeriodeNotationServiceNotation,
  teAppreciation,
  teNoteDEleve,
  teNoteDeRattrapageDEleve,
  teRelationEleveServiceNotation,
  teValidationECTS,
};
using TypeTablesEssai = std::set<TypeTableEssai>;

// The session current on the base and its caller, as the test sets them; no session at all
// when asked.
class TProprietaireSessionEssai : public TAvecInterfaces<TObjetInterfacable, IAccesseurLectureSessionCourante> {
public:
  TProprietaireSessionEssai() : TAvecInterfaces(true) { Appelant(Creer<TQuiApplication>(nullptr)); }
  bool FAvecSession = true;
  TRef<ISessionUtilisateur> SessionCourante() override { return FAvecSession ? FSession : nullptr; }
  // A session of AQui (taken over) becomes the current one.
  void Appelant(TQui* AQui) {
    FSession = TRef<ISessionUtilisateur>(Creer<TSessionUtilisateur>(gsClientExecutable, TGUID::Nouveau(), TypeObjetsAssocies{}, TGUID{}, AQui,
                                                                    TypeInfosConnexionSession{}, TypeRemplisseurs{}));
  }

private:
  TRef<ISessionUtilisateur> FSession;
};

// A caller that is neither the application nor a users-base user.
class TQuiAutreEssai : public TQui {
public:
  uint32_t Ident() override { return 0; }
  uint32_t Numero() override { return 0; }
  uint8_t GenreIndividu() override { return 1; }
  std::string Nom(TypeModeNomEtPrenom) override { return {}; }
  TypeLoginChiffre Login() override { return {}; }
  TypeMotDePasseChiffre MotDePasse() override { return {}; }
};

class TGestionBaseUtilisateursEssai : public TAvecInterfaces<TObjetInterfacable, IGestionBaseUtilisateurs> {
public:
  TGestionBaseUtilisateursEssai() : TAvecInterfaces(true) {}
  std::unique_ptr<TBaseXiUTI, TLibererObjet> FBase{Creer<TBaseXiUTI>()};
  bool FAssignee = true;
  TRef<IInformationApplication> GetInformationApplication() override { return nullptr; }
  TBaseXiUTI* GetBase() override { return FAssignee ? FBase.get() : nullptr; }
  bool GetBaseSecondaireCreee() override { return false; }
  bool GetOptionCreation() override { return false; }
};

// The tables asked for and those they point to, created in the planning base's order.
class TBaseTablesEssai : public TBaseXiAvecSession {
  QV_CLASSE(TBaseTablesEssai, TBaseXiAvecSession)
  TBaseTablesEssai(TypeTablesEssai ATables, TRef<IAccesseurLectureSessionCourante> AProprietaire)
      : TBaseXiAvecSession(0, AProprietaire, nullptr), FTables(Fermeture(std::move(ATables))) {}

  TParametresConfiguration* FConfiguration = nullptr;
  TParametresTemps* FTemps = nullptr;
  TParametresNotation* FNotation = nullptr;
  TXiCopieGroupeUtilisateur* FCopiesGroupe = nullptr;
  TXiCopieUtilisateur* FCopies = nullptr;
  TXiCalendrier* FCalendriers = nullptr;
  TXiCursus* FCursus = nullptr;
  TXiAnneeHistorique* FAnnees = nullptr;
  TXiCalendrierNotation* FCalendriersNotation = nullptr;
  TXiPeriodeNotation* FPeriodes = nullptr;
  TXiMatiere* FMatieres = nullptr;
  TXiModule* FModules = nullptr;
  TXiLibelleMatiereCursus* FLibelles = nullptr;
  TXiModeleLibelleMatiereCursus* FModelesLibelle = nullptr;
  TXiMatiereCursus* FMatieresCursus = nullptr;
  TXiFamille* FFamilles = nullptr;
  TXiActiviteEntreprise* FActivites = nullptr;
  TXiAmenagement* FAmenagements = nullptr;
  TXiAssurance* FAssurances = nullptr;
  TXiAvantageEnNature* FAvantages = nullptr;
  TXiAvisFinal* FAvisFinals = nullptr;
  TXiCivilite* FCivilites = nullptr;
  TXiClassePrepaDer* FClassesPrepa = nullptr;
  TXiDepartement* FDepartements = nullptr;
  TXiDiplomeBAC* FDiplomesBAC = nullptr;
  TXiDureeMOBPCO* FDureesMOBPCO = nullptr;
  TXiEchangeInternational* FEchanges = nullptr;
  TXiEnseignementDistance* FEnseignementsDistance = nullptr;
  TXiFonctionnaire* FFonctionnaires = nullptr;
  TXiFormation* FFormations = nullptr;
  TXiFormationAnnee* FFormationsAnnee = nullptr;
  TXiEvenementStage* FEvenementsStage = nullptr;
  TXiFonctionDansEntreprise* FFonctions = nullptr;
  TXiEchelleSondage* FEchelles = nullptr;
  TXiAutorisationProfesseur* FAutorisations = nullptr;
  TXiCoutHoraire* FCoutsHoraires = nullptr;
  TXiCompteExpediteur* FComptesExpediteur = nullptr;
  TXiProgramme* FProgrammes = nullptr;
  TXiProgrammeContenu* FProgrammesContenu = nullptr;
  TXiProfession* FProfessions = nullptr;
  TXiCommunicationDifferee* FCommunications = nullptr;
  TXiClientsRestOauth2* FClientsRest = nullptr;
  TXiFichierExterne* FFichiersExternes = nullptr;
  TXiFormatImpression* FFormatsImpression = nullptr;
  TXiEntete* FEntetes = nullptr;
  TXiInformationBase* FInformationsBase = nullptr;
  TXiJourFerie* FJoursFeries = nullptr;
  TXiLieuEvenement* FLieuxEvenement = nullptr;
  TXiMotifAnnulation* FMotifsAnnulation = nullptr;
  TXiMotifCotisation* FMotifsCotisation = nullptr;
  TXiMotifDecharge* FMotifsDecharge = nullptr;
  TXiMotifDispense* FMotifsDispense = nullptr;
  TXiMotifRupture* FMotifsRupture = nullptr;
  TXiGenreNotation* FGenresNotation = nullptr;
  TXiLienParente* FLiensParente = nullptr;
  TXiModaliteAdmission* FModalitesAdmission = nullptr;
  TXiModificationTraduction* FModificationsTraduction = nullptr;
  TXiLogo* FLogos = nullptr;
  TXiMailType* FMailsTypes = nullptr;
  TXiParcoursType* FParcoursTypes = nullptr;
  TXiMutuelle* FMutuelles = nullptr;
  TXiNotificationApplicative* FNotificationsApplicatives = nullptr;
  // weightings, levels, geography, companies, ushers, decisions, former students
  TXiPonderation* FPonderations = nullptr;
  TRequetesVisuPonderation* FRequetesPonderation = nullptr;
  TXiNiveauAcquisition* FNiveauxAcquisition = nullptr;
  TXiPays* FPays = nullptr;
  TXiProvince* FProvinces = nullptr;
  TXiLieu* FLieux = nullptr;
  TXiNiveauMention* FNiveauxMention = nullptr;
  TXiNiveauSondage* FNiveauxSondage = nullptr;
  TXiContact* FContacts = nullptr;
  TXiEntreprise* FEntreprises = nullptr;
  TXiAppariteur* FAppariteurs = nullptr;
  TXiDecision* FDecisions = nullptr;
  TXiDecisionCompetence* FDecisionsCompetence = nullptr;
  TXiEleveHistorique* FElevesHistoriques = nullptr;
  TXiEtablissementExt* FEtablissementsExt = nullptr;
  TXiGenreEtablissement* FGenresEtablissement = nullptr;
  // sites, typologies, guardians, teacher statuses, students, report templates
  TXiSite* FSites = nullptr;
  TXiTrajetSite* FTrajetsSite = nullptr;
  TXiTypologieCours* FTypologies = nullptr;
  TRequetesVisuTypologieCours* FRequetesTypologie = nullptr;
  TXiSituation* FSituations = nullptr;
  TXiResponsable* FResponsables = nullptr;
  TXiStatutProfesseur* FStatutsProfesseur = nullptr;
  // students, resources, courses and their relations and satellites
  TParametresStatutProfesseur* FStatutProfesseur = nullptr;
  TXiEleve* FEleves = nullptr;
  TXiRessource* FRessources = nullptr;
  TXiCours* FCours = nullptr;
  TXiRelationCours* FRelationsCours = nullptr;
  TXiRelationRessourceEleve* FMembres = nullptr;
  TXiRelationParenteCours* FParentes = nullptr;
  TXiAnnulationCours* FAnnulations = nullptr;
  TXiAppel* FAppels = nullptr;
  TXiDisponibiliteCours* FDisponibilites = nullptr;
  TXiModeleBanniere* FModelesBanniere = nullptr;
  TXiSignature* FSignatures = nullptr;
  TXiMaquetteBulletin* FMaquettesBulletin = nullptr;
  TXiMaquetteBulletinMultiAnnee* FMaquettesBulletinMultiAnnee = nullptr;
  TXiMaquetteRecapECTS* FMaquettesRecapECTS = nullptr;
  TXiMaquetteReleveDeNotes* FMaquettesReleveDeNotes = nullptr;
  TXiMaquetteReleveDeCompetences* FMaquettesReleveDeCompetences = nullptr;
  // links, periods, protections, quotas, availabilities, bookings, history, partitions
  TXiURL* FURL = nullptr;
  TXiRelationURLProgramme* FURLProgrammes = nullptr;
  TXiRelationURLProgrammeContenu* FURLContenus = nullptr;
  TXiTypologiePeriode* FTypologiesPeriode = nullptr;
  TXiPeriode* FPeriodesCalendrier = nullptr;
  TRequetesCalendrier* FRequetesCalendrier = nullptr;
  TXiProtectionCours* FProtectionsCours = nullptr;
  TXiProtectionRessource* FProtectionsRessource = nullptr;
  TXiQuotitesProfesseur* FQuotites = nullptr;
  TXiDisponibiliteRessource* FDisponibilitesRessource = nullptr;
  TXiDecharge* FDecharges = nullptr;
  TXiDemandeReservation* FDemandes = nullptr;
  TXiDemandeReservationHistoriqueCours* FHistoriquesDemande = nullptr;
  TXiRessourceHistorique* FRessourcesHistoriques = nullptr;
  TXiRelationMaquetteFamille* FMaquettesFamille = nullptr;
  TXiPartition* FPartitions = nullptr;
  TXiPartitionHistorique* FPartitionsHistoriques = nullptr;
  TXiLiensPartie* FLiensPartie = nullptr;
  // establishments, display panels, resource relations, teaching and marking services, marks
  TXiEtablissement* FEtablissements = nullptr;
  TRequetesVisuEtablissement* FRequetesEtablissement = nullptr;
  TXiConfigurationEDI* FConfigurationsEDI = nullptr;
  TXiPanneauLumineux* FPanneaux = nullptr;
  TXiInfoAfficheePanneauLumineux* FInfosAffichees = nullptr;
  TXiInfoComplementairePanneauxLumineux* FInfosComplementaires = nullptr;
  TXiRelationPanneauLumineuxMatiere* FPanneauxMatiere = nullptr;
  TXiRelationPanneauLumineuxTypologie* FPanneauxTypologie = nullptr;
  TXiRelationPanneauLumineuxRessource* FPanneauxRessource = nullptr;
  TXiRelationProfesseurDiplome* FDiplomes = nullptr;
  TXiRelationRessourceMatiere* FRessourcesMatiere = nullptr;
  TXiRelationRessourcePartition* FRessourcesPartition = nullptr;
  TXiServiceEnseignement* FServicesEnseignement = nullptr;
  TXiRelationProgrammeServiceEnseignement* FProgrammesService = nullptr;
  TXiServiceNotation* FServicesNotation = nullptr;
  TXiDevoir* FDevoirs = nullptr;
  TXiDevoirDeRattrapage* FRattrapages = nullptr;
  TXiRelationPeriodeNotationServiceNotation* FServicesPeriode = nullptr;
  TXiAppreciation* FAppreciations = nullptr;
  TXiNoteDEleve* FNotes = nullptr;
  TXiNoteDeRattrapageDEleve* FNotesRattrapage = nullptr;
  TXiRelationEleveServiceNotation* FElevesService = nullptr;
  TXiValidationECTS* FValidationsECTS = nullptr;

  void CreerParametres() override {
    EnregistrerParametres(FConfiguration = Creer<TParametresConfiguration>());
    EnregistrerParametres(FTemps = Creer<TParametresTemps>(FConfiguration));
    EnregistrerParametres(FNotation = Creer<TParametresNotation>());
    EnregistrerParametres(FStatutProfesseur = Creer<TParametresStatutProfesseur>());
  }
  void CreerTables() override {
    Enregistrer(teCopieGroupeUtilisateur, FCopiesGroupe);
    Enregistrer(teCopieUtilisateur, FCopies, AccesseurSessionCourante());
    Enregistrer(teCalendrier, FCalendriers, FCopies);
    Enregistrer(teCursus, FCursus, FCopies);
    Enregistrer(teAnneeHistorique, FAnnees);
    Enregistrer(teCalendrierNotation, FCalendriersNotation, FAnnees, FCopies);
    Enregistrer(tePeriodeNotation, FPeriodes, FCalendriersNotation, FCopies);
    Enregistrer(teMatiere, FMatieres, FCopies);
    Enregistrer(teModule, FModules, FCopies);
    Enregistrer(teLibelleMatiereCursus, FLibelles);
    Enregistrer(teModeleLibelleMatiereCursus, FModelesLibelle);
    Enregistrer(teMatiereCursus, FMatieresCursus, FCursus, FLibelles, FMatieres, FModules);
    Enregistrer(teFamille, FFamilles, FConfiguration, FCopies);
    Enregistrer(teActiviteEntreprise, FActivites);
    Enregistrer(teAmenagement, FAmenagements);
    Enregistrer(teAssurance, FAssurances);
    Enregistrer(teAvantageEnNature, FAvantages);
    Enregistrer(teAvisFinal, FAvisFinals);
    Enregistrer(teCivilite, FCivilites);
    Enregistrer(teClassePrepaDer, FClassesPrepa);
    Enregistrer(teDepartement, FDepartements);
    Enregistrer(teDiplomeBAC, FDiplomesBAC);
    Enregistrer(teDureeMOBPCO, FDureesMOBPCO);
    Enregistrer(teEchangeInternational, FEchanges);
    Enregistrer(teEnseignementDistance, FEnseignementsDistance);
    Enregistrer(teFonctionnaire, FFonctionnaires);
    Enregistrer(teFormation, FFormations);
    Enregistrer(teFormationAnnee, FFormationsAnnee, FFormations);
    Enregistrer(teEvenementStage, FEvenementsStage);
    Enregistrer(teFonctionDansEntreprise, FFonctions);
    Enregistrer(teEchelleSondage, FEchelles);
    Enregistrer(teAutorisationProfesseur, FAutorisations);
    Enregistrer(teCoutHoraire, FCoutsHoraires);
    Enregistrer(teCompteExpediteur, FComptesExpediteur);
    Enregistrer(teProgramme, FProgrammes);
    Enregistrer(teProgrammeContenu, FProgrammesContenu, FProgrammes);
    Enregistrer(teProfession, FProfessions);
    Enregistrer(teCommunicationDifferee, FCommunications);
    Enregistrer(teClientsRestOauth2, FClientsRest);
    Enregistrer(teFichierExterne, FFichiersExternes);
    Enregistrer(teFormatImpression, FFormatsImpression, FFichiersExternes);
    Enregistrer(teEntete, FEntetes);
    Enregistrer(teInformationBase, FInformationsBase);
    Enregistrer(teJourFerie, FJoursFeries);
    Enregistrer(teLieuEvenement, FLieuxEvenement);
    Enregistrer(teMotifAnnulation, FMotifsAnnulation);
    Enregistrer(teMotifCotisation, FMotifsCotisation);
    Enregistrer(teMotifDecharge, FMotifsDecharge);
    Enregistrer(teMotifDispense, FMotifsDispense);
    Enregistrer(teMotifRupture, FMotifsRupture);
    Enregistrer(teGenreNotation, FGenresNotation);
    Enregistrer(teLienParente, FLiensParente);
    Enregistrer(teModaliteAdmission, FModalitesAdmission);
    Enregistrer(teModificationTraduction, FModificationsTraduction);
    Enregistrer(teLogo, FLogos);
    Enregistrer(teMailType, FMailsTypes);
    Enregistrer(teParcoursType, FParcoursTypes);
    Enregistrer(teMutuelle, FMutuelles);
    Enregistrer(teNotificationApplicative, FNotificationsApplicatives);
    // weightings, levels, geography, companies, ushers, decisions, former students
    Enregistrer(tePonderation, FPonderations);
    Enregistrer(teNiveauAcquisition, FNiveauxAcquisition);
    Enregistrer(tePays, FPays);
    Enregistrer(teProvince, FProvinces);
    Enregistrer(teLieu, FLieux, FPays);
    Enregistrer(teNiveauMention, FNiveauxMention);
    Enregistrer(teNiveauSondage, FNiveauxSondage, FEchelles);
    Enregistrer(teContact, FContacts, FCivilites, FCopies, FFonctions, FLieux);
    Enregistrer(teEntreprise, FEntreprises, FActivites, FAssurances, FCopies, FLieux, FPays, FProvinces);
    Enregistrer(teAppariteur, FAppariteurs, FCivilites, FLieux, FPays, FProvinces);
    Enregistrer(teDecision, FDecisions);
    Enregistrer(teDecisionCompetence, FDecisionsCompetence);
    Enregistrer(teEleveHistorique, FElevesHistoriques);
    Enregistrer(teEtablissementExt, FEtablissementsExt);
    Enregistrer(teGenreEtablissement, FGenresEtablissement);
    // sites, typologies, guardians, teacher statuses, students, report templates
    Enregistrer(teSite, FSites);
    Enregistrer(teTrajetSite, FTrajetsSite, FSites);
    Enregistrer(teTypologieCours, FTypologies, FCopies);
    Enregistrer(teSituation, FSituations);
    Enregistrer(teResponsable, FResponsables, FCivilites, FLieux, FPays, FProfessions, FProvinces, FSituations);
    Enregistrer(teStatutProfesseur, FStatutsProfesseur, FTemps);
    // students, resources, courses and their relations and satellites; the small code lists
    // a student points to are left out.
    Enregistrer(teEleve, FEleves, FConfiguration, FAmenagements, FAssurances, FAvisFinals, FCivilites, FClassesPrepa,
                FCopies, FDepartements, FDiplomesBAC, FDureesMOBPCO, FEchanges, FEnseignementsDistance,
                FEtablissementsExt, FFichiersExternes, FFonctionnaires, FLieux, FModalitesAdmission, FMotifsCotisation,
                FMutuelles, FParcoursTypes, FPays, FProvinces, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    Enregistrer(teRessource, FRessources, FConfiguration, FNotation, FStatutProfesseur, FTemps, FAutorisations,
                FCalendriers, FCivilites, FCopies, FCoutsHoraires, FFichiersExternes, FFormationsAnnee, FLieux, nullptr,
                nullptr, nullptr, FMutuelles, FPays, FProvinces, FSites, FStatutsProfesseur);
    Enregistrer(teCours, FCours, FTemps, FContacts, FCopies, FEleves, FMatieres, FPonderations, FResponsables, FRessources,
                FSites, FTypologies);
    Enregistrer(teRelationCours, FRelationsCours, FTemps, FCours, FRessources);
    Enregistrer(teRelationRessourceEleve, FMembres, FEleves, FRessources);
    Enregistrer(teRelationParenteCours, FParentes, FCours);
    Enregistrer(teAnnulationCours, FAnnulations, FContacts, FCopies, FCours, FEleves, FMatieres, FMotifsAnnulation,
                FPonderations, FResponsables, FRessources, FSites, FTypologies);
    Enregistrer(teAppel, FAppels, FCours);
    Enregistrer(teDisponibiliteCours, FDisponibilites, FCours);
    Enregistrer(teModeleBanniere, FModelesBanniere);
    Enregistrer(teSignature, FSignatures);
    Enregistrer(teMaquetteBulletin, FMaquettesBulletin, FModelesBanniere, FSignatures);
    Enregistrer(teMaquetteBulletinMultiAnnee, FMaquettesBulletinMultiAnnee, FNotation, FModelesBanniere, FSignatures);
    Enregistrer(teMaquetteRecapECTS, FMaquettesRecapECTS, FModelesBanniere, FSignatures);
    Enregistrer(teMaquetteReleveDeNotes, FMaquettesReleveDeNotes, FModelesBanniere, FSignatures);
    Enregistrer(teMaquetteReleveDeCompetences, FMaquettesReleveDeCompetences, FModelesBanniere, FSignatures);
    // links, periods, protections, quotas, availabilities, bookings, history, partitions
    Enregistrer(teURL, FURL);
    Enregistrer(teRelationURLProgramme, FURLProgrammes, FProgrammes, FURL);
    Enregistrer(teRelationURLProgrammeContenu, FURLContenus, FProgrammesContenu, FURL);
    Enregistrer(teTypologiePeriode, FTypologiesPeriode);
    Enregistrer(tePeriode, FPeriodesCalendrier, FCalendriers, FTypologiesPeriode);
    Enregistrer(teProtectionCours, FProtectionsCours, FCopiesGroupe, FCopies, FCours);
    Enregistrer(teProtectionRessource, FProtectionsRessource, FCopiesGroupe, FCopies, FRessources);
    Enregistrer(teQuotitesProfesseur, FQuotites, FConfiguration, FStatutProfesseur, FTemps, FRessources, FStatutsProfesseur);
    Enregistrer(teDisponibiliteRessource, FDisponibilitesRessource, FRessources);
    Enregistrer(teDecharge, FDecharges, FTemps, FCoutsHoraires, FMotifsDecharge, FRessources);
    Enregistrer(teDemandeReservation, FDemandes, FContacts, FCopies, FCours, FEleves, FPeriodesCalendrier, FResponsables,
                FRessources, FSites);
    Enregistrer(teDemandeReservationHistoriqueCours, FHistoriquesDemande, FDemandes, FMatieres, FTypologies);
    Enregistrer(teRessourceHistorique, FRessourcesHistoriques);
    Enregistrer(teRelationMaquetteFamille, FMaquettesFamille, FFamilles, FMaquettesBulletin, FMaquettesBulletinMultiAnnee,
                FMaquettesRecapECTS, FMaquettesReleveDeCompetences, FMaquettesReleveDeNotes);
    Enregistrer(tePartition, FPartitions, FRessources);
    Enregistrer(tePartitionHistorique, FPartitionsHistoriques, FAnnees, FRessources, FRessourcesHistoriques);
    Enregistrer(teLiensPartie, FLiensPartie, FRessources);
    // establishments, display panels, resource relations, teaching and marking services, marks
    Enregistrer(teEtablissement, FEtablissements, FGenresEtablissement, FLieux, FLogos, FPays, FProvinces);
    Enregistrer(teConfigurationEDI, FConfigurationsEDI, FEtablissements);
    Enregistrer(tePanneauLumineux, FPanneaux, FTemps, FCopies, FEtablissements, FLogos);
    Enregistrer(teInfoAfficheePanneauLumineux, FInfosAffichees, FPanneaux);
    Enregistrer(teInfoComplementairePanneauxLumineux, FInfosComplementaires, FPanneaux);
    Enregistrer(teRelationPanneauLumineuxMatiere, FPanneauxMatiere, FMatieres, FPanneaux);
    Enregistrer(teRelationPanneauLumineuxTypologie, FPanneauxTypologie, FPanneaux, FTypologies);
    Enregistrer(teRelationPanneauLumineuxRessource, FPanneauxRessource, FPanneaux, FRessources);
    Enregistrer(teRelationProfesseurDiplome, FDiplomes, FRessources);
    Enregistrer(teRelationRessourceMatiere, FRessourcesMatiere, FMatieres, FRessources);
    Enregistrer(teRelationRessourcePartition, FRessourcesPartition, FPartitions, FRessources);
    Enregistrer(teServiceEnseignement, FServicesEnseignement, FMatieres);
    Enregistrer(teRelationProgrammeServiceEnseignement, FProgrammesService, FProgrammes, FServicesEnseignement);
    Enregistrer(teServiceNotation, FServicesNotation, FNotation, FMatieres);
    Enregistrer(teDevoir, FDevoirs, FGenresNotation, FServicesNotation);
    Enregistrer(teDevoirDeRattrapage, FRattrapages, FDevoirs);
    Enregistrer(teRelationPeriodeNotationServiceNotation, FServicesPeriode, FCalendriersNotation, FPeriodes, FServicesNotation);
    Enregistrer(teAppreciation, FAppreciations, FCalendriersNotation, FEleves, FPeriodes, FServicesNotation);
    Enregistrer(teNoteDEleve, FNotes, FDevoirs, FEleves, FElevesHistoriques);
    Enregistrer(teNoteDeRattrapageDEleve, FNotesRattrapage, FRattrapages, FEleves, FElevesHistoriques);
    Enregistrer(teRelationEleveServiceNotation, FElevesService, FEleves, FElevesHistoriques, FServicesPeriode);
    Enregistrer(teValidationECTS, FValidationsECTS);
  }
  void CreerRequetes() override {
    if (FPonderations) EnregistrerRequetes(FRequetesPonderation = Creer<TRequetesVisuPonderation>(FPonderations));
    if (FTypologies) EnregistrerRequetes(FRequetesTypologie = Creer<TRequetesVisuTypologieCours>(FTypologies));
    if (FPeriodesCalendrier)
      EnregistrerRequetes(FRequetesCalendrier = Creer<TRequetesCalendrier>(FCalendriers, FPeriodesCalendrier));
    if (FEtablissements)
      EnregistrerRequetes(FRequetesEtablissement = Creer<TRequetesVisuEtablissement>(FEtablissements, FGenresEtablissement, FLieux));
  }
  void AssocierGenresEtTables() override {
    if (FCursus) AssocGenres().Associer(ApportCursus, FCursus);
    if (FModules) AssocGenres().Associer(ApportModule, FModules);
    // Stand-ins for the homework and responsible-person tables, which come later.
    if (FCommunications) AssocGenres().Associer(GSCD_Devoir, FProgrammes);
    if (FClientsRest) AssocGenres().Associer(GIA_Parent, FProfessions);
    if (FClientsRest) AssocGenres().Associer(GIA_Utilisateur, FCopies);
    if (FCopiesGroupe) AssocGenres().Associer(TypeGenreAdministre::Grp, FCopiesGroupe);
    if (FCopies) AssocGenres().Associer(TypeGenreAdministre::User, FCopies);
    if (FDemandes) {
      AssocGenres().Associer(dmUtilisateur, FCopies);
      AssocGenres().Associer(dmRessource, FRessources);
      AssocGenres().Associer(dmContact, FContacts);
      AssocGenres().Associer(dmParent, FResponsables);
      AssocGenres().Associer(dmEtudiant, FEleves);
    }
    if (FMaquettesFamille) {
      AssocGenres().Associer(GM_Bulletin, FMaquettesBulletin);
      AssocGenres().Associer(GM_RecapECTS, FMaquettesRecapECTS);
      AssocGenres().Associer(GM_ReleveDeNotes, FMaquettesReleveDeNotes);
      AssocGenres().Associer(GM_BulletinMultiAnnee, FMaquettesBulletinMultiAnnee);
      AssocGenres().Associer(GM_ReleveDeCompetences, FMaquettesReleveDeCompetences);
    }
    if (FNotes || FNotesRattrapage || FElevesService) {
      AssocGenres().Associer(TH_Eleve, FEleves);
      AssocGenres().Associer(TH_EleveHistorique, FElevesHistoriques);
    }
    if (FPartitionsHistoriques) {
      AssocGenres().Associer(TH_Promo, FRessources);
      AssocGenres().Associer(TH_PromoHistorique, FRessourcesHistoriques);
      AssocGenres().Associer(TH_EleveHistorique, FElevesHistoriques);
    }
  }

  static TypeTablesEssai Fermeture(TypeTablesEssai ATables) {
    static const std::vector<std::pair<TypeTableEssai, TypeTablesEssai>> KCibles = {
        {teCalendrier, {teCopieUtilisateur}},
        {teCursus, {teCopieUtilisateur}},
        {teCalendrierNotation, {teAnneeHistorique, teCopieUtilisateur}},
        {tePeriodeNotation, {teCalendrierNotation, teAnneeHistorique, teCopieUtilisateur}},
        {teMatiere, {teCopieUtilisateur}},
        {teModule, {teCopieUtilisateur}},
        {teMatiereCursus, {teCursus, teLibelleMatiereCursus, teMatiere, teModule, teCopieUtilisateur}},
        {teFamille, {teCopieUtilisateur}},
        {teFormationAnnee, {teFormation}},
        {teProgrammeContenu, {teProgramme}},
        {teCommunicationDifferee, {teProgramme}},
        {teClientsRestOauth2, {teProfession, teCopieUtilisateur}},
        {teFormatImpression, {teFichierExterne}},
        // weightings, levels, geography, companies, ushers, decisions, former students
        {teLieu, {tePays}},
        {teNiveauSondage, {teEchelleSondage}},
        {teContact, {teCivilite, teCopieUtilisateur, teFonctionDansEntreprise, teLieu, tePays}},
        {teEntreprise, {teActiviteEntreprise, teAssurance, teCopieUtilisateur, teLieu, tePays, teProvince}},
        {teAppariteur, {teCivilite, teLieu, tePays, teProvince}},
        // sites, typologies, guardians, teacher statuses, students, report templates
        {teTrajetSite, {teSite}},
        {teTypologieCours, {teCopieUtilisateur}},
        {teResponsable, {teCivilite, teLieu, tePays, teProfession, teProvince, teSituation}},
        // students, resources, courses and their relations and satellites
        {teEleve, {teAmenagement, teAssurance, teAvisFinal, teCivilite, teClassePrepaDer, teCopieUtilisateur,
                   teDepartement, teDiplomeBAC, teDureeMOBPCO, teEchangeInternational, teEnseignementDistance,
                   teEtablissementExt, teFichierExterne, teFonctionnaire, teLieu, teModaliteAdmission,
                   teMotifCotisation, teMutuelle, teParcoursType, tePays, teProvince}},
        {teRessource, {teAutorisationProfesseur, teCalendrier, teCivilite, teCopieUtilisateur, teCoutHoraire,
                       teFichierExterne, teFormationAnnee, teFormation, teLieu, teMutuelle, tePays, teProvince, teSite,
                       teStatutProfesseur}},
        {teMaquetteBulletin, {teModeleBanniere, teSignature}},
        {teMaquetteBulletinMultiAnnee, {teModeleBanniere, teSignature}},
        {teMaquetteRecapECTS, {teModeleBanniere, teSignature}},
        {teMaquetteReleveDeNotes, {teModeleBanniere, teSignature}},
        {teMaquetteReleveDeCompetences, {teModeleBanniere, teSignature}},
        // links, periods, protections, quotas, availabilities, bookings, history, partitions
        {teRelationURLProgramme, {teProgramme, teURL}},
        {teRelationURLProgrammeContenu, {teProgramme, teProgrammeContenu, teURL}},
        {tePeriode, {teCalendrier, teTypologiePeriode, teCopieUtilisateur}},
        {teProtectionCours, {teCopieGroupeUtilisateur, teCopieUtilisateur}},
        {teProtectionRessource, {teCopieGroupeUtilisateur, teCopieUtilisateur, teRessource}},
        {teQuotitesProfesseur, {teRessource, teStatutProfesseur}},
        {teDisponibiliteRessource, {teRessource}},
        {teDecharge, {teCoutHoraire, teMotifDecharge, teRessource}},
        {teDemandeReservation, {tePeriode, teCalendrier, teTypologiePeriode}},
        {teDemandeReservationHistoriqueCours, {teDemandeReservation, tePeriode, teCalendrier, teTypologiePeriode}},
        {teRelationMaquetteFamille, {teFamille, teCopieUtilisateur, teMaquetteBulletin, teMaquetteBulletinMultiAnnee,
                                     teMaquetteRecapECTS, teMaquetteReleveDeCompetences, teMaquetteReleveDeNotes,
                                     teModeleBanniere, teSignature}},
        {tePartition, {teRessource}},
        {tePartitionHistorique, {teAnneeHistorique, teRessource, teRessourceHistorique, teEleveHistorique}},
        {teLiensPartie, {teRessource}},
        // establishments, display panels, resource relations, teaching and marking services, marks
        {teEtablissement, {teGenreEtablissement, teLieu, teLogo, tePays, teProvince}},
        {teConfigurationEDI, {teEtablissement}},
        {tePanneauLumineux, {teCopieUtilisateur, teEtablissement, teLogo}},
        {teInfoAfficheePanneauLumineux, {tePanneauLumineux}},
        {teInfoComplementairePanneauxLumineux, {tePanneauLumineux}},
        {teRelationPanneauLumineuxMatiere, {teMatiere, tePanneauLumineux}},
        {teRelationPanneauLumineuxTypologie, {tePanneauLumineux, teTypologieCours}},
        {teRelationPanneauLumineuxRessource, {tePanneauLumineux, teRessource}},
        {teRelationProfesseurDiplome, {teRessource}},
        {teRelationRessourceMatiere, {teMatiere, teRessource}},
        {teRelationRessourcePartition, {tePartition, teRessource}},
        {teServiceEnseignement, {teMatiere}},
        {teRelationProgrammeServiceEnseignement, {teProgramme, teServiceEnseignement}},
        {teServiceNotation, {teMatiere}},
        {teDevoir, {teGenreNotation, teServiceNotation}},
        {teDevoirDeRattrapage, {teDevoir}},
        {teRelationPeriodeNotationServiceNotation, {teCalendrierNotation, tePeriodeNotation, teServiceNotation}},
        {teAppreciation, {teCalendrierNotation, teEleve, tePeriodeNotation, teServiceNotation}},
        {teNoteDEleve, {teDevoir, teEleve, teEleveHistorique}},
        {teNoteDeRattrapageDEleve, {teDevoirDeRattrapage, teEleve, teEleveHistorique}},
        {teRelationEleveServiceNotation, {teEleve, teEleveHistorique, teRelationPeriodeNotationServiceNotation}},
    };
    const TypeTablesEssai KCours = {teCours, teRelationCours, teRelationParenteCours, teAnnulationCours, teAppel,
                                    teDisponibiliteCours, teRelationRessourceEleve, teProtectionCours,
                                    teDemandeReservation, teDemandeReservationHistoriqueCours};
    const TypeTablesEssai KCiblesCours = {teCours,       teEleve, teRessource, teContact,         teMatiere, tePonderation,
                                          teResponsable, teSite,  teTypologieCours, teMotifAnnulation};
    if (std::any_of(KCours.begin(), KCours.end(), [&](TypeTableEssai T) { return ATables.contains(T); }))
      ATables.insert(KCiblesCours.begin(), KCiblesCours.end());
    // Passes enough for the longest chain of targets (a mark: assessment, service, subject, copies).
    TypeTablesEssai L = ATables;
    for (int LPasse = 0; LPasse < 4; ++LPasse)
      for (const auto& [T, C] : KCibles)
        if (L.contains(T)) L.insert(C.begin(), C.end());
    return L;
  }

private:
  template <class X, class... A>
  void Enregistrer(TypeTableEssai ATable, X*& AChamp, A&&... AArguments) {
    if (!FTables.contains(ATable)) return;
    EnregistrerTable(AChamp = Creer<X>(std::forward<A>(AArguments)...));
  }

  TypeTablesEssai FTables;
};

// A base with its transaction object, its users base and its session owner.
struct TEnvironnementEssai {
  TProprietaireSessionEssai* FSession = Creer<TProprietaireSessionEssai>();
  TRef<IAccesseurLectureSessionCourante> FRefSession = InterfaceDe<IAccesseurLectureSessionCourante>(FSession);
  TGestionBaseUtilisateursEssai* FUtilisateursBase = Creer<TGestionBaseUtilisateursEssai>();
  TRef<IGestionBaseUtilisateurs> FRefUtilisateursBase = InterfaceDe<IGestionBaseUtilisateurs>(FUtilisateursBase);
  std::unique_ptr<TBaseTablesEssai, TLibererObjet> FBase;

  explicit TEnvironnementEssai(TypeTablesEssai ATables, bool AAvecProprietaire = true)
      : FBase(Creer<TBaseTablesEssai>(std::move(ATables), AAvecProprietaire ? FRefSession : nullptr)) {
    TSetupBaseXi::AffecterTransactionBase(*FBase, InterfaceDe<IBaseTrans>(Creer<TBaseTransMemoire>(FBase.get())));
    FBase->Extensions().AjouterExtension(IGestionBaseUtilisateurs::IID, EnInterface(FUtilisateursBase));
    // The enciphered fields need the base's key.
    FBase->ChiffreurBase()->SetInfosChiffrement(TypeInfosChiffrementBase::Create({}, {}, true));
  }
  TBaseTablesEssai& Base() const { return *FBase; }
  TXiUtilisateur& Utilisateurs() const { return *FUtilisateursBase->FBase->Utilisateurs(); }

  // A user of the users base and its copy in the planning base.
  uint32_t Utilisateur(const std::string& ANom, const std::string& APrenom, const std::string& ACivilite) {
    TypeUtilisateur L;
    Utilisateurs().InitialiserArticle(L);
    L.Nom = ANom;
    L.Prenom = APrenom;
    L.Civilite = ACivilite;
    // Logins are unique among users.
    L.SecretAuthentification.Login = TypeLoginChiffre::Create(ANom + "." + APrenom);
    return Utilisateurs().Ajouter(L);
  }
  uint32_t Copie(uint32_t ANoOriginal, const std::string& ANom, const std::string& APrenom = {}) {
    TypeCopieUtilisateur L;
    FBase->FCopies->InitialiserArticle(L);
    L.NoOriginal = ANoOriginal;
    L.Nom = ANom;
    L.Prenom = APrenom;
    return FBase->FCopies->Ajouter(L);
  }
  // A users-base user who calls from the session, and the copy of that user.
  uint32_t ConnecterUtilisateur() {
    const uint32_t LUtilisateur = Utilisateur("Martin", "Anne", "Mme");
    FSession->Appelant(Creer<TQuiUTIEssai>(LUtilisateur));
    return Copie(LUtilisateur, "Martin", "Anne");
  }
};

// The rows of one table. Exemple(E, I) gives valid records whose keys differ for I = 1, 2,
// creating the articles they point to.
template <class X>
struct TCasTable {
  using T = typename X::TypeEnregistrement;
  struct TCasUnique {
    std::string Nom;
    std::function<void(T& ARecord, const T& AAutre)> CopierCle;  // ARecord gets AAutre's key
  };
  struct TCasReference {
    std::string Champ;
    bool NullAutorise;
    std::function<void(T& ARecord, uint32_t ANumero)> Affecter;
    std::function<uint32_t(TEnvironnementEssai& E)> CreerCible;  // a new article of the target
    std::function<TXiClientServeur_*(TEnvironnementEssai& E)> Cible;
  };

  TypeTablesEssai Tables;
  std::function<X*(TEnvironnementEssai& E)> Table;
  std::function<T(TEnvironnementEssai& E, int AI)> Exemple;
  std::function<void(TEnvironnementEssai& E, const T& ADefaut)> Defauts;
  std::vector<TCasUnique> Uniques;
  std::vector<TCasReference> References;
  std::function<void(TEnvironnementEssai& E, X& ATable)> Regles;
  std::function<void(X& ATable)> ClesAbsentes;
};

template <class X>
void VerifierDefauts(const TCasTable<X>& ACas) {
  TEnvironnementEssai E(ACas.Tables);
  typename X::TypeEnregistrement L;
  ACas.Table(E)->InitialiserArticle(L);
  ACas.Defauts(E, L);
}

template <class X>
void VerifierUniques(const TCasTable<X>& ACas) {
  for (const auto& U : ACas.Uniques) {
    SCOPED_TRACE("index " + U.Nom);
    TEnvironnementEssai E(ACas.Tables);
    X& LTable = *ACas.Table(E);
    const uint32_t A = LTable.Ajouter(ACas.Exemple(E, 1));
    const uint32_t B = LTable.Ajouter(ACas.Exemple(E, 2));
    auto LDoublon = ACas.Exemple(E, 2);
    U.CopierCle(LDoublon, LTable.GetArticle(A));
    const uint32_t LCompteur = LTable.CompteurIdent();
    EXPECT_THROW(LTable.Ajouter(LDoublon), EExceptionCreationImpossible);
    EXPECT_EQ(LTable.CompteurIdent(), LCompteur);
    EXPECT_EQ(LTable.NombreArticles(), 2u);

    const auto LAvant = LTable.GetArticle(B);
    auto LModifie = LAvant;
    U.CopierCle(LModifie, LTable.GetArticle(A));
    EXPECT_THROW(LTable.Modifier(B, LModifie), EExceptionModificationImpossible);
    EXPECT_TRUE(LTable.GetArticle(B) == LAvant);
  }
}

template <class X>
void VerifierReferences(const TCasTable<X>& ACas) {
  for (const auto& R : ACas.References) {
    SCOPED_TRACE("reference " + R.Champ);
    TEnvironnementEssai E(ACas.Tables);
    X& LTable = *ACas.Table(E);
    auto LNul = ACas.Exemple(E, 1);
    R.Affecter(LNul, 0);
    if (R.NullAutorise)
      EXPECT_NE(LTable.Ajouter(LNul), 0u);
    else
      EXPECT_THROW(LTable.Ajouter(LNul), EExceptionReferencementInvalide);

    auto LAbsent = ACas.Exemple(E, 2);
    R.Affecter(LAbsent, 999);
    EXPECT_THROW(LTable.Ajouter(LAbsent), EExceptionReferencementInvalide);

    const uint32_t LCible = R.CreerCible(E);
    auto LPointe = ACas.Exemple(E, 2);
    R.Affecter(LPointe, LCible);
    const uint32_t N = LTable.Ajouter(LPointe);
    TXiClientServeur_& LTableCible = *R.Cible(E);
    const uint32_t LNombreCibles = LTableCible.NombreArticles();
    const uint32_t LNombre = LTable.NombreArticles();
    EXPECT_THROW(LTableCible.Supprimer(std::vector<uint32_t>{LCible}), EExceptionReferencementArticleSurSuppression);
    EXPECT_EQ(LTableCible.NombreArticles(), LNombreCibles);
    EXPECT_EQ(LTable.NombreArticles(), LNombre);
    EXPECT_TRUE(LTable.Existe(N));
  }
}

template <class X>
void VerifierTable(const TCasTable<X>& ACas) {
  {
    SCOPED_TRACE("defaults");
    VerifierDefauts(ACas);
  }
  VerifierUniques(ACas);
  VerifierReferences(ACas);
  {
    SCOPED_TRACE("rules");
    TEnvironnementEssai E(ACas.Tables);
    ACas.Regles(E, *ACas.Table(E));
  }
  {
    SCOPED_TRACE("absent keys");
    TEnvironnementEssai E(ACas.Tables);
    ACas.ClesAbsentes(*ACas.Table(E));
  }
}

}  // namespace qv::essai_tables
