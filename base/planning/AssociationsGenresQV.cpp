// The genre-to-table associations of a planning base: for each value of the genre
// enumerations of the product, the table that holds the articles it designates. A value not
// listed designates no table.
#include <initializer_list>
#include <utility>

#include "base/planning/BaseXiQV.h"
#include "core/base/vocabulary/Administration.h"
#include "core/base/vocabulary/Cours.h"
#include "core/base/vocabulary/Http.h"
#include "core/base/vocabulary/Messagerie.h"
#include "core/base/vocabulary/Notation.h"
#include "core/base/vocabulary/Personnes.h"
#include "core/base/vocabulary/Questionnaire.h"
#include "CommunProduits/tables/TableCP_CommunicationDifferee.h"
#include "base/tables/TableQV_AbsenceEleve.h"
#include "base/tables/TableQV_AnnulationCours.h"
#include "base/tables/TableQV_Appariteur.h"
#include "base/tables/TableQV_Calendrier.h"
#include "base/tables/TableQV_CalendrierNotation.h"
#include "base/tables/TableQV_CibleNotificationApplicative.h"
#include "base/tables/TableQV_Contact.h"
#include "base/tables/TableQV_ContexteNotificationApplicative.h"
#include "base/tables/TableQV_CopieGroupeUtilisateur.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_Cursus.h"
#include "base/tables/TableQV_DemandeReservation.h"
#include "base/tables/TableQV_Devoir.h"
#include "base/tables/TableQV_DispenseEleve.h"
#include "base/tables/TableQV_DocumentJoint.h"
#include "base/tables/TableQV_Eleve.h"
#include "base/tables/TableQV_EleveHistorique.h"
#include "base/tables/TableQV_Entreprise.h"
#include "base/tables/TableQV_Famille.h"
#include "base/tables/TableQV_InfoSondageContenuInformation.h"
#include "base/tables/TableQV_InfoSondageContenuSondage.h"
#include "base/tables/TableQV_MailType.h"
#include "base/tables/TableQV_MaquetteBulletin.h"
#include "base/tables/TableQV_MaquetteBulletinMultiAnnee.h"
#include "base/tables/TableQV_MaquetteRecapECTS.h"
#include "base/tables/TableQV_MaquetteReleveDeCompetences.h"
#include "base/tables/TableQV_MaquetteReleveDeNotes.h"
#include "base/tables/TableQV_Matiere.h"
#include "base/tables/TableQV_ModeleDocument.h"
#include "base/tables/TableQV_Module.h"
#include "base/tables/TableQV_OffreDeStage.h"
#include "base/tables/TableQV_OralDetail.h"
#include "base/tables/TableQV_Organisme.h"
#include "base/tables/TableQV_PanneauLumineux.h"
#include "base/tables/TableQV_Partition.h"
#include "base/tables/TableQV_PeriodeNotation.h"
#include "base/tables/TableQV_Programme.h"
#include "base/tables/TableQV_ProgrammeContenu.h"
#include "base/tables/TableQV_ProgrammeTAF.h"
#include "base/tables/TableQV_RelationModeleDocumentCritereTelechargement.h"
#include "base/tables/TableQV_Responsable.h"
#include "base/tables/TableQV_Ressource.h"
#include "base/tables/TableQV_RessourceHistorique.h"
#include "base/tables/TableQV_RetardEleve.h"
#include "base/tables/TableQV_SMSType.h"
#include "base/tables/TableQV_ServiceEnseignement.h"
#include "base/tables/TableQV_ServiceSondage.h"
#include "base/tables/TableQV_SousFamille.h"
#include "base/tables/TableQV_Stage.h"
#include "base/tables/TableQV_SuiviEtudiant.h"
#include "base/tables/TableQV_SuiviStage.h"
#include "base/tables/TableQV_TokenAuthentification.h"
#include "base/tables/TableQV_TokenPush.h"
#include "base/tables/TableQV_TravailEleve.h"
#include "base/tables/TableQV_TypologieCours.h"
#include "base/tables/TableQV_URL.h"
#include "base/tables/Type_GenreIndividu.h"

namespace qv {

namespace {

template <class E>
void Associer(TAssocParGenreValeurEtTable& AAssoc, std::initializer_list<std::pair<E, TXiClientServeur_*>> AValeurs) {
  for (const auto& [LValeur, LTable] : AValeurs) AAssoc.Associer(LValeur, LTable);
}

}  // namespace

void TBaseXiQV::AssocierGenresEtTables() {
  TBaseXiAvecSession::AssocierGenresEtTables();
  TAssocParGenreValeurEtTable& A = AssocGenres();
  TXiClientServeur_* const AbsenceEleve = Table<TXiAbsenceEleve>();
  TXiClientServeur_* const AnnulationCours = Table<TXiAnnulationCours>();
  TXiClientServeur_* const Appariteur = Table<TXiAppariteur>();
  TXiClientServeur_* const Calendrier = Table<TXiCalendrier>();
  TXiClientServeur_* const CalendrierNotation = Table<TXiCalendrierNotation>();
  TXiClientServeur_* const Contact = Table<TXiContact>();
  TXiClientServeur_* const CopieGroupeUtilisateur = Table<TXiCopieGroupeUtilisateur>();
  TXiClientServeur_* const CopieUtilisateur = Table<TXiCopieUtilisateur>();
  TXiClientServeur_* const Cours = Table<TXiCours>();
  TXiClientServeur_* const Cursus = Table<TXiCursus>();
  TXiClientServeur_* const DemandeReservation = Table<TXiDemandeReservation>();
  TXiClientServeur_* const Devoir = Table<TXiDevoir>();
  TXiClientServeur_* const DispenseEleve = Table<TXiDispenseEleve>();
  TXiClientServeur_* const DocumentJoint = Table<TXiDocumentJoint>();
  TXiClientServeur_* const Eleve = Table<TXiEleve>();
  TXiClientServeur_* const EleveHistorique = Table<TXiEleveHistorique>();
  TXiClientServeur_* const Entreprise = Table<TXiEntreprise>();
  TXiClientServeur_* const Famille = Table<TXiFamille>();
  TXiClientServeur_* const InfoSondageContenuInformation = Table<TXiInfoSondageContenuInformation>();
  TXiClientServeur_* const InfoSondageContenuSondage = Table<TXiInfoSondageContenuSondage>();
  TXiClientServeur_* const MailType = Table<TXiMailType>();
  TXiClientServeur_* const MaquetteBulletin = Table<TXiMaquetteBulletin>();
  TXiClientServeur_* const MaquetteBulletinMultiAnnee = Table<TXiMaquetteBulletinMultiAnnee>();
  TXiClientServeur_* const MaquetteRecapECTS = Table<TXiMaquetteRecapECTS>();
  TXiClientServeur_* const MaquetteReleveDeCompetences = Table<TXiMaquetteReleveDeCompetences>();
  TXiClientServeur_* const MaquetteReleveDeNotes = Table<TXiMaquetteReleveDeNotes>();
  TXiClientServeur_* const Matiere = Table<TXiMatiere>();
  TXiClientServeur_* const ModeleDocument = Table<TXiModeleDocument>();
  TXiClientServeur_* const Module = Table<TXiModule>();
  TXiClientServeur_* const OffreDeStage = Table<TXiOffreDeStage>();
  TXiClientServeur_* const OralDetail = Table<TXiOralDetail>();
  TXiClientServeur_* const Organisme = Table<TXiOrganisme>();
  TXiClientServeur_* const PanneauLumineux = Table<TXiPanneauLumineux>();
  TXiClientServeur_* const Partition = Table<TXiPartition>();
  TXiClientServeur_* const PeriodeNotation = Table<TXiPeriodeNotation>();
  TXiClientServeur_* const Programme = Table<TXiProgramme>();
  TXiClientServeur_* const ProgrammeContenu = Table<TXiProgrammeContenu>();
  TXiClientServeur_* const ProgrammeTAF = Table<TXiProgrammeTAF>();
  TXiClientServeur_* const Responsable = Table<TXiResponsable>();
  TXiClientServeur_* const Ressource = Table<TXiRessource>();
  TXiClientServeur_* const RessourceHistorique = Table<TXiRessourceHistorique>();
  TXiClientServeur_* const RetardEleve = Table<TXiRetardEleve>();
  TXiClientServeur_* const SMSType = Table<TXiSMSType>();
  TXiClientServeur_* const ServiceEnseignement = Table<TXiServiceEnseignement>();
  TXiClientServeur_* const ServiceSondage = Table<TXiServiceSondage>();
  TXiClientServeur_* const SousFamille = Table<TXiSousFamille>();
  TXiClientServeur_* const Stage = Table<TXiStage>();
  TXiClientServeur_* const SuiviEtudiant = Table<TXiSuiviEtudiant>();
  TXiClientServeur_* const SuiviStage = Table<TXiSuiviStage>();
  TXiClientServeur_* const TravailEleve = Table<TXiTravailEleve>();
  TXiClientServeur_* const TypologieCours = Table<TXiTypologieCours>();
  TXiClientServeur_* const URL = Table<TXiURL>();

  Associer<TypeGenreDocJoint>(A, {{DocJointRessource, Ressource}, {DocJointMatiere, Matiere},
      {DocJointAbsence, AbsenceEleve}, {DocJointSuiviEtudiant, SuiviEtudiant}, {DocJointRetard, RetardEleve},
      {DocJointDispense, DispenseEleve}, {DocJointDevoir, Devoir}, {DocJointMemoCours, Cours},
      {DocJointFicheProf, Ressource}, {DocJointProgramme, Programme}, {DocJointDevoirSujet, Devoir},
      {DocJointRenduTAFEleve, TravailEleve}, {DocJointISContenuInformation, InfoSondageContenuInformation},
      {DocJointISContenuSondage, InfoSondageContenuSondage}, {DocJointSuiviDeStage, SuiviStage},
      {DocJointEntreprise, Entreprise}, {DocJointPedagogique, Ressource}});
  Associer<TypeGenreApport>(A, {{ApportCursus, Cursus}, {ApportModule, Module}});
  Associer<TypeGenreDocumentPedagogique>(A, {{DocPeda_DJ, DocumentJoint}, {DocPeda_URL, URL}});
  Associer<TypeGenreFamilles>(A, {{GF_Matieres, Matiere}, {GF_Professeurs, Ressource}, {GF_Classes, Ressource},
      {GF_Groupes, Ressource}, {GF_Eleves, Eleve}, {GF_Salles, Ressource}, {GF_Cursus, Cursus}, {GF_Modules, Module},
      {GF_Cours, Cours}, {GF_Entreprises, Entreprise}, {GF_Contacts, Contact}, {GF_PeriodesNotation, PeriodeNotation},
      {GF_PanneauLumineux, PanneauLumineux}, {GF_CalendriersNotation, CalendrierNotation}, {GF_Calendriers, Calendrier},
      {GF_TypologiesCours, TypologieCours}, {GF_Appariteurs, Appariteur}, {GF_Stage, Stage}, {GF_Alternance, Stage},
      {GF_Utilisateurs, CopieUtilisateur}, {GF_GroupeUtilisateurs, CopieGroupeUtilisateur}});
  Associer<TypeGenreRessourceSourceIdentifiant>(A, {{RP_Professeur, Ressource}, {RP_Groupe, Ressource},
      {RP_Classe, Ressource}, {RP_Partie, Ressource}, {RP_Salle, Ressource}, {RP_Eleve, Eleve},
      {RP_Responsable, Responsable}, {RP_Personnel, Appariteur}, {RP_Matiere, Matiere}, {RP_Partition, Partition},
      {RP_MaitreDeStage, Contact}, {RP_Administratif, CopieUtilisateur}});
  Associer<TypeGenreConnexion>(A, {{GConnex_Eleve, Eleve}, {GConnex_Appariteur, Appariteur},
      {GConnex_Professeur, Ressource}, {GConnex_PanneauLumineux, PanneauLumineux}, {GConnex_Responsable, Responsable},
      {GConnex_Contact, Contact}});
  Associer<TypeGenreAdministre>(A, {{TypeGenreAdministre::Grp, CopieGroupeUtilisateur},
      {TypeGenreAdministre::User, CopieUtilisateur}});
  Associer<TypeGenreRessource>(A, {{TypeGenreRessource::Professeur, Ressource}, {TypeGenreRessource::Groupe, Ressource},
      {TypeGenreRessource::Classe, Ressource}, {TypeGenreRessource::TD, Ressource},
      {TypeGenreRessource::Option, Ressource}, {TypeGenreRessource::Salle, Ressource}});
  Associer<TypeGenreIndividu>(A, {{GI_Enseignant, Ressource}, {GI_Etudiant, Eleve}, {GI_Parent, Responsable},
      {GI_Appariteur, Appariteur}, {GI_Entreprise, Entreprise}, {GI_ContactEntreprise, Contact},
      {GI_Utilisateur, CopieUtilisateur}, {GI_OrganismeFinancement, Organisme}});
  Associer<TypeGenreIndividuAuteur>(A, {{GIA_Enseignant, Ressource}, {GIA_Etudiant, Eleve}, {GIA_Parent, Responsable},
      {GIA_Personnel, Appariteur}, {GIA_ResponsableEntreprise, Entreprise}, {GIA_MaitreDeStage, Contact},
      {GIA_Utilisateur, CopieUtilisateur}});
  Associer<TypeGenreModifiant>(A, {{dmUtilisateur, CopieUtilisateur}, {dmRessource, Ressource}, {dmContact, Contact},
      {dmParent, Responsable}, {dmEtudiant, Eleve}});
  Associer<TypeGenreTableHistorique>(A, {{TH_Eleve, Eleve}, {TH_EleveHistorique, EleveHistorique},
      {TH_Promo, Ressource}, {TH_PromoHistorique, RessourceHistorique}});
  Associer<TypeReferenceExecutionQCM>(A, {{TR_Devoir, Devoir}, {TR_ServiceEnseignement, ServiceEnseignement},
      {TR_ProgrammeTAF, ProgrammeTAF}});
  Associer<TypeGenreElementAPubliposter>(A, {{GLT_AbsenceEleve, AbsenceEleve}, {GLT_RetardEleve, RetardEleve},
      {GLT_Oral, OralDetail}, {GLT_DispenseEleve, DispenseEleve}});
  Associer<TypeTableReference>(A, {{TR_MaitreDeStage, Contact}, {TR_OffreDeStage, OffreDeStage}, {TR_Stage, Stage},
      {TR_Utilisateur, CopieUtilisateur}});
  Associer<TypeGenreFamilleOuSousFamille>(A, {{FOSF_Famille, Famille}, {FOSF_SousFamille, SousFamille}});
  Associer<TypeGenreMaquette>(A, {{GM_Bulletin, MaquetteBulletin}, {GM_RecapECTS, MaquetteRecapECTS},
      {GM_ReleveDeNotes, MaquetteReleveDeNotes}, {GM_BulletinMultiAnnee, MaquetteBulletinMultiAnnee},
      {GM_ReleveDeCompetences, MaquetteReleveDeCompetences}});
  Associer<TypeGenreRessourceTokenAuth>(A, {{GRTA_Appariteur, Appariteur}, {GRTA_Contact, Contact}, {GRTA_Eleve, Eleve},
      {GRTA_Professeur, Ressource}, {GRTA_Responsable, Responsable}, {GRTA_Utilisateur, CopieUtilisateur}});
  Associer<TypeGenreRessourceTokenPush>(A, {{GRTP_Appariteur, Appariteur}, {GRTP_Contact, Contact}, {GRTP_Eleve, Eleve},
      {GRTP_Professeur, Ressource}, {GRTP_Responsable, Responsable}, {GRTP_Utilisateur, CopieUtilisateur}});
  Associer<planning::TypeGenreContexteNotifApp>(A, {{planning::GContexteNotif_Cours, Cours},
      {planning::GContexteNotif_CoursAnnule, AnnulationCours},
      {planning::GContexteNotif_DemandeReservation, DemandeReservation},
      {planning::GContexteNotif_ServiceSondage, ServiceSondage}, {planning::GContexteNotif_Stage, Stage},
      {planning::GContexteNotif_Devoir, Devoir}, {planning::GContexteNotif_ModeleDocument, ModeleDocument}});
  Associer<planning::TypeGenreResCibleNotifApp>(A, {{planning::GCibleNotif_Appariteur, Appariteur},
      {planning::GCibleNotif_Contact, Contact}, {planning::GCibleNotif_Eleve, Eleve},
      {planning::GCibleNotif_Professeur, Ressource}, {planning::GCibleNotif_Responsable, Responsable},
      {planning::GCibleNotif_Utilisateur, CopieUtilisateur}});
  Associer<TypeGenreRessourceIE>(A, {{GRIE_Personnel, Appariteur}, {GRIE_Professeur, Ressource}});
  Associer<TypeGenreContexteVisio>(A, {{GCV_ProgrammeContenu, ProgrammeContenu}, {GCV_Programme, Programme}});
  Associer<TypeGenreCommDifferee>(A, {{GCommDiff_SMS, SMSType}, {GCommDiff_Mail, MailType}});
  Associer<TypeGenreSourceCommDifferee>(A, {{GSCD_Devoir, Devoir}});
  Associer<TypeGenreCritereTelechargementModeleDoc>(A, {{CTMDOC_AppartenanceRessource, Ressource},
      {CTMDOC_Famille, SousFamille}});
}

}  // namespace qv
