#include "core/base/vocabulary/AutorisationProfesseur.h"

namespace qv {

namespace {
// The fields every older "Autre" layout shares with the current one.
void CopierAutre2021(const TypeAutorisationProfesseurAutre_Avant2021_0& A, TypeAutorisationProfesseurAutre& R) {
  R.EDTEtRecapProfesseurs = A.EDTEtRecapProfesseurs;
  R.EDTEtRecapClasses = A.EDTEtRecapClasses;
  R.ListeIntervenantsClasses = A.ListeIntervenantsClasses;
  R.TrombinoscopeClasses = A.TrombinoscopeClasses;
  R.TrombinoscopeEnseignants = A.TrombinoscopeEnseignants;
  R.EDTEtRecapEleves = A.EDTEtRecapEleves;
  R.ListeEleves = A.ListeEleves;
  R.EDTSalles = A.EDTSalles;
  R.SallesLibres = A.SallesLibres;
  R.EDTMatieres = A.EDTMatieres;
  R.AccederLimiteClassesElevesConcernes = A.AccederLimiteClassesElevesConcernes;
  R.AccederLimiteProfesseurDuCoordinateur = A.AccederLimiteProfesseurDuCoordinateur;
}
// The personal information of students, added after these layouts, is shown.
void AutoriserInfosEleves(TypeAutorisationProfesseurAutre& R) {
  R.InfoPersoEleves = R.EleveAdresse = R.EleveEMail = R.EleveTelephone = R.EleveDateDeNaissance = R.EleveNumeroINE =
      R.EleveSexe = R.VoirInfosResponsables = R.RemplirRelevesCompPourPromoJeCoordonne =
          R.RemplirRelevesCompPourEtudiantsJeSuisTuteurResp = true;
}
// A teacher who may not enter absences may not enter them over the secretariat's either.
void AlignerSaisieSecretaire(TypeAutorisationProfesseurAbsence& R) {
  if (!R.AutoriserSaisie) R.AutoriserSaisieSurAbsenceSecretaire = false;
}
template <class TRubrique>
void CopierSectionsCommunes(const TRubrique& A, TypeRubriqueAutorisationProfesseur& R) {
  R.Accueil = A.Accueil;
  R.Enseignements = A.Enseignements;
  R.InfoPerso = A.InfoPerso;
  R.Notation = A.Notation;
  R.Absence = A.Absence;
  R.Autre = A.Autre.Convert();
}
}  // namespace

TypeAutorisationProfesseurCours TypeAutorisationProfesseurCours_Avant2021_0::Convert() const {
  TypeAutorisationProfesseurCours R;
  R.AutoriserCreationCours = AutoriserCreationCours;
  R.AutoriserModificationCours = AutoriserModificationCours;
  R.AutoriserModificationCoursUniquementMemo = AutoriserModificationCoursUniquementMemo;
  R.AutoriserSuppressionCours = AutoriserSuppressionCours;
  R.AutoriserAnnulationCours = AutoriserAnnulationCours;
  R.AutoriserAnnulationUniquementApresFinCours = AutoriserAnnulationUniquementApresFinCours;
  R.AutoriserPoseCoursNonPlace = AutoriserPoseCoursNonPlace;
  R.AutoriserDemandeSalle = AutoriserDemandeSalle;
  R.SaisieCommentaireSalle = SaisieCommentaireSalle;
  R.SaisieSalleOccupee = SaisieSalleOccupee;
  R.ConsulterHistoriqueDemande = ConsulterHistoriqueDemande;
  R.AutoriserSaisieJoursFeries = AutoriserSaisieJoursFeries;
  R.AutoriserSaisiePlagesIndisponibles = AutoriserSaisiePlagesIndisponibles;
  R.AutoriserEDTICal = AutoriserEDTICal;
  R.ConsulterRecapitulatifCours = ConsulterRecapitulatifCours;
  R.ConsulterCoursAnnules = ConsulterCoursAnnules;
  R.AutoriserSaisieIndisponibilites = AutoriserSaisieIndisponibilites;
  R.LimiterSaisieIndisponibilites = LimiterSaisieIndisponibilites;
  R.LimiterSaisieIndisponibilitesNombreSemaines = LimiterSaisieIndisponibilitesNombreSemaines;
  R.AutoriserSaisieIndisponibilitesDemiJournee = AutoriserSaisieIndisponibilitesDemiJournee;
  R.AutoriserSaisieIndisponibiliteVoeuPasHoraire = AutoriserSaisieIndisponibiliteVoeuPasHoraire;
  R.AutoriserSaisieOraux = AutoriserSaisieOraux;
  return R;
}

TypeAutorisationProfesseurAutre TypeAutorisationProfesseurAutre_Avant2021_0::Convert() const {
  TypeAutorisationProfesseurAutre R;
  CopierAutre2021(*this, R);
  AutoriserInfosEleves(R);
  return R;
}
TypeAutorisationProfesseurAutre TypeAutorisationProfesseurAutre_Avant2023_0::Convert() const {
  TypeAutorisationProfesseurAutre R = TypeAutorisationProfesseurAutre_Avant2021_0::Convert();
  R.AccederLimiteProfesseurDePromotion = AccederLimiteProfesseurDePromotion;
  return R;
}

TypeRubriqueAutorisationProfesseur TypeRubriqueAutorisationProfesseur_Avant2021_0_0::Convert() const {
  TypeRubriqueAutorisationProfesseur R;
  R.Acces = true;
  CopierSectionsCommunes(*this, R);
  R.Cours = Cours.Convert();
  R.Communication.ConsulterInfosSondages = R.Communication.SaisirInfosSondages = true;
  AlignerSaisieSecretaire(R.Absence);
  return R;
}
// The sections that the 2022 and 2023 layouts share, the secretariat's absences as stored.
static TypeRubriqueAutorisationProfesseur ConvertirSections2022(const TypeRubriqueAutorisationProfesseur_Avant2022_0_0& A) {
  TypeRubriqueAutorisationProfesseur R;
  R.Acces = A.Acces;
  CopierSectionsCommunes(A, R);
  R.Cours = A.Cours;
  R.Communication = A.Communication;
  return R;
}

TypeRubriqueAutorisationProfesseur TypeRubriqueAutorisationProfesseur_Avant2022_0_0::Convert() const {
  TypeRubriqueAutorisationProfesseur R = ConvertirSections2022(*this);
  AlignerSaisieSecretaire(R.Absence);
  return R;
}
TypeRubriqueAutorisationProfesseur TypeRubriqueAutorisationProfesseur_Avant2023_0_0::Convert() const {
  TypeRubriqueAutorisationProfesseur R = ConvertirSections2022(*this);
  R.Stage = Stage;
  return R;
}

}  // namespace qv
