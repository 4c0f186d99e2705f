// What the user of a web-space input may do, loaded once before the input runs: fixed
// defaults, then either the web rubric of a teacher's authorisation profile or the
// administrative rights of a staff user's group. The input handlers read only this record.
#pragma once

#include <cstdint>

#include "core/base/vocabulary/AutorisationProfesseur.h"
#include "core/base/vocabulary/Cours.h"
#include "core/base/vocabulary/Personnes.h"

namespace qv {

class TBaseXiQV;
class TBaseXiUTI;

struct TypeDroitsUtilisateurHttp {
  bool ModeConsultation = false;
  bool AutoriserModificationMatiere = false;
  bool AutoriserAffichagePhoto = false;
  bool AutoriserCreationCours = false;
  bool AutoriserModificationCours = false;
  bool AutoriserModificationCoursUniquementCreateur = false;
  bool AutoriserModificationMemoCours = false;
  bool AutoriserAnnulationCours = false;
  bool AutoriserAnnulationUniquementApresCours = false;
  bool AutoriserSuppressionCours = false;
  bool AutoriserSuppressionCoursUniquementCreateur = false;
  bool AutoriserPoseCoursNonPlace = false;
  bool AutoriserDepositionCours = false;
  bool AutoriserReservationSalle = false;
  bool AutoriserReservationSalleSiSalleOccupe = false;
  bool AutoriserSaisieSalleDansCours = false;
  bool AutoriserSaisieSalleDansCoursProtege = false;
  bool AutoriserSaisieInvalide = false;
  bool AutoriserSaisieJourFerie = false;
  bool AutoriserCommentaireReservationSalle = false;
  bool AutoriserDepassementApportDUnProf = false;
  bool InterdireModifCoursVerrouillesRouge = false;
  TypeEtatCours EtatPourCoursPoseManuellement = TypeEtatCours::EnEchec;
  bool AutoriserSaisieOral = false;
  bool ConsulterPonderationCours = false;
  bool LimiterSaisieIndisponibilites = false;
  uint32_t LimiterSaisieIndisponibilitesNbSem = 0;
  bool AutoriserSaisieAbsences = false;
  bool AutoriserSaisieRetards = false;
  bool AutoriserSaisieDispenses = false;
  bool LimiterSaisieAbsences = false;
  uint32_t NbrJoursLimitesSaisieAbsences = 0;
  bool AutoriserSaisieSurAbsenceSecretaire = false;
  bool InterdireSaisieAbsencesRetardsApresFinCours = false;
  bool AutoriserConsultationAbsences = false;
  bool AutoriserSaisieService = false;
  bool AutoriserSaisieSousService = false;
  bool AutoriserSaisieCoefficientService = false;
  bool AutoriserSaisieCoefficientModule = false;
  bool AutoriserSaisieParametresService = false;
  bool AutoriserSaisieParametresModule = false;
  bool AutoriserSaisieNotes = false;
  bool AutoriserSaisieDevoirs = false;
  bool SaisirAppreciations = false;
  bool AfficherTousLesServices = false;
  bool AutoriserSaisieNotesAppreciationsCoordinateur = false;
  bool InterdireSaisieDispoEnseignant = false;
  bool InterdireSaisieDispoDiplome = false;
  bool InterdireSaisieDispoSalle = false;
  bool AutoriserSaisieServicesEnseignement = false;
  bool AutoriserSaisieProgression = false;
  uint32_t TailleMaxPieceJointeProgression = 0;  // bytes
  uint32_t TailleMaxPieceJointe = 0;             // bytes
  bool AutoriserConsultationEvaluations = false;
  bool AutoriserExportICALPersonnel = false;
  bool AutoriserSaisieStage = false;
  bool AutoriserAccesStages = false;
  bool AvecListeStagiaires = false;
  bool AvecFiltreClassesEleves = false;
  bool AvecFiltreProfesseursCoordinateur = false;
  bool AvecFiltreProfesseursPromotion = false;
  bool AutoriserModificationCoordonneesTelephone = false;
  bool AutoriserModificationCoordonneesEmail = false;
  bool AutoriserModificationCoordonneesAutres = false;
  bool AutoriserModificationPhotoPerso = false;
  bool AvecGererUtilisationPhoto = false;
  bool AutoriserModificationEntreprise = false;
  bool AutoriserEnvoiMail = false;
  bool ConsulterInfosSondages = false;
  bool SaisirInfosSondages = false;

  friend bool operator==(const TypeDroitsUtilisateurHttp&, const TypeDroitsUtilisateurHttp&) = default;

  // The defaults every input starts from; the fields of the teaching and grading services
  // keep what they held.
  void Init();
  // A teacher's rights from its authorisation profile ANumeroAutorisation (the web rubric);
  // the photo right follows the teacher's own consent when it is given, else stays as it
  // is. False, with nothing written, without a base or when the profile cannot be read.
  bool AffecterDroitsProfilEnseignant(TBaseXiQV* ABaseXi, uint32_t ANumeroAutorisation,
                                      const TypeAutorisationsIndividu* AAutorisationsIndividu);
  // The teacher column from the web rubric W; ATailleMaxConfigurationKo is the base's
  // largest attachment in kilobytes.
  void AffecterRubriqueEnseignant(const TypeRubriqueAutorisationProfesseur& W, int32_t ATailleMaxConfigurationKo);
  // A staff user's rights from the administrative rights of its group ANumeroGroupeUtilisateur
  // (the application's IGestionDroitsFonctionnelsAdmin extension). False, with nothing
  // written, without either base, when the group cannot be read or when no extension gives
  // the rights.
  bool AffecterDroitsGroupeUtilisateur(TBaseXiQV* ABaseXi, TBaseXiUTI* ABaseXiUTI, uint32_t ANumeroGroupeUtilisateur);
};

// The bytes of a progression attachment limit given in tenths of a megabyte: the whole
// megabytes in binary units, the tenths as 102,400 bytes each; the largest 32-bit value when
// the limit does not fit.
uint32_t OctetsDeDixiemesDeMegaOctet(uint32_t ADixiemes);
// The configuration's largest attachment, in kilobytes, as bytes (0 for a negative value,
// the largest 32-bit value when it does not fit).
uint32_t OctetsDeKiloOctets(int32_t AKiloOctets);

}  // namespace qv
