// What the HTTP side of the server exchanges with the web front and the browsers (web-space
// users and inputs, tables whose articles travel as JSON, variables of web projects) and the
// look of the display panels (colour themes, font colours, columns, logo alignment).
#pragma once

#include <string>

#include "core/base/vocabulary/EspacePointWeb.h"
#include "core/base/vocabulary/RegleVocabulaire.h"

namespace qv {

// HTTP and web projects.
QV_ENUMERATION(TypeDoctypeHttp, HTML_401_Transitionnal, XHTML_10_Transitionnal, XHTML_10_Strict, HTML_5)
QV_ENUMERATION(TypeEtatUpload, TEU_Inconnu, TEU_Reussi, TEU_Erreur, TEU_EnCours)
QV_ENUMERATION(TypeOptionErreur, OE_FormatageEnHTML, OE_NePasAfficherMessage, OE_NePasContextualiserMessage)
using TypeOptionsErreur = TEnsembleDe<TypeOptionErreur>;
QV_ENUMERATION(TypeXmlEtatNoeud, XmlEtatNoeud_Aucun, XmlEtatNoeud_Creation, XmlEtatNoeud_Modification,
               XmlEtatNoeud_Suppression, XmlEtatNoeud_FilsModification)
using ListeXmlEtatNoeud = TEnsembleDe<TypeXmlEtatNoeud>;
QV_ENUMERATION(TypeHttpVariable, TypeHttpCategorie, TypeHttpCardinal, TypeHttpBoolean, TypeHttpString, TypeHttpColor,
               TypeHttpAlignment_Inutilise, TypeHttpFontStyles_Inutilise, TypeHttpDateTime, TypeHttpDomaine,
               TypeHttpTraduction, TypeHttpNote, TypeHttpEnsembleCardinal, _TypeHttpLongNote_Inutilise, TypeHttpDouble,
               TypeHttpArrondi, TypeHttpEnsemble, TypeHttpIP, TypeHttpUrl, TypeHttpSetOf_MrFiche,
               _TypeHttpDoubleNote_Inutilise, TypeHttpInteger, TypeHttpHtml, _TypeHttpJSON_Inutilise, TypeHttpChaineBrute,
               TypeHttpElement, TypeHttpFichierBase64, TypeHttpEnsembleNombre)
QV_ENUMERATION(TypeHttpAffichageEDT, HttpAffichageEDT_EnGrille, HttpAffichageEDT_EnListe, HttpAffichageEDT_EnPlanning,
               HttpAffichageEDT_EnPlanningGeneral)

// The publication spaces of the web front and their 16-bit set (bit n for ordinal n).
QV_ENUMERATION(TypeEspacePublie, EP_Enseignant, EP_Parent, EP_Entreprise, EP_KRT, EP_PanneauLumineux, EP_Etudiant,
               EP_Invite, EP_Secretariat, EP_Appariteur)
using TypeEnsembleEspacePublie = TEnsembleDe<TypeEspacePublie>;
static_assert(sizeof(TypeEnsembleEspacePublie) == 2);

// Web-space users and inputs.
QV_ENUMERATION(TypeUtilisateurInternet, UtilisateurInternet_Aucun, UtilisateurInternet_Professeur, UtilisateurInternet_Eleve,
               UtilisateurInternet_PersonnelAdministratif, UtilisateurInternet_PersonnelTechnique,
               UtilisateurInternet_Parent, UtilisateurInternet_Entreprise)
QV_ENUMERATION(TypeGenreConnexion, GConnex_Eleve, GConnex_Appariteur, GConnex_Professeur, GConnex_PanneauLumineux,
               GConnex_Responsable, GConnex_Contact)
QV_ENUMERATION(TypeSaisieCoursHttp, gsc_Suppression, gsc_Verrouillage, gsc_Memo, gsc_ModificationMatiere,
               gsc_ModificationRessources, gsc_AnnulationDemande, gsc_AjoutDemandes, gsc_PlacerCours, gsc_CreerCours,
               gsc_CreerCours_MultiJours, gsc_AnnulationCours, gsc_RetablissementCours, gsc_ModificationMotifAnnulation,
               gsc_DepositionnerCours, gsc_ModificationTypologie, gsc_Duplication, gsc_ModificationCommentaireAnnulation,
               gsc_AjouterSeance)
QV_ENUMERATION(TypeDroitFonctionnelElever, dfe_ModificationDeCoursAutorisee, dfe_SuppressionDeCoursAutorisee,
               dfe_ModificationDeEleveAutorise, dfe_AffecterFamillesAutorisee, dfe_AffecterEtudiantAPromotion,
               dfe_GererPanneauLumineux, dfe_ExportTorveld, dfe_SallesLibresPointWeb,
               dfe_GestionDeCalendrierNotationAutorisee, dfe_GererRapprochementIdentite,
               dfe_ModificationInfoSondageAutorisee, dfe_GererCompetences)
using TypeDroitsFonctionnelsElevers = TEnsembleDe<TypeDroitFonctionnelElever>;
QV_ENUMERATION(TypeHttpSaisieBEEAsync, hsba_VerifierAdresse, hsba_VerifierAdresseCreation,
               hsba_ListeCompteEtVerifierAdresse, hsba_CreerCompte, hsba_VerifierCleRecuperation,
               hsba_RecupererQuestionsSecretes, hsba_VerifierReponseSecrete, hsba_PartagerAdresse, hsba_ValiderComptes,
               hsba_EnvoyerCodeValidation, hsba_VerifierCodeValidation)
QV_ENUMERATION(TypeHttpSaisieBEEEmailsEnvoyes, sbee_ListeEMailsEnvoyes, sbee_DetailEMailEnvoye, sbee_SortieAffichage,
               sbee_AvecAnneeAnterieure)
QV_ENUMERATION(TypeStatutAdresseBBEE, sa_Inconnue, sa_Connue, sa_ConnueAutre, sa_ConnueRecuperation)
QV_ENUMERATION(TypeGenreLienUtile, LU_Statique, LU_Dynamique)
QV_ENUMERATION(TypeOrigineCreationAutorisationProfesseur, OCAPr_Utilisateur, OCAPr_Pre_Profil1)

// Articles in JSON.
QV_ENUMERATION_LONGUE(TypeTableXiSerialisationHttp,
    (txsINCONNU, txsAbsenceEleve, txsAppreciation, txsAnnulationCours, txsAvisFinal, txsCalendrier,
     txsCalendrierNotation, txsCalendrierNotationHistorique, txsCivilite, txsCopieUtilisateur, txsCours, txsDecision,
     txsDemandeReservation, txsDocumentJoint, txsDocumentDeStage, txsDevoir, txsDevoirDeRattrapage, txsDispenseEleve,
     txsEleve, txsEntreprise, txsActiviteEntreprise, txsFonctionDansEntreprise, txsFamille, txsGenreNotation, txsLieu,
     txsMatiere, txsContact, txsModule, txsModuleNotation, txsMotifAbsence, txsMotifAnnulation, txsNiveauSondage,
     txsOffreDeStage, txsOral, txsOralDetail, txsPartition, txsPays, txsPeriode, txsPeriodeNotation,
     txsPeriodeNotationHistorique, txsAppariteur, txsProgramme, txsProgrammeContenu, txsProgrammeTAF, txsProvince),
    (txsPublicationSurInternet, txsQCM, txsExecutionQCM, txsQuestionnaireSondage, txsQuestionSondage, txsResponsable,
     txsRessource, txsRessourceHistorique, txsRetardEleve, txsServiceNotation, txsServiceEnseignement,
     txsServiceSondage, txsSite, txsStage, txsSousFamille, txsSuiviEtudiant, txsTypologieCours, txsUrl,
     txsQuestionQCM, txsRelationCopieQCMQuestionQCM, txsModeleCours, txsCibleNotificationApplicative,
     txsValidationECTS, txsModeleEtiquette, txsTravailEleve, txsInfoSondage, txsInfoSondageContenuInfo,
     txsInfoSondageContenuSondage, txsInfoSondageChoixSondage, txsInfoSondageReponseSondage, txsEvenementStage,
     txsLieuEvenement, txsSuiviStage, txtSaisieEleveContact, txtSaisieEleveEntreprise, txsVisio, txsCompetence,
     txsNiveauAcquisition, txsReferentielCompetences, txsEvaluationCompetenceEleve, txsDocumentPedagogique,
     txsModeleDocument))

// One article reference of the web-space JSON; the setters change the record and return a
// copy, so that a reference is built in one expression.
struct TypeElementJSON {
  uint32_t Numero = 0;
  uint32_t OrdGenreTable = 0;
  std::string Libelle;
  int32_t Genre = -1;
  int32_t Position = -1;

  static TypeElementJSON Init() { return {}; }
  static TypeElementJSON Create(uint32_t ANumero, uint32_t AOrdGenreTable) {
    TypeElementJSON L;
    L.Numero = ANumero;
    L.OrdGenreTable = AOrdGenreTable;
    return L;
  }
  TypeElementJSON SetLibelle(const std::string& ALibelle) {
    Libelle = ALibelle;
    return *this;
  }
  TypeElementJSON SetGenre(int32_t AGenre) {
    Genre = AGenre;
    return *this;
  }
  TypeElementJSON SetPosition(int32_t APosition) {
    Position = APosition;
    return *this;
  }
};
inline TypeTableXiSerialisationHttp GenreTableElementJSON(const TypeElementJSON& AElement) {
  return static_cast<TypeTableXiSerialisationHttp>(AElement.OrdGenreTable);
}

// Display panels and colours.
QV_ENUMERATION_QUALIFIEE(TypeThemeCouleur, Bordeaux, Jaune, Bleu, Turquoise, Vert, Violet)
QV_ENUMERATION_QUALIFIEE(TypeThemeCouleurAvant2023, Personnalise, Framboise, Fraise, Citrouille, Mandarine, Mure, Lavande,
                         Prune, Bleue, BleuOcean, BleuCanard, Emeraude, Feuille, Taupe, Chocolat, Gris)
// A colour: red in the low byte, green next, blue in the third byte.
using TColor = uint32_t;
struct TJeuxCouleurs {
  TColor CouleurClaire = 0;
  TColor CouleurMoyen = 0;
  TColor CouleurFoncee = 0;
  TColor CouleurSombre = 0;
  std::string Nom;
};
QV_ENUMERATION(TypeJeuxCouleurPolice, jcp_TexteFonceFondClair, jcp_TexteClairFondFonce, jcp_TexteBlancFondNoir)
QV_ENUMERATION(TypeGenreAffichePanneau, gap_Salle, gap_SalleCode, gap_SalleNom, gap_Matiere, gap_MatiereCouleur,
               gap_MatiereCode, gap_MatiereLibelle, gap_EnseignantNom, gap_EnseignantPrenom, gap_EnseignantCivilite,
               gap_Public, gap_PublicCouleur, gap_PublicCode, gap_PublicNom, gap_PublicPromotion, gap_Site, gap_Type,
               gap_MatiereLibelleLong, gap_Enseignant)
QV_ENUMERATION(TypeAlignementLogo, alGauche, alCentre, alDroit)
QV_ENUMERATION(TypeAlignementTexte, at_Gauche, at_Centre, at_Droit)

struct TTheme {
  static TJeuxCouleurs ThemeToJeuxCouleurs(TypeThemeCouleur ATheme);
  static std::string NomThemeComplet(TypeThemeCouleur AGenre);
  // The SQL script export writes this as the theme of a panel: always empty.
  static std::string NomTheme(TypeThemeCouleur ATheme);
  static TypeThemeCouleur ThemeCouleurDepuisAvant2023(TypeThemeCouleurAvant2023 ATheme);
};

std::string HttpVariableEnChaine(TypeHttpVariable AValeur);
std::string GenreAffichePanneauEnChaine(TypeGenreAffichePanneau AValeur);
std::string JeuxCouleurPoliceEnChaine(TypeJeuxCouleurPolice AValeur);
std::string AlignementLogoEnChaine(TypeAlignementLogo AValeur);
std::string OrigineCreationAutorisationProfesseurEnChaine(TypeOrigineCreationAutorisationProfesseur AValeur);

}  // namespace qv
