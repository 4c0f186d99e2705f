// The web-input rights of a user: the defaults, the teacher column from one rubric of the
// web profile at a time, the staff column from one position of the group's administrative
// rights at a time (exactly the fields that move), and the attachment sizes in bytes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/planning/BaseXiQVEssai_test.h"
#include "base/tables/TableQV_AutorisationProfesseur.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "core/serialisation/OutilExterne_test.h"
#include "placement/product/DroitsUtilisateurHttp.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/TableUTI_GroupeUtilisateurs.h"
#include "users/login/GestionDroitsFonctionnelsAdmin.h"

namespace qv {
namespace {
using namespace essai_base_qv;
using D = TypeDroitsUtilisateurHttp;

struct TypeChampBooleen {
  const char* Nom;
  bool D::*Champ;
};
#define QV_CHAMP(N) TypeChampBooleen{#N, &D::N}
const std::vector<TypeChampBooleen> KChamps = {
    QV_CHAMP(ModeConsultation), QV_CHAMP(AutoriserModificationMatiere), QV_CHAMP(AutoriserAffichagePhoto),
    QV_CHAMP(AutoriserCreationCours), QV_CHAMP(AutoriserModificationCours),
    QV_CHAMP(AutoriserModificationCoursUniquementCreateur), QV_CHAMP(AutoriserModificationMemoCours),
    QV_CHAMP(AutoriserAnnulationCours), QV_CHAMP(AutoriserAnnulationUniquementApresCours),
    QV_CHAMP(AutoriserSuppressionCours), QV_CHAMP(AutoriserSuppressionCoursUniquementCreateur),
    QV_CHAMP(AutoriserPoseCoursNonPlace), QV_CHAMP(AutoriserDepositionCours), QV_CHAMP(AutoriserReservationSalle),
    QV_CHAMP(AutoriserReservationSalleSiSalleOccupe), QV_CHAMP(AutoriserSaisieSalleDansCours),
    QV_CHAMP(AutoriserSaisieSalleDansCoursProtege), QV_CHAMP(AutoriserSaisieInvalide), QV_CHAMP(AutoriserSaisieJourFerie),
    QV_CHAMP(AutoriserCommentaireReservationSalle), QV_CHAMP(AutoriserDepassementApportDUnProf),
    QV_CHAMP(InterdireModifCoursVerrouillesRouge), QV_CHAMP(AutoriserSaisieOral), QV_CHAMP(ConsulterPonderationCours),
    QV_CHAMP(LimiterSaisieIndisponibilites), QV_CHAMP(AutoriserSaisieAbsences), QV_CHAMP(AutoriserSaisieRetards),
    QV_CHAMP(AutoriserSaisieDispenses), QV_CHAMP(LimiterSaisieAbsences), QV_CHAMP(AutoriserSaisieSurAbsenceSecretaire),
    QV_CHAMP(InterdireSaisieAbsencesRetardsApresFinCours), QV_CHAMP(AutoriserConsultationAbsences),
    QV_CHAMP(AutoriserSaisieService), QV_CHAMP(AutoriserSaisieSousService), QV_CHAMP(AutoriserSaisieCoefficientService),
    QV_CHAMP(AutoriserSaisieCoefficientModule), QV_CHAMP(AutoriserSaisieParametresService),
    QV_CHAMP(AutoriserSaisieParametresModule), QV_CHAMP(AutoriserSaisieNotes), QV_CHAMP(AutoriserSaisieDevoirs),
    QV_CHAMP(SaisirAppreciations), QV_CHAMP(AfficherTousLesServices),
    QV_CHAMP(AutoriserSaisieNotesAppreciationsCoordinateur), QV_CHAMP(InterdireSaisieDispoEnseignant),
    QV_CHAMP(InterdireSaisieDispoDiplome), QV_CHAMP(InterdireSaisieDispoSalle),
    QV_CHAMP(AutoriserSaisieServicesEnseignement), QV_CHAMP(AutoriserSaisieProgression),
    QV_CHAMP(AutoriserConsultationEvaluations), QV_CHAMP(AutoriserExportICALPersonnel), QV_CHAMP(AutoriserSaisieStage),
    QV_CHAMP(AutoriserAccesStages), QV_CHAMP(AvecListeStagiaires), QV_CHAMP(AvecFiltreClassesEleves),
    QV_CHAMP(AvecFiltreProfesseursCoordinateur), QV_CHAMP(AvecFiltreProfesseursPromotion),
    QV_CHAMP(AutoriserModificationCoordonneesTelephone), QV_CHAMP(AutoriserModificationCoordonneesEmail),
    QV_CHAMP(AutoriserModificationCoordonneesAutres), QV_CHAMP(AutoriserModificationPhotoPerso),
    QV_CHAMP(AvecGererUtilisationPhoto), QV_CHAMP(AutoriserModificationEntreprise), QV_CHAMP(AutoriserEnvoiMail),
    QV_CHAMP(ConsulterInfosSondages), QV_CHAMP(SaisirInfosSondages)};
#undef QV_CHAMP

// The Boolean fields whose values differ, by name, and the other fields when they differ.
std::string Ecarts(const D& A, const D& B) {
  std::ostringstream L;
  for (const TypeChampBooleen& C : KChamps)
    if (A.*C.Champ != B.*C.Champ) L << C.Nom << ' ';
  if (A.EtatPourCoursPoseManuellement != B.EtatPourCoursPoseManuellement) L << "EtatPourCoursPoseManuellement ";
  if (A.LimiterSaisieIndisponibilitesNbSem != B.LimiterSaisieIndisponibilitesNbSem) L << "LimiterSaisieIndisponibilitesNbSem ";
  if (A.NbrJoursLimitesSaisieAbsences != B.NbrJoursLimitesSaisieAbsences) L << "NbrJoursLimitesSaisieAbsences ";
  if (A.TailleMaxPieceJointeProgression != B.TailleMaxPieceJointeProgression) L << "TailleMaxPieceJointeProgression ";
  if (A.TailleMaxPieceJointe != B.TailleMaxPieceJointe) L << "TailleMaxPieceJointe ";
  return L.str();
}

// Every field set to ~its new-record value, so that a field the operation leaves alone shows.
D RecordTemoin(bool AValeur) {
  D L;
  for (const TypeChampBooleen& C : KChamps) L.*C.Champ = AValeur;
  L.EtatPourCoursPoseManuellement = TypeEtatCours::Impose;
  L.LimiterSaisieIndisponibilitesNbSem = L.NbrJoursLimitesSaisieAbsences = 77;
  L.TailleMaxPieceJointeProgression = L.TailleMaxPieceJointe = 77;
  return L;
}

TEST(DroitsUtilisateurHttp, InitDonneLesValeursParDefautEtLaisseLesChampsDesServices) {
  for (const bool LAvant : {false, true}) {
    D L = RecordTemoin(LAvant);
    L.Init();
    D LAttendu;
    for (const TypeChampBooleen& C : KChamps) LAttendu.*C.Champ = false;
    for (bool D::*C : {&D::AutoriserAffichagePhoto, &D::AutoriserReservationSalleSiSalleOccupe,
                       &D::ConsulterPonderationCours, &D::LimiterSaisieAbsences, &D::AutoriserEnvoiMail,
                       &D::ConsulterInfosSondages})
      LAttendu.*C = true;
    LAttendu.EtatPourCoursPoseManuellement = TypeEtatCours::Pose;
    // Not written by Init: they keep what they held.
    for (bool D::*C : {&D::AutoriserSaisieService, &D::AutoriserSaisieSousService, &D::AutoriserSaisieCoefficientService,
                       &D::AutoriserSaisieCoefficientModule, &D::AutoriserSaisieParametresService,
                       &D::AutoriserSaisieParametresModule, &D::AutoriserSaisieNotes, &D::AutoriserSaisieDevoirs,
                       &D::SaisirAppreciations, &D::AfficherTousLesServices,
                       &D::AutoriserSaisieNotesAppreciationsCoordinateur, &D::AutoriserSaisieServicesEnseignement})
      LAttendu.*C = LAvant;
    EXPECT_EQ(L, LAttendu) << "avant " << LAvant << " : " << Ecarts(L, LAttendu);
  }
}

// Bytes of a limit in tenths of a megabyte, as the formula with floating point and Python's
// round (halves to even) gives them.
TEST(DroitsUtilisateurHttp, TailleDesPiecesJointesCommePython) {
  EXPECT_EQ(OctetsDeDixiemesDeMegaOctet(25), 2u * 1048576 + 512000);
  std::string LValeurs, LNous;
  for (uint32_t V = 0; V <= 4095; V += (V < 200 ? 1 : 37)) {
    LValeurs += std::to_string(V) + ' ';
    LNous += std::to_string(OctetsDeDixiemesDeMegaOctet(V)) + ' ';
  }
  const std::string LPython = test::ExecuterCommande(
      "python3 -c 'import math,sys\n"
      "print(\" \".join(str(math.trunc(v / 10) * 1048576 + round(math.modf(v / 10)[0] * 1024000)) "
      "for v in map(int, sys.stdin.read().split())), end=\" \")'",
      LValeurs);
  EXPECT_EQ(LNous, LPython);
  // What does not fit in 32 bits is the largest value, never a wrapped small one.
  EXPECT_EQ(OctetsDeDixiemesDeMegaOctet(40960), 0xFFFFFFFFu);
  EXPECT_EQ(OctetsDeKiloOctets(14), 14u * 1024);
  EXPECT_EQ(OctetsDeKiloOctets(-3), 0u);
  EXPECT_EQ(OctetsDeKiloOctets(0x7FFFFFFF), 0xFFFFFFFFu);
}

using TRubrique = TypeRubriqueAutorisationProfesseur;

struct TypeCasRubrique {
  const char* Nom;
  std::function<void(TRubrique&)> Activer;
  std::function<void(D&)> Attendu;  // what moves from the teacher column of an empty rubric
};

// The teacher column of an empty rubric, from a record where every field was set.
D ColonneEnseignantVide(uint32_t ATailleConfigurationKo) {
  D L = RecordTemoin(true);
  for (bool D::*C : {&D::AutoriserModificationMatiere, &D::AutoriserCreationCours, &D::AutoriserModificationCours,
                     &D::AutoriserModificationCoursUniquementCreateur, &D::AutoriserModificationMemoCours,
                     &D::AutoriserAnnulationCours, &D::AutoriserAnnulationUniquementApresCours,
                     &D::AutoriserSuppressionCours, &D::AutoriserSuppressionCoursUniquementCreateur,
                     &D::AutoriserPoseCoursNonPlace, &D::AutoriserDepositionCours, &D::AutoriserReservationSalle,
                     &D::AutoriserReservationSalleSiSalleOccupe, &D::AutoriserSaisieSalleDansCours,
                     &D::AutoriserSaisieSalleDansCoursProtege, &D::AutoriserSaisieInvalide, &D::AutoriserSaisieJourFerie,
                     &D::AutoriserCommentaireReservationSalle, &D::AutoriserDepassementApportDUnProf,
                     &D::InterdireModifCoursVerrouillesRouge, &D::AutoriserSaisieOral,
                     &D::LimiterSaisieIndisponibilites, &D::AutoriserSaisieAbsences, &D::AutoriserSaisieRetards,
                     &D::AutoriserSaisieDispenses, &D::LimiterSaisieAbsences, &D::AutoriserSaisieSurAbsenceSecretaire,
                     &D::InterdireSaisieAbsencesRetardsApresFinCours, &D::AutoriserConsultationAbsences,
                     &D::AutoriserSaisieService, &D::AutoriserSaisieSousService, &D::AutoriserSaisieCoefficientService,
                     &D::AutoriserSaisieCoefficientModule, &D::AutoriserSaisieParametresService,
                     &D::AutoriserSaisieParametresModule, &D::AutoriserSaisieNotes, &D::AutoriserSaisieDevoirs,
                     &D::SaisirAppreciations, &D::AfficherTousLesServices,
                     &D::AutoriserSaisieNotesAppreciationsCoordinateur, &D::AutoriserSaisieServicesEnseignement,
                     &D::AutoriserSaisieProgression, &D::AutoriserConsultationEvaluations,
                     &D::AutoriserExportICALPersonnel, &D::AvecListeStagiaires, &D::AvecFiltreClassesEleves,
                     &D::AvecFiltreProfesseursCoordinateur, &D::AvecFiltreProfesseursPromotion,
                     &D::AutoriserModificationCoordonneesTelephone, &D::AutoriserModificationCoordonneesEmail,
                     &D::AutoriserModificationCoordonneesAutres, &D::AutoriserModificationPhotoPerso,
                     &D::ConsulterInfosSondages, &D::SaisirInfosSondages})
    L.*C = false;
  L.AutoriserSaisieStage = L.AutoriserEnvoiMail = true;
  L.EtatPourCoursPoseManuellement = TypeEtatCours::Pose;
  L.LimiterSaisieIndisponibilitesNbSem = L.NbrJoursLimitesSaisieAbsences = 0;
  L.TailleMaxPieceJointeProgression = 0;
  L.TailleMaxPieceJointe = ATailleConfigurationKo * 1024;
  return L;
}

TEST(DroitsUtilisateurHttp, ColonneEnseignantRubriqueParRubrique) {
  const std::vector<TypeCasRubrique> KCas = {
      {"vide", [](TRubrique&) {}, [](D&) {}},
      {"Cours.AutoriserCreationCours", [](TRubrique& W) { W.Cours.AutoriserCreationCours = true; },
       [](D& A) { A.AutoriserCreationCours = true; }},
      {"Cours.AutoriserModificationCours", [](TRubrique& W) { W.Cours.AutoriserModificationCours = true; },
       [](D& A) { A.AutoriserModificationCours = A.AutoriserModificationMemoCours = true; }},
      {"Cours.AutoriserModificationCoursUniquementMemo",
       [](TRubrique& W) { W.Cours.AutoriserModificationCoursUniquementMemo = true; },
       [](D& A) { A.AutoriserModificationMemoCours = true; }},
      {"modification et memo seul",
       [](TRubrique& W) { W.Cours.AutoriserModificationCours = W.Cours.AutoriserModificationCoursUniquementMemo = true; },
       [](D& A) { A.AutoriserModificationMemoCours = true; }},
      {"modification par le createur",
       [](TRubrique& W) { W.Cours.AutoriserModificationCours = W.Cours.AutoriserModificationCoursUniquementCreateur = true; },
       [](D& A) {
         A.AutoriserModificationCours = A.AutoriserModificationMemoCours = true;
         A.AutoriserModificationCoursUniquementCreateur = true;
       }},
      {"Cours.AutoriserModificationCoursUniquementCreateur seul",
       [](TRubrique& W) { W.Cours.AutoriserModificationCoursUniquementCreateur = true; }, [](D&) {}},
      {"Cours.AutoriserAnnulationCours", [](TRubrique& W) { W.Cours.AutoriserAnnulationCours = true; },
       [](D& A) { A.AutoriserAnnulationCours = true; }},
      {"annulation apres la fin",
       [](TRubrique& W) { W.Cours.AutoriserAnnulationCours = W.Cours.AutoriserAnnulationUniquementApresFinCours = true; },
       [](D& A) { A.AutoriserAnnulationCours = A.AutoriserAnnulationUniquementApresCours = true; }},
      {"Cours.AutoriserAnnulationUniquementApresFinCours seul",
       [](TRubrique& W) { W.Cours.AutoriserAnnulationUniquementApresFinCours = true; }, [](D&) {}},
      {"Cours.AutoriserSuppressionCours", [](TRubrique& W) { W.Cours.AutoriserSuppressionCours = true; },
       [](D& A) { A.AutoriserSuppressionCours = true; }},
      {"suppression par le createur",
       [](TRubrique& W) { W.Cours.AutoriserSuppressionCours = W.Cours.AutoriserSuppressionCoursUniquementCreateur = true; },
       [](D& A) { A.AutoriserSuppressionCours = A.AutoriserSuppressionCoursUniquementCreateur = true; }},
      {"Cours.AutoriserPoseCoursNonPlace", [](TRubrique& W) { W.Cours.AutoriserPoseCoursNonPlace = true; },
       [](D& A) { A.AutoriserPoseCoursNonPlace = true; }},
      {"Cours.AutoriserDemandeSalle", [](TRubrique& W) { W.Cours.AutoriserDemandeSalle = true; },
       [](D& A) { A.AutoriserReservationSalle = true; }},
      {"Cours.SaisieSalleOccupee", [](TRubrique& W) { W.Cours.SaisieSalleOccupee = true; },
       [](D& A) { A.AutoriserReservationSalleSiSalleOccupe = true; }},
      {"Cours.AutoriserSaisiePlagesIndisponibles", [](TRubrique& W) { W.Cours.AutoriserSaisiePlagesIndisponibles = true; },
       [](D& A) { A.AutoriserSaisieInvalide = true; }},
      {"Cours.AutoriserSaisieJoursFeries", [](TRubrique& W) { W.Cours.AutoriserSaisieJoursFeries = true; },
       [](D& A) { A.AutoriserSaisieJourFerie = true; }},
      {"Cours.SaisieCommentaireSalle", [](TRubrique& W) { W.Cours.SaisieCommentaireSalle = true; },
       [](D& A) { A.AutoriserCommentaireReservationSalle = true; }},
      {"Cours.AutoriserSaisieOraux", [](TRubrique& W) { W.Cours.AutoriserSaisieOraux = true; },
       [](D& A) { A.AutoriserSaisieOral = true; }},
      {"Cours.LimiterSaisieIndisponibilites", [](TRubrique& W) { W.Cours.LimiterSaisieIndisponibilites = true; },
       [](D& A) { A.LimiterSaisieIndisponibilites = true; }},
      {"Cours.LimiterSaisieIndisponibilitesNombreSemaines",
       [](TRubrique& W) { W.Cours.LimiterSaisieIndisponibilitesNombreSemaines = 5; },
       [](D& A) { A.LimiterSaisieIndisponibilitesNbSem = 5; }},
      {"Cours.AutoriserEDTICal", [](TRubrique& W) { W.Cours.AutoriserEDTICal = true; },
       [](D& A) { A.AutoriserExportICALPersonnel = true; }},
      {"Absence.AutoriserSaisieAbsences", [](TRubrique& W) { W.Absence.AutoriserSaisieAbsences = true; },
       [](D& A) { A.AutoriserSaisieAbsences = true; }},
      {"Absence.AutoriserSaisieRetards", [](TRubrique& W) { W.Absence.AutoriserSaisieRetards = true; },
       [](D& A) { A.AutoriserSaisieRetards = true; }},
      {"Absence.AutoriserSaisieDispenses", [](TRubrique& W) { W.Absence.AutoriserSaisieDispenses = true; },
       [](D& A) { A.AutoriserSaisieDispenses = true; }},
      {"Absence.LimiterSaisieJoursPrecedents", [](TRubrique& W) { W.Absence.LimiterSaisieJoursPrecedents = true; },
       [](D& A) { A.LimiterSaisieAbsences = true; }},
      {"Absence.NombreLimiteJoursPrecedents", [](TRubrique& W) { W.Absence.NombreLimiteJoursPrecedents = 3; },
       [](D& A) { A.NbrJoursLimitesSaisieAbsences = 3; }},
      {"Absence.AutoriserSaisieSurAbsenceSecretaire",
       [](TRubrique& W) { W.Absence.AutoriserSaisieSurAbsenceSecretaire = true; },
       [](D& A) { A.AutoriserSaisieSurAbsenceSecretaire = true; }},
      {"Absence.InterdireSaisieAbsencesRetardsApresFinCours",
       [](TRubrique& W) { W.Absence.InterdireSaisieAbsencesRetardsApresFinCours = true; },
       [](D& A) { A.InterdireSaisieAbsencesRetardsApresFinCours = true; }},
      {"Absence.ConsulterReleveAbsences", [](TRubrique& W) { W.Absence.ConsulterReleveAbsences = true; },
       [](D& A) { A.AutoriserConsultationAbsences = true; }},
      {"Notation.CreerSousServices", [](TRubrique& W) { W.Notation.CreerSousServices = true; },
       [](D& A) { A.AutoriserSaisieSousService = true; }},
      {"Notation.ModifierCoefficientServices", [](TRubrique& W) { W.Notation.ModifierCoefficientServices = true; },
       [](D& A) { A.AutoriserSaisieCoefficientService = true; }},
      {"Notation.ModifierParametresCalculMoyenne", [](TRubrique& W) { W.Notation.ModifierParametresCalculMoyenne = true; },
       [](D& A) { A.AutoriserSaisieParametresService = true; }},
      {"Notation.SaisieNotes", [](TRubrique& W) { W.Notation.SaisieNotes = true; },
       [](D& A) { A.AutoriserSaisieNotes = true; }},
      {"Notation.CreerDevoirs", [](TRubrique& W) { W.Notation.CreerDevoirs = true; },
       [](D& A) { A.AutoriserSaisieDevoirs = true; }},
      {"Notation.SaisieAppreciation", [](TRubrique& W) { W.Notation.SaisieAppreciation = true; },
       [](D& A) { A.SaisirAppreciations = true; }},
      {"Notation.AfficherTousLesServices", [](TRubrique& W) { W.Notation.AfficherTousLesServices = true; },
       [](D& A) { A.AfficherTousLesServices = true; }},
      {"Notation.AutoriserSaisieNotesAppreciationsCoordinateur",
       [](TRubrique& W) { W.Notation.AutoriserSaisieNotesAppreciationsCoordinateur = true; },
       [](D& A) { A.AutoriserSaisieNotesAppreciationsCoordinateur = true; }},
      {"Enseignements.SaisirProgressions", [](TRubrique& W) { W.Enseignements.SaisirProgressions = true; },
       [](D& A) { A.AutoriserSaisieProgression = true; }},
      {"Enseignements.TailleMaxPieceJointe", [](TRubrique& W) { W.Enseignements.TailleMaxPieceJointe = 25; },
       [](D& A) { A.TailleMaxPieceJointeProgression = 2 * 1048576 + 512000; }},
      {"Enseignements.AutoriserConsultationEvaluations",
       [](TRubrique& W) { W.Enseignements.AutoriserConsultationEvaluations = true; },
       [](D& A) { A.AutoriserConsultationEvaluations = true; }},
      {"Stage.ListeStagiaires", [](TRubrique& W) { W.Stage.ListeStagiaires = true; },
       [](D& A) { A.AvecListeStagiaires = true; }},
      {"Autre.AccederLimiteClassesElevesConcernes",
       [](TRubrique& W) { W.Autre.AccederLimiteClassesElevesConcernes = true; },
       [](D& A) { A.AvecFiltreClassesEleves = true; }},
      {"Autre.AccederLimiteProfesseurDuCoordinateur",
       [](TRubrique& W) { W.Autre.AccederLimiteProfesseurDuCoordinateur = true; },
       [](D& A) { A.AvecFiltreProfesseursCoordinateur = true; }},
      {"Autre.AccederLimiteProfesseurDePromotion", [](TRubrique& W) { W.Autre.AccederLimiteProfesseurDePromotion = true; },
       [](D& A) { A.AvecFiltreProfesseursPromotion = true; }},
      {"InfoPerso.ModifierInfosPerso", [](TRubrique& W) { W.InfoPerso.ModifierInfosPerso = true; },
       [](D& A) {
         A.AutoriserModificationCoordonneesTelephone = A.AutoriserModificationCoordonneesEmail =
             A.AutoriserModificationCoordonneesAutres = true;
       }},
      {"InfoPerso.ModifierPhoto", [](TRubrique& W) { W.InfoPerso.ModifierPhoto = true; },
       [](D& A) { A.AutoriserModificationPhotoPerso = true; }},
      {"Communication.ConsulterInfosSondages", [](TRubrique& W) { W.Communication.ConsulterInfosSondages = true; },
       [](D& A) { A.ConsulterInfosSondages = true; }},
      {"Communication.SaisirInfosSondages", [](TRubrique& W) { W.Communication.SaisirInfosSondages = true; },
       [](D& A) { A.SaisirInfosSondages = true; }},
      // Rubrics the web input does not read.
      {"Acces et Accueil", [](TRubrique& W) { W.Acces = W.Accueil.Afficher = true; }, [](D&) {}},
      {"Cours.ConsulterCoursAnnules", [](TRubrique& W) { W.Cours.ConsulterCoursAnnules = true; }, [](D&) {}},
      {"Autre.EDTSalles", [](TRubrique& W) { W.Autre.EDTSalles = true; }, [](D&) {}},
  };
  for (const TypeCasRubrique& C : KCas) {
    TRubrique W;
    C.Activer(W);
    D L = RecordTemoin(true);
    L.AffecterRubriqueEnseignant(W, 14);
    D LAttendu = ColonneEnseignantVide(14);
    C.Attendu(LAttendu);
    EXPECT_EQ(L, LAttendu) << C.Nom << " : " << Ecarts(L, LAttendu);
  }
}

TEST(DroitsUtilisateurHttp, ProfilEnseignantLuDansLaBase) {
  TComposantsEssai C;
  TBasePropre B = CreerBase(C);
  auto* LProfils = B->Table<TXiAutorisationProfesseur>();
  TypeAutorisationProfesseur P;
  LProfils->InitialiserArticle(P);
  P.Libelle = "Web";
  P.Autorisations[MCP_QV].Cours.AutoriserCreationCours = true;  // the desktop client's rubric is not read
  P.Autorisations[MCP_Zud].Cours.AutoriserModificationCoursUniquementMemo = true;
  const uint32_t LProfil = LProfils->Ajouter(P);
  ASSERT_NE(LProfil, 0u);
  B->FParametresConfiguration->SetTailleMaximalePieceJointe(2048);

  D L;
  L.Init();
  // A staff member or a teacher who withheld consent: the photo follows the consent given.
  const TypeAutorisationsIndividu LSansConsentement{};
  ASSERT_TRUE(L.AffecterDroitsProfilEnseignant(B.get(), LProfil, &LSansConsentement));
  EXPECT_FALSE(L.AutoriserCreationCours);
  EXPECT_FALSE(L.AutoriserModificationCours);
  EXPECT_TRUE(L.AutoriserModificationMemoCours);
  EXPECT_FALSE(L.AutoriserAffichagePhoto);
  EXPECT_EQ(L.TailleMaxPieceJointe, 2048u * 1024);
  EXPECT_EQ(L.TailleMaxPieceJointeProgression, 4u * 1048576);

  TypeAutorisationsIndividu LConsentement;
  LConsentement.Inclure(AI_DiffusionPhotoAutorisee);
  ASSERT_TRUE(L.AffecterDroitsProfilEnseignant(B.get(), LProfil, &LConsentement));
  EXPECT_TRUE(L.AutoriserAffichagePhoto);
  L.AutoriserAffichagePhoto = false;
  ASSERT_TRUE(L.AffecterDroitsProfilEnseignant(B.get(), LProfil, nullptr));
  EXPECT_FALSE(L.AutoriserAffichagePhoto) << "not written when the teacher cannot be read again";

  // A missing profile or base writes nothing.
  D LAvant = L;
  EXPECT_FALSE(L.AffecterDroitsProfilEnseignant(B.get(), LProfil + 100, nullptr));
  EXPECT_FALSE(L.AffecterDroitsProfilEnseignant(nullptr, LProfil, nullptr));
  EXPECT_EQ(L, LAvant);
}

// The administration side's rights, as a fake that answers one array for every group.
struct TDroitsAdminEssai : TAvecInterfaces<TObjetInterfacable, IGestionDroitsFonctionnelsAdmin> {
  TDroitsAdminEssai() : TAvecInterfaces(true) {}
  TypeDroitsFonctionnelsAdmin Droits;
  std::vector<uint32_t> Demandes;
  TypeDroitsFonctionnelsAdmin DroitsDuGroupe(uint32_t ANumeroGroupe) override {
    Demandes.push_back(ANumeroGroupe);
    return Droits;
  }
};

// Registered for the test's duration in the application's extensions.
struct TEnregistrementDroitsAdmin {
  explicit TEnregistrementDroitsAdmin(const TRef<TDroitsAdminEssai>& A) {
    TSingletonDictionnaireExtensions::AjouterExtensions({IGestionDroitsFonctionnelsAdmin::IID},
                                                        InterfaceDe<IGestionDroitsFonctionnelsAdmin>(A.Get()));
  }
  ~TEnregistrementDroitsAdmin() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionDroitsFonctionnelsAdmin::IID); }
};

struct TEnvironnementGroupe {
  TComposantsEssai Composants;
  TBasePropre Base = CreerBase(Composants);
  std::unique_ptr<TBaseXiUTI, TLibererObjet> BaseUTI{Creer<TBaseXiUTI>()};
  uint32_t Groupe(TypeGenreAutorisation AAutorisations, const std::string& ANom) {
    TypeGroupeUtilisateurs G;
    BaseUTI->Groupes()->InitialiserArticle(G);
    G.Nom = ANom;
    G.Autorisations = AAutorisations;
    return BaseUTI->Groupes()->Ajouter(G);
  }
};

// The group column with no right at all, from a record where every field was set.
D ColonneGroupeSansDroit(bool AConsultation, uint32_t ATailleConfigurationKo) {
  D L = RecordTemoin(true);
  for (bool D::*C : {&D::AutoriserModificationMatiere, &D::AutoriserCreationCours, &D::AutoriserModificationCours,
                     &D::AutoriserModificationMemoCours, &D::AutoriserAnnulationCours,
                     &D::AutoriserAnnulationUniquementApresCours, &D::AutoriserSuppressionCours,
                     &D::AutoriserPoseCoursNonPlace, &D::AutoriserDepositionCours, &D::AutoriserReservationSalle,
                     &D::AutoriserReservationSalleSiSalleOccupe, &D::AutoriserSaisieSalleDansCoursProtege,
                     &D::AutoriserDepassementApportDUnProf, &D::AutoriserSaisieOral, &D::ConsulterPonderationCours,
                     &D::AutoriserSaisieAbsences, &D::AutoriserSaisieRetards, &D::AutoriserSaisieDispenses,
                     &D::AutoriserConsultationAbsences, &D::AutoriserSaisieService, &D::AutoriserSaisieSousService,
                     &D::AutoriserSaisieCoefficientService, &D::AutoriserSaisieCoefficientModule,
                     &D::AutoriserSaisieParametresService, &D::AutoriserSaisieParametresModule,
                     &D::AutoriserSaisieNotes, &D::AutoriserSaisieDevoirs, &D::SaisirAppreciations,
                     &D::AutoriserSaisieServicesEnseignement, &D::AutoriserSaisieStage, &D::AutoriserAccesStages,
                     &D::AutoriserEnvoiMail, &D::ConsulterInfosSondages, &D::SaisirInfosSondages})
    L.*C = false;
  L.ModeConsultation = AConsultation;
  L.AutoriserSaisieSalleDansCours = L.AutoriserSaisieInvalide = L.AutoriserSaisieJourFerie =
      L.AutoriserCommentaireReservationSalle = L.AutoriserSaisieProgression = !AConsultation;
  L.LimiterSaisieAbsences = AConsultation;
  L.NbrJoursLimitesSaisieAbsences = 0;
  L.AutoriserSaisieSurAbsenceSecretaire = L.AfficherTousLesServices =
      L.AutoriserSaisieNotesAppreciationsCoordinateur = L.AutoriserConsultationEvaluations = true;
  L.InterdireSaisieDispoEnseignant = L.InterdireSaisieDispoDiplome = L.InterdireSaisieDispoSalle = true;
  L.TailleMaxPieceJointeProgression = L.TailleMaxPieceJointe = ATailleConfigurationKo * 1024;
  return L;
}

TEST(DroitsUtilisateurHttp, ColonneGroupePositionParPosition) {
  TEnvironnementGroupe E;
  E.Base->FParametresConfiguration->SetTailleMaximalePieceJointe(3000);
  const uint32_t LModif = E.Groupe(GA_Modif, "Vie scolaire");
  TRef<TDroitsAdminEssai> LAdmin = Creer<TDroitsAdminEssai>();
  TEnregistrementDroitsAdmin LEnregistrement(LAdmin);
  const std::map<int32_t, std::function<void(D&)>> KMouvements = {
      {3, [](D& A) { A.AutoriserSaisieSalleDansCoursProtege = true; }},
      {13, [](D& A) { A.AutoriserModificationMatiere = true; }},
      {16, [](D& A) { A.InterdireSaisieDispoEnseignant = false; }},
      {17, [](D& A) { A.AutoriserDepassementApportDUnProf = true; }},
      {21, [](D& A) { A.InterdireSaisieDispoDiplome = false; }},
      {30, [](D& A) { A.InterdireSaisieDispoSalle = false; }},
      {32, [](D& A) { A.AutoriserSuppressionCours = true; }},
      {33,
       [](D& A) {
         A.AutoriserModificationCours = A.AutoriserModificationMemoCours = A.AutoriserPoseCoursNonPlace =
             A.AutoriserDepositionCours = A.AutoriserSaisieOral = true;
       }},
      {38, [](D& A) { A.AutoriserEnvoiMail = true; }},
      {52, [](D& A) { A.AutoriserConsultationAbsences = true; }},
      {56, [](D& A) { A.AutoriserSaisieStage = A.AutoriserAccesStages = true; }},
      {57, [](D& A) { A.AutoriserReservationSalle = true; }},
      {58, [](D& A) { A.AutoriserReservationSalleSiSalleOccupe = true; }},
      {66, [](D& A) { A.AutoriserSaisieService = true; }},
      {67, [](D& A) { A.AutoriserSaisieSousService = true; }},
      {68, [](D& A) { A.AutoriserSaisieDevoirs = true; }},
      {69, [](D& A) { A.AutoriserSaisieNotes = true; }},
      {70,
       [](D& A) {
         A.AutoriserSaisieCoefficientService = A.AutoriserSaisieCoefficientModule = A.AutoriserSaisieParametresService =
             A.AutoriserSaisieParametresModule = true;
       }},
      {73, [](D& A) { A.SaisirAppreciations = true; }},
      {82, [](D& A) { A.AutoriserAnnulationCours = true; }},
      {83, [](D& A) { A.AutoriserSaisieAbsences = true; }},
      {104, [](D& A) { A.ConsulterPonderationCours = true; }},
      {105, [](D& A) { A.AutoriserSaisieRetards = true; }},
      {106, [](D& A) { A.AutoriserSaisieDispenses = true; }},
      {110, [](D& A) { A.AutoriserSaisieServicesEnseignement = true; }},
      {112, [](D& A) { A.ConsulterInfosSondages = true; }},
      {113, [](D& A) { A.SaisirInfosSondages = true; }},
  };
  for (int32_t P = 0; P < KNombreDroitsFonctionnelsAdmin; ++P) {
    LAdmin->Droits.assign(KNombreDroitsFonctionnelsAdmin, false);
    LAdmin->Droits[P] = true;
    D L = RecordTemoin(true);
    ASSERT_TRUE(L.AffecterDroitsGroupeUtilisateur(E.Base.get(), E.BaseUTI.get(), LModif));
    D LAttendu = ColonneGroupeSansDroit(false, 3000);
    if (const auto I = KMouvements.find(P); I != KMouvements.end()) I->second(LAttendu);
    EXPECT_EQ(L, LAttendu) << "position " << P << " : " << Ecarts(L, LAttendu);
  }
  // Creation needs both positions.
  LAdmin->Droits.assign(KNombreDroitsFonctionnelsAdmin, false);
  LAdmin->Droits[31] = LAdmin->Droits[33] = true;
  D L;
  ASSERT_TRUE(L.AffecterDroitsGroupeUtilisateur(E.Base.get(), E.BaseUTI.get(), LModif));
  EXPECT_TRUE(L.AutoriserCreationCours);
  EXPECT_EQ(LAdmin->Demandes.back(), LModif);
}

TEST(DroitsUtilisateurHttp, GroupeEnConsultation) {
  TEnvironnementGroupe E;
  const uint32_t LConsult = E.Groupe(GA_Consult, "Lecture");
  TRef<TDroitsAdminEssai> LAdmin = Creer<TDroitsAdminEssai>();
  LAdmin->Droits.assign(KNombreDroitsFonctionnelsAdmin, true);
  TEnregistrementDroitsAdmin LEnregistrement(LAdmin);
  D L;
  L.Init();
  ASSERT_TRUE(L.AffecterDroitsGroupeUtilisateur(E.Base.get(), E.BaseUTI.get(), LConsult));
  EXPECT_TRUE(L.ModeConsultation);
  for (bool D::*C : {&D::AutoriserSaisieSalleDansCours, &D::AutoriserSaisieInvalide, &D::AutoriserSaisieJourFerie,
                     &D::AutoriserCommentaireReservationSalle, &D::AutoriserSaisieProgression, &D::AutoriserSaisieStage})
    EXPECT_FALSE(L.*C);
  EXPECT_TRUE(L.LimiterSaisieAbsences);
  EXPECT_TRUE(L.AutoriserAccesStages);
  EXPECT_TRUE(L.AutoriserAffichagePhoto) << "a staff user keeps the default";
}

TEST(DroitsUtilisateurHttp, SansDroitsAdministratifsRienNEstAccorde) {
  TEnvironnementGroupe E;
  const uint32_t LGroupe = E.Groupe(GA_Admin, "Direction");
  D L;
  L.Init();
  const D LAvant = L;
  // No extension registered: false, nothing written.
  EXPECT_FALSE(L.AffecterDroitsGroupeUtilisateur(E.Base.get(), E.BaseUTI.get(), LGroupe));
  EXPECT_EQ(L, LAvant);

  TRef<TDroitsAdminEssai> LAdmin = Creer<TDroitsAdminEssai>();
  TEnregistrementDroitsAdmin LEnregistrement(LAdmin);
  EXPECT_FALSE(L.AffecterDroitsGroupeUtilisateur(E.Base.get(), E.BaseUTI.get(), LGroupe + 50)) << "unknown group";
  EXPECT_FALSE(L.AffecterDroitsGroupeUtilisateur(nullptr, E.BaseUTI.get(), LGroupe));
  EXPECT_FALSE(L.AffecterDroitsGroupeUtilisateur(E.Base.get(), nullptr, LGroupe));
  EXPECT_EQ(L, LAvant);

  // A short array: the positions it lacks read as not granted.
  LAdmin->Droits.assign(34, true);
  ASSERT_TRUE(L.AffecterDroitsGroupeUtilisateur(E.Base.get(), E.BaseUTI.get(), LGroupe));
  EXPECT_TRUE(L.AutoriserModificationCours);
  EXPECT_FALSE(L.AutoriserAnnulationCours);
  EXPECT_FALSE(L.SaisirInfosSondages);
  EXPECT_TRUE(L.InterdireSaisieDispoSalle == false);
}

}  // namespace
}  // namespace qv
