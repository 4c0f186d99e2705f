#include "placement/product/DroitsUtilisateurHttp.h"

#include <algorithm>
#include <limits>

#include "base/planning/BaseXiQV.h"
#include "base/tables/TableQV_AutorisationProfesseur.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/TableUTI_GroupeUtilisateurs.h"
#include "users/login/GestionDroitsFonctionnelsAdmin.h"

namespace qv {

namespace {

constexpr uint64_t KMaxCardinal = std::numeric_limits<uint32_t>::max();

uint32_t Borner(uint64_t AValeur) { return static_cast<uint32_t>(std::min(AValeur, KMaxCardinal)); }

}  // namespace

uint32_t OctetsDeDixiemesDeMegaOctet(uint32_t ADixiemes) {
  // frac(v / 10) × 1,024,000 is a whole number of bytes for every integer v: no rounding
  // is left to do.
  return Borner(uint64_t{ADixiemes / 10} * 1048576 + uint64_t{ADixiemes % 10} * 102400);
}

uint32_t OctetsDeKiloOctets(int32_t AKiloOctets) {
  return AKiloOctets <= 0 ? 0 : Borner(uint64_t(AKiloOctets) * 1024);
}

void TypeDroitsUtilisateurHttp::Init() {
  ModeConsultation = false;
  AutoriserModificationMatiere = false;
  AutoriserAffichagePhoto = true;
  AutoriserCreationCours = AutoriserModificationCours = AutoriserModificationCoursUniquementCreateur =
      AutoriserModificationMemoCours = AutoriserAnnulationCours = AutoriserAnnulationUniquementApresCours =
          AutoriserSuppressionCours = AutoriserSuppressionCoursUniquementCreateur = AutoriserPoseCoursNonPlace =
              AutoriserDepositionCours = AutoriserReservationSalle = false;
  AutoriserReservationSalleSiSalleOccupe = true;
  AutoriserSaisieSalleDansCours = AutoriserSaisieSalleDansCoursProtege = AutoriserSaisieInvalide =
      AutoriserSaisieJourFerie = AutoriserCommentaireReservationSalle = AutoriserDepassementApportDUnProf =
          InterdireModifCoursVerrouillesRouge = false;
  EtatPourCoursPoseManuellement = TypeEtatCours::Pose;
  AutoriserSaisieOral = false;
  ConsulterPonderationCours = true;
  LimiterSaisieIndisponibilites = false;
  LimiterSaisieIndisponibilitesNbSem = 0;
  AutoriserSaisieAbsences = AutoriserSaisieRetards = AutoriserSaisieDispenses = false;
  LimiterSaisieAbsences = true;
  NbrJoursLimitesSaisieAbsences = 0;
  AutoriserSaisieSurAbsenceSecretaire = InterdireSaisieAbsencesRetardsApresFinCours = AutoriserConsultationAbsences =
      false;
  InterdireSaisieDispoEnseignant = InterdireSaisieDispoDiplome = InterdireSaisieDispoSalle = false;
  AutoriserSaisieProgression = false;
  TailleMaxPieceJointeProgression = TailleMaxPieceJointe = 0;
  AutoriserConsultationEvaluations = AutoriserExportICALPersonnel = AutoriserSaisieStage = AutoriserAccesStages =
      AvecListeStagiaires = AvecFiltreClassesEleves = AvecFiltreProfesseursCoordinateur =
          AvecFiltreProfesseursPromotion = false;
  AutoriserModificationCoordonneesTelephone = AutoriserModificationCoordonneesEmail =
      AutoriserModificationCoordonneesAutres = AutoriserModificationPhotoPerso = AvecGererUtilisationPhoto =
          AutoriserModificationEntreprise = false;
  AutoriserEnvoiMail = true;
  ConsulterInfosSondages = true;
  SaisirInfosSondages = false;
}

void TypeDroitsUtilisateurHttp::AffecterRubriqueEnseignant(const TypeRubriqueAutorisationProfesseur& W,
                                                           int32_t ATailleMaxConfigurationKo) {
  const auto& C = W.Cours;
  AutoriserModificationMatiere = false;
  AutoriserCreationCours = C.AutoriserCreationCours;
  AutoriserModificationCours = C.AutoriserModificationCours && !C.AutoriserModificationCoursUniquementMemo;
  AutoriserModificationCoursUniquementCreateur =
      C.AutoriserModificationCours && C.AutoriserModificationCoursUniquementCreateur;
  AutoriserModificationMemoCours = C.AutoriserModificationCours || C.AutoriserModificationCoursUniquementMemo;
  AutoriserAnnulationCours = C.AutoriserAnnulationCours;
  AutoriserAnnulationUniquementApresCours = C.AutoriserAnnulationCours && C.AutoriserAnnulationUniquementApresFinCours;
  AutoriserSuppressionCours = C.AutoriserSuppressionCours;
  AutoriserSuppressionCoursUniquementCreateur =
      C.AutoriserSuppressionCours && C.AutoriserSuppressionCoursUniquementCreateur;
  AutoriserPoseCoursNonPlace = C.AutoriserPoseCoursNonPlace;
  AutoriserDepositionCours = false;
  AutoriserReservationSalle = C.AutoriserDemandeSalle;
  AutoriserReservationSalleSiSalleOccupe = C.SaisieSalleOccupee;
  AutoriserSaisieSalleDansCours = AutoriserSaisieSalleDansCoursProtege = false;
  AutoriserSaisieInvalide = C.AutoriserSaisiePlagesIndisponibles;
  AutoriserSaisieJourFerie = C.AutoriserSaisieJoursFeries;
  AutoriserCommentaireReservationSalle = C.SaisieCommentaireSalle;
  AutoriserDepassementApportDUnProf = InterdireModifCoursVerrouillesRouge = false;
  EtatPourCoursPoseManuellement = TypeEtatCours::Pose;
  AutoriserSaisieOral = C.AutoriserSaisieOraux;
  LimiterSaisieIndisponibilites = C.LimiterSaisieIndisponibilites;
  LimiterSaisieIndisponibilitesNbSem = C.LimiterSaisieIndisponibilitesNombreSemaines;

  const auto& A = W.Absence;
  AutoriserSaisieAbsences = A.AutoriserSaisieAbsences;
  AutoriserSaisieRetards = A.AutoriserSaisieRetards;
  AutoriserSaisieDispenses = A.AutoriserSaisieDispenses;
  LimiterSaisieAbsences = A.LimiterSaisieJoursPrecedents;
  NbrJoursLimitesSaisieAbsences = A.NombreLimiteJoursPrecedents;
  AutoriserSaisieSurAbsenceSecretaire = A.AutoriserSaisieSurAbsenceSecretaire;
  InterdireSaisieAbsencesRetardsApresFinCours = A.InterdireSaisieAbsencesRetardsApresFinCours;
  AutoriserConsultationAbsences = A.ConsulterReleveAbsences;

  const auto& N = W.Notation;
  AutoriserSaisieService = false;
  AutoriserSaisieSousService = N.CreerSousServices;
  AutoriserSaisieCoefficientService = N.ModifierCoefficientServices;
  AutoriserSaisieCoefficientModule = false;
  AutoriserSaisieParametresService = N.ModifierParametresCalculMoyenne;
  AutoriserSaisieParametresModule = false;
  AutoriserSaisieNotes = N.SaisieNotes;
  AutoriserSaisieDevoirs = N.CreerDevoirs;
  SaisirAppreciations = N.SaisieAppreciation;
  AfficherTousLesServices = N.AfficherTousLesServices;
  AutoriserSaisieNotesAppreciationsCoordinateur = N.AutoriserSaisieNotesAppreciationsCoordinateur;
  AutoriserSaisieServicesEnseignement = false;

  const auto& E = W.Enseignements;
  AutoriserSaisieProgression = E.SaisirProgressions;
  TailleMaxPieceJointeProgression = OctetsDeDixiemesDeMegaOctet(E.TailleMaxPieceJointe);
  TailleMaxPieceJointe = OctetsDeKiloOctets(ATailleMaxConfigurationKo);
  AutoriserConsultationEvaluations = E.AutoriserConsultationEvaluations;
  AutoriserExportICALPersonnel = C.AutoriserEDTICal;
  AutoriserSaisieStage = true;
  AvecListeStagiaires = W.Stage.ListeStagiaires;
  AvecFiltreClassesEleves = W.Autre.AccederLimiteClassesElevesConcernes;
  AvecFiltreProfesseursCoordinateur = W.Autre.AccederLimiteProfesseurDuCoordinateur;
  AvecFiltreProfesseursPromotion = W.Autre.AccederLimiteProfesseurDePromotion;
  AutoriserModificationCoordonneesTelephone = AutoriserModificationCoordonneesEmail =
      AutoriserModificationCoordonneesAutres = W.InfoPerso.ModifierInfosPerso;
  AutoriserModificationPhotoPerso = W.InfoPerso.ModifierPhoto;
  AutoriserEnvoiMail = true;
  ConsulterInfosSondages = W.Communication.ConsulterInfosSondages;
  SaisirInfosSondages = W.Communication.SaisirInfosSondages;
}

bool TypeDroitsUtilisateurHttp::AffecterDroitsProfilEnseignant(TBaseXiQV* ABaseXi, uint32_t ANumeroAutorisation,
                                                               const TypeAutorisationsIndividu* AAutorisationsIndividu) {
  if (!ABaseXi) return false;
  auto* LProfils = ABaseXi->Table<TXiAutorisationProfesseur>();
  TypeAutorisationProfesseur LProfil;
  if (!LProfils || !LProfils->LireArticle(ANumeroAutorisation, LProfil)) return false;
  AffecterRubriqueEnseignant(LProfil.Autorisations[MCP_Zud],
                             ABaseXi->FParametresConfiguration ? ABaseXi->FParametresConfiguration->GetTailleMaximalePieceJointe() : 0);
  if (AAutorisationsIndividu) AutoriserAffichagePhoto = AAutorisationsIndividu->Contient(AI_DiffusionPhotoAutorisee);
  return true;
}

bool TypeDroitsUtilisateurHttp::AffecterDroitsGroupeUtilisateur(TBaseXiQV* ABaseXi, TBaseXiUTI* ABaseXiUTI,
                                                                uint32_t ANumeroGroupeUtilisateur) {
  if (!ABaseXi || !ABaseXiUTI || !ABaseXiUTI->Groupes()) return false;
  TypeGroupeUtilisateurs LGroupe;
  if (!ABaseXiUTI->Groupes()->LireArticle(ANumeroGroupeUtilisateur, LGroupe)) return false;
  // Asked without raising: a server without the administration side grants nothing.
  TRef<IGestionDroitsFonctionnelsAdmin> LGestion;
  if (!TSingletonDictionnaireExtensions::TryGet(LGestion) || !LGestion) return false;
  const TypeDroitsFonctionnelsAdmin LDroits = LGestion->DroitsDuGroupe(ANumeroGroupeUtilisateur);
  auto G = [&LDroits](int32_t APosition) { return DroitFonctionnelAdmin(LDroits, APosition); };

  const bool C = LGroupe.Autorisations == GA_Consult;
  ModeConsultation = C;
  AutoriserModificationMatiere = G(13);
  AutoriserCreationCours = G(31) && G(33);
  AutoriserModificationCours = G(33);
  AutoriserModificationMemoCours = G(33);
  AutoriserAnnulationCours = G(82);
  AutoriserAnnulationUniquementApresCours = false;
  AutoriserSuppressionCours = G(32);
  AutoriserPoseCoursNonPlace = G(33);
  AutoriserDepositionCours = G(33);
  AutoriserReservationSalle = G(57);
  AutoriserReservationSalleSiSalleOccupe = G(58);
  AutoriserSaisieSalleDansCours = !C;
  AutoriserSaisieSalleDansCoursProtege = G(3);
  AutoriserSaisieInvalide = !C;
  AutoriserSaisieJourFerie = !C;
  AutoriserCommentaireReservationSalle = !C;
  AutoriserDepassementApportDUnProf = G(17);
  AutoriserSaisieOral = G(33);
  ConsulterPonderationCours = G(104);
  AutoriserSaisieAbsences = G(83);
  AutoriserSaisieRetards = G(105);
  AutoriserSaisieDispenses = G(106);
  LimiterSaisieAbsences = C;
  NbrJoursLimitesSaisieAbsences = 0;
  AutoriserSaisieSurAbsenceSecretaire = true;
  AutoriserConsultationAbsences = G(52);
  AutoriserSaisieService = G(66);
  AutoriserSaisieSousService = G(67);
  AutoriserSaisieCoefficientService = AutoriserSaisieCoefficientModule = AutoriserSaisieParametresService =
      AutoriserSaisieParametresModule = G(70);
  AutoriserSaisieNotes = G(69);
  AutoriserSaisieDevoirs = G(68);
  SaisirAppreciations = G(73);
  AfficherTousLesServices = true;
  AutoriserSaisieNotesAppreciationsCoordinateur = true;
  InterdireSaisieDispoEnseignant = !G(16);
  InterdireSaisieDispoDiplome = !G(21);
  InterdireSaisieDispoSalle = !G(30);
  AutoriserSaisieServicesEnseignement = G(110);
  AutoriserSaisieProgression = !C;
  const int32_t LTailleKo = ABaseXi->FParametresConfiguration ? ABaseXi->FParametresConfiguration->GetTailleMaximalePieceJointe() : 0;
  TailleMaxPieceJointeProgression = TailleMaxPieceJointe = OctetsDeKiloOctets(LTailleKo);
  AutoriserConsultationEvaluations = true;
  AutoriserSaisieStage = !C && G(56);
  AutoriserAccesStages = G(56);
  AutoriserEnvoiMail = G(38);
  ConsulterInfosSondages = G(112);
  SaisirInfosSondages = G(113);
  return true;
}

}  // namespace qv
