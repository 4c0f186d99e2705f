// A teacher authorisation profile, once for the desktop client and once for the web space,
// as nested records of switches, with the layouts of earlier bases and their conversions
// (each fixes the value that the sections added since then take).
#pragma once

#include <array>

#include "core/base/vocabulary/RegleVocabulaire.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {

QV_ENUMERATION(TypeModeConnectionProfesseur, MCP_QV, MCP_Zud)

struct TypeAutorisationProfesseurAccueil {
  bool Afficher = false;
  friend bool operator==(const TypeAutorisationProfesseurAccueil&, const TypeAutorisationProfesseurAccueil&) = default;
};
struct TypeAutorisationProfesseurCours {
  bool AutoriserCreationCours = false, AutoriserModificationCours = false,
       AutoriserModificationCoursUniquementCreateur = false, AutoriserModificationCoursUniquementMemo = false,
       AutoriserSuppressionCours = false, AutoriserSuppressionCoursUniquementCreateur = false,
       AutoriserAnnulationCours = false, AutoriserAnnulationUniquementApresFinCours = false,
       AutoriserPoseCoursNonPlace = false, AutoriserDemandeSalle = false, SaisieCommentaireSalle = false,
       SaisieSalleOccupee = false, ConsulterHistoriqueDemande = false, AutoriserSaisieJoursFeries = false,
       AutoriserSaisiePlagesIndisponibles = false, AutoriserEDTICal = false, ConsulterRecapitulatifCours = false,
       ConsulterCoursAnnules = false, AutoriserSaisieIndisponibilites = false, LimiterSaisieIndisponibilites = false;
  uint32_t LimiterSaisieIndisponibilitesNombreSemaines = 0;
  bool AutoriserSaisieIndisponibilitesDemiJournee = false, AutoriserSaisieIndisponibiliteVoeuPasHoraire = false,
       AutoriserSaisieOraux = false;
  friend bool operator==(const TypeAutorisationProfesseurCours&, const TypeAutorisationProfesseurCours&) = default;
};
struct TypeAutorisationProfesseurEnseignements {
  bool SaisirProgressions = false;
  uint32_t TailleMaxPieceJointe = 0;
  bool AutoriserConsultationEvaluations = false;
  friend bool operator==(const TypeAutorisationProfesseurEnseignements& A,
                         const TypeAutorisationProfesseurEnseignements& B) = default;
};
struct TypeAutorisationProfesseurInfoPerso {
  bool ModifierInfosPerso = false;
  bool ModifierPhoto = false;
  friend bool operator==(const TypeAutorisationProfesseurInfoPerso&, const TypeAutorisationProfesseurInfoPerso&) =
      default;
};
struct TypeAutorisationProfesseurNotation {
  bool CreerSousServices = false, ModifierCoefficientServices = false, ModifierParametresCalculMoyenne = false,
       CreerDevoirs = false, SaisieNotes = false, ConsulterReleveDeNotes = false, ConsulterBulletin = false,
       SaisieAppreciation = false, ConsulterResultats = false, ConsulterSuivPluriannuel = false,
       AfficherTousLesServices = false, AutoriserSaisieNotesAppreciationsCoordinateur = false;
  friend bool operator==(const TypeAutorisationProfesseurNotation&, const TypeAutorisationProfesseurNotation&) =
      default;
};
struct TypeAutorisationProfesseurAbsence {
  bool AutoriserSaisie = false, AutoriserSaisieAbsences = false, AutoriserSaisieRetards = false,
       AutoriserSaisieDispenses = false, LimiterSaisieJoursPrecedents = false;
  uint32_t NombreLimiteJoursPrecedents = 0;
  bool ConsulterReleveAbsences = false, AutoriserSaisieSurAbsenceSecretaire = false,
       InterdireSaisieAbsencesRetardsApresFinCours = false;
  friend bool operator==(const TypeAutorisationProfesseurAbsence&, const TypeAutorisationProfesseurAbsence&) = default;
};
struct TypeAutorisationProfesseurAutre {
  bool EDTEtRecapProfesseurs = false, EDTEtRecapClasses = false, ListeIntervenantsClasses = false,
       TrombinoscopeClasses = false, TrombinoscopeEnseignants = false, EDTEtRecapEleves = false, ListeEleves = false,
       EDTSalles = false, SallesLibres = false, EDTMatieres = false, AccederLimiteClassesElevesConcernes = false,
       AccederLimiteProfesseurDuCoordinateur = false, AccederLimiteProfesseurDePromotion = false,
       InfoPersoEleves = false, EleveAdresse = false, EleveEMail = false, EleveTelephone = false,
       EleveDateDeNaissance = false, EleveNumeroINE = false, EleveSexe = false, VoirInfosResponsables = false,
       RemplirRelevesCompPourPromoJeCoordonne = false, RemplirRelevesCompPourEtudiantsJeSuisTuteurResp = false;
  friend bool operator==(const TypeAutorisationProfesseurAutre&, const TypeAutorisationProfesseurAutre&) = default;
};
struct TypeAutorisationProfesseurCommunication {
  bool ConsulterInfosSondages = false;
  bool SaisirInfosSondages = false;
  friend bool operator==(const TypeAutorisationProfesseurCommunication& A,
                         const TypeAutorisationProfesseurCommunication& B) = default;
};
struct TypeAutorisationProfesseurStage {
  bool ListeStagiaires = false;
  friend bool operator==(const TypeAutorisationProfesseurStage&, const TypeAutorisationProfesseurStage&) = default;
};

struct TypeRubriqueAutorisationProfesseur {
  bool Acces = false;
  TypeAutorisationProfesseurAccueil Accueil;
  TypeAutorisationProfesseurCours Cours;
  TypeAutorisationProfesseurEnseignements Enseignements;
  TypeAutorisationProfesseurInfoPerso InfoPerso;
  TypeAutorisationProfesseurNotation Notation;
  TypeAutorisationProfesseurAbsence Absence;
  TypeAutorisationProfesseurAutre Autre;
  TypeAutorisationProfesseurCommunication Communication;
  TypeAutorisationProfesseurStage Stage;
  friend bool operator==(const TypeRubriqueAutorisationProfesseur&, const TypeRubriqueAutorisationProfesseur&) =
      default;
};
// The current layout, described for the tables and their stored forms.
QV_ENREGISTREMENT(TypeAutorisationProfesseurAccueil, Afficher)
QV_ENREGISTREMENT(TypeAutorisationProfesseurCours, AutoriserCreationCours, AutoriserModificationCours,
                  AutoriserModificationCoursUniquementCreateur, AutoriserModificationCoursUniquementMemo,
                  AutoriserSuppressionCours, AutoriserSuppressionCoursUniquementCreateur, AutoriserAnnulationCours,
                  AutoriserAnnulationUniquementApresFinCours, AutoriserPoseCoursNonPlace, AutoriserDemandeSalle,
                  SaisieCommentaireSalle, SaisieSalleOccupee, ConsulterHistoriqueDemande, AutoriserSaisieJoursFeries,
                  AutoriserSaisiePlagesIndisponibles, AutoriserEDTICal, ConsulterRecapitulatifCours,
                  ConsulterCoursAnnules, AutoriserSaisieIndisponibilites, LimiterSaisieIndisponibilites,
                  LimiterSaisieIndisponibilitesNombreSemaines, AutoriserSaisieIndisponibilitesDemiJournee,
                  AutoriserSaisieIndisponibiliteVoeuPasHoraire, AutoriserSaisieOraux)
QV_ENREGISTREMENT(TypeAutorisationProfesseurEnseignements, SaisirProgressions, TailleMaxPieceJointe,
                  AutoriserConsultationEvaluations)
QV_ENREGISTREMENT(TypeAutorisationProfesseurInfoPerso, ModifierInfosPerso, ModifierPhoto)
QV_ENREGISTREMENT(TypeAutorisationProfesseurNotation, CreerSousServices, ModifierCoefficientServices,
                  ModifierParametresCalculMoyenne, CreerDevoirs, SaisieNotes, ConsulterReleveDeNotes,
                  ConsulterBulletin, SaisieAppreciation, ConsulterResultats, ConsulterSuivPluriannuel,
                  AfficherTousLesServices, AutoriserSaisieNotesAppreciationsCoordinateur)
QV_ENREGISTREMENT(TypeAutorisationProfesseurAbsence, AutoriserSaisie, AutoriserSaisieAbsences, AutoriserSaisieRetards,
                  AutoriserSaisieDispenses, LimiterSaisieJoursPrecedents, NombreLimiteJoursPrecedents,
                  ConsulterReleveAbsences, AutoriserSaisieSurAbsenceSecretaire,
                  InterdireSaisieAbsencesRetardsApresFinCours)
QV_ENREGISTREMENT(TypeAutorisationProfesseurAutre, EDTEtRecapProfesseurs, EDTEtRecapClasses, ListeIntervenantsClasses,
                  TrombinoscopeClasses, TrombinoscopeEnseignants, EDTEtRecapEleves, ListeEleves, EDTSalles,
                  SallesLibres, EDTMatieres, AccederLimiteClassesElevesConcernes,
                  AccederLimiteProfesseurDuCoordinateur, AccederLimiteProfesseurDePromotion, InfoPersoEleves,
                  EleveAdresse, EleveEMail, EleveTelephone, EleveDateDeNaissance, EleveNumeroINE, EleveSexe,
                  VoirInfosResponsables, RemplirRelevesCompPourPromoJeCoordonne,
                  RemplirRelevesCompPourEtudiantsJeSuisTuteurResp)
QV_ENREGISTREMENT(TypeAutorisationProfesseurCommunication, ConsulterInfosSondages, SaisirInfosSondages)
QV_ENREGISTREMENT(TypeAutorisationProfesseurStage, ListeStagiaires)
QV_ENREGISTREMENT(TypeRubriqueAutorisationProfesseur, Acces, Accueil, Cours, Enseignements, InfoPerso, Notation,
                  Absence, Autre, Communication, Stage)

using TypeModeAutorisationProfesseur = std::array<TypeRubriqueAutorisationProfesseur, NbValeurs<TypeModeConnectionProfesseur>()>;

// Older layouts.
struct TypeAutorisationProfesseurCours_Avant2021_0 {
  bool AutoriserCreationCours = false, AutoriserModificationCours = false, AutoriserModificationCoursUniquementMemo = false,
       AutoriserSuppressionCours = false, AutoriserAnnulationCours = false,
       AutoriserAnnulationUniquementApresFinCours = false, AutoriserPoseCoursNonPlace = false,
       AutoriserDemandeSalle = false, SaisieCommentaireSalle = false, SaisieSalleOccupee = false,
       ConsulterHistoriqueDemande = false, AutoriserSaisieJoursFeries = false,
       AutoriserSaisiePlagesIndisponibles = false, AutoriserEDTICal = false, ConsulterRecapitulatifCours = false,
       ConsulterCoursAnnules = false, AutoriserSaisieIndisponibilites = false, LimiterSaisieIndisponibilites = false;
  uint32_t LimiterSaisieIndisponibilitesNombreSemaines = 0;
  bool AutoriserSaisieIndisponibilitesDemiJournee = false, AutoriserSaisieIndisponibiliteVoeuPasHoraire = false,
       AutoriserSaisieOraux = false;
  TypeAutorisationProfesseurCours Convert() const;
};
struct TypeAutorisationProfesseurAutre_Avant2021_0 {
  bool EDTEtRecapProfesseurs = false, EDTEtRecapClasses = false, ListeIntervenantsClasses = false,
       TrombinoscopeClasses = false, TrombinoscopeEnseignants = false, EDTEtRecapEleves = false, ListeEleves = false,
       EDTSalles = false, SallesLibres = false, EDTMatieres = false, AccederLimiteClassesElevesConcernes = false,
       AccederLimiteProfesseurDuCoordinateur = false;
  TypeAutorisationProfesseurAutre Convert() const;
};
struct TypeAutorisationProfesseurAutre_Avant2023_0 : TypeAutorisationProfesseurAutre_Avant2021_0 {
  bool AccederLimiteProfesseurDePromotion = false;
  TypeAutorisationProfesseurAutre Convert() const;
};
struct TypeRubriqueAutorisationProfesseur_Avant2021_0_0 {
  TypeAutorisationProfesseurAccueil Accueil;
  TypeAutorisationProfesseurCours_Avant2021_0 Cours;
  TypeAutorisationProfesseurEnseignements Enseignements;
  TypeAutorisationProfesseurInfoPerso InfoPerso;
  TypeAutorisationProfesseurNotation Notation;
  TypeAutorisationProfesseurAbsence Absence;
  TypeAutorisationProfesseurAutre_Avant2021_0 Autre;
  TypeRubriqueAutorisationProfesseur Convert() const;
};
struct TypeRubriqueAutorisationProfesseur_Avant2022_0_0 {
  bool Acces = false;
  TypeAutorisationProfesseurAccueil Accueil;
  TypeAutorisationProfesseurCours Cours;
  TypeAutorisationProfesseurEnseignements Enseignements;
  TypeAutorisationProfesseurInfoPerso InfoPerso;
  TypeAutorisationProfesseurNotation Notation;
  TypeAutorisationProfesseurAbsence Absence;
  TypeAutorisationProfesseurAutre_Avant2023_0 Autre;
  TypeAutorisationProfesseurCommunication Communication;
  TypeRubriqueAutorisationProfesseur Convert() const;
};
using TypeRubriqueAutorisationProfesseur_Avant2022_0_2 = TypeRubriqueAutorisationProfesseur_Avant2022_0_0;
// The 2022 layout with the internship section at its end.
struct TypeRubriqueAutorisationProfesseur_Avant2023_0_0 : TypeRubriqueAutorisationProfesseur_Avant2022_0_0 {
  TypeAutorisationProfesseurStage Stage;
  TypeRubriqueAutorisationProfesseur Convert() const;
};
using TypeModeAutorisationProfesseur_Avant2021_0_0 = std::array<TypeRubriqueAutorisationProfesseur_Avant2021_0_0, 2>;
using TypeModeAutorisationProfesseur_Avant2022_0_0 = std::array<TypeRubriqueAutorisationProfesseur_Avant2022_0_0, 2>;
using TypeModeAutorisationProfesseur_Avant2022_0_2 = std::array<TypeRubriqueAutorisationProfesseur_Avant2022_0_2, 2>;
using TypeModeAutorisationProfesseur_Avant2023_0_0 = std::array<TypeRubriqueAutorisationProfesseur_Avant2023_0_0, 2>;

}  // namespace qv
