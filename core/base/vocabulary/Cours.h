// States and kinds of courses, what the placement engine reports and weighs, the labels of
// the weekly grid, results of duplicating and shifting courses, options of changing a base's
// first date, the journal of user operations, room requests and access protection.
// (The days of the grid, TypeJourQV_Base and its set, live with the calendars' day helpers.)
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/base/vocabulary/RegleVocabulaire.h"
#include "core/base/vocabulary/Sauvegarde.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {

// Courses.
QV_ENUMERATION_QUALIFIEE(TypeEtatCours, EnEchec, Impose, TjsPose, Pose, APoser)
using TypeEnsembleEtatCours = TEnsembleDe<TypeEtatCours>;
QV_ENUMERATION(TypeNatureCours, nc_Cours, nc_CoursAnnule)
using TypeEnsembleNatureCours = TEnsembleDe<TypeNatureCours>;
using TMethodesEnsembleNatureCours = TMethodesEnsemble<TypeEnsembleNatureCours>;
QV_ENUMERATION_QUALIFIEE(TypeMobiliteCours, Determine, Mobile, Cumulable)
QV_ENUMERATION_QUALIFIEE(TypeParenteCours, CoursPere, CoursFils, CoursSimple)
QV_ENUMERATION(TypeNatureSuccessionCours, nsc_Cours1AvantCours2, nsc_PremiereSeanceCours1AvantPremiereSeanceCours2)
QV_ENUMERATION_QUALIFIEE(TypeGenreFractionnement, NonFractionnable, SansSuperposition, Superposable)
QV_ENUMERATION_QUALIFIEE(TypeGenreCompactabilite, NonIdentique, NonCompactable, NonEvaluable)
using TypeEnsembleCompactabilite = TEnsembleDe<TypeGenreCompactabilite>;
QV_ENUMERATION_QUALIFIEE(TypeProtectionAcces, AccesLibre, AccesProtege)
QV_ENUMERATION(TypeModificationProtectionAcces, MPA_AccesCoche, MPA_AccesGrise, MPA_AccesDecoche)
QV_ENUMERATION(TypeGenreProtectionAcces, GPA_GroupeDuProprietaire, GPA_Personnalise)
QV_ENUMERATION(TypeConservationDureeDesCours, cdc_EnNombreDeSequences, cdc_EnNombredHeure)
QV_ENUMERATION(TypeFormatPonderationStr, FPDefaut, FPHeureMinuteSeconde, FPHeureMinute, FPFraction, FPNumerateur,
               FPDenominateur, FPReelAvec3Decimales, FPReelAvecIndicateurApprox)
QV_ENUMERATION(TypeAffichageStageSurKRT, TAS_ToutLeStage, TAS_ParDemiJournee)
QV_ENUMERATION(TypeGenreModifiant, dmUtilisateur, dmRessource, dmContact, dmParent, dmEtudiant)
struct TypeModifiant {
  TypeGenreModifiant Genre = dmUtilisateur;
  uint32_t Numero = 0;
  void Init(TypeGenreModifiant AGenre, uint32_t ANumero) {
    Genre = AGenre;
    Numero = ANumero;
  }
  static TypeModifiant Create(TypeGenreModifiant AGenre, uint32_t ANumero) {
    TypeModifiant L;
    L.Init(AGenre, ANumero);
    return L;
  }
  friend bool operator==(const TypeModifiant&, const TypeModifiant&) = default;
};
QV_ENREGISTREMENT(TypeModifiant, Genre, Numero)
// Reasons of a course-merge check, raw bits of a 2-byte set: elements 2 to 12 block.
using TypeRaisonsFusionCours = uint16_t;
bool FusionCoursPossible(TypeRaisonsFusionCours ARaisons);
// Two totals computed over the lessons of a course in two groups.
using TypeDecompteSeances = std::pair<int32_t, int32_t>;
inline int32_t TotalDecompteSeances(const TypeDecompteSeances& A) { return A.first + A.second; }

// Placement.
QV_ENUMERATION_QUALIFIEE(TypeRaisonEchec, Indetermine, AucuneSolution, TropDIndisponibilites, PasAssezPlacesDisponibles,
                         DebordementMHH, DebordementMHJ, DebordementMMH, DebordementMMJ, TropDeCoursMemeMatiere,
                         DebordementMJS, DebordementDJS, DebordementMaxChangementSite, DebordementDelaiJourSite,
                         DebordementDelaiSemaineSite)
QV_ENUMERATION_QUALIFIEE(TypeGenrePonderationCalculateur, Esthetique, Regroupement, TrouProf, TrouClasse, JourneeLibre,
                         DemiHeureStupide, VoeuRessource, VoeuCours, RegroupementMatiere)
using TypePonderationsCalculateur = std::array<int32_t, NbValeurs<TypeGenrePonderationCalculateur>()>;
QV_ENUMERATION(TypeReaffectabiliteSalle, VUZ_ValeurNeutreAutreGenre, VUZ_ReaffectableRepartition,
               VUZ_ReaffectableOptimisation)
using TypeDureeEnPlace = int32_t;
using TypeOccupation = std::vector<std::vector<int32_t>>;
// ANDerniereLigne + 1 rows of AColonnes zeros (no row for a negative last row).
void InitialiserOccupation(TypeOccupation& AOccupation, int32_t ANDerniereLigne, int32_t AColonnes);
QV_ENUMERATION(TypeAffichageOccupation, AOccup_Volume, AOccup_Taux, AOccup_Duree)

// Time grid.
using TypeJourGrille = uint8_t;           // 0..6
using TypePause = uint8_t;                // 1..4
using TypePlaceLibelleHeure = uint16_t;   // 0..288
using TypePlaceLibelleSequence = uint8_t; // 0..23
QV_ENUMERATION(TypePositionPlage, H_Debut, H_Fin)
struct TypeInfosHeure {
  std::string StrHeure;
  bool VisibleEcranKrt = false;
  bool VisibleImpressionEdt = false;
  bool VisibleEcranPlanning = false;
  bool VisibleImpressionPlanning = false;
};
QV_ENUMERATION(TypeGenreLibelleGrille, glg_Horaire, glg_Sequence)
QV_ENUMERATION(TypeGenrePlageHoraire, PH_Custom, PH_Matin, PH_ApresMidi, PH_Journee)
QV_ENUMERATION(TypeCalendrierPeriodesFormation, TCPF_CoursPlaces, TCPF_PeriodesCalendrier)
QV_ENUMERATION(TypeGenreTypologiePeriode, TP_Autre, TP_Entreprise, TP_Formation, TP_Examen)
QV_ENUMERATION_QUALIFIEE(TypeGenreActivation, Aucune, ToutMoment, SurPauses, SurRecreations)
QV_ENUMERATION(TypeGenrePauseSite, gpsPause1, gpsPause2, gpsPause3)
QV_ENUMERATION(TypeGenreRessourceSite, grsProfesseur, grsEleve)

// Duplication, shifting and change of first date.
QV_ENUMERATION(TypeResultDecalage, rde_CoursNonDecalable, rde_CoursSupprime, rde_DecalageComplet,
               rde_DecalagePartielDejaCumulable, rde_DecalagePartielRenduCumulable)
QV_ENUMERATION(TypeResultDuplicationOrigine, rduo_OriginePlace, rduo_OrigineNonPlace)
QV_ENUMERATION(TypeResultDuplicationFinal, rduf_DupliquePlace, rduf_DupliqueNonPlace, rduf_DupliqueRenduCumulable,
               rduf_DupliqueDejaCumulable, rduf_DupliqueSupprimer)
QV_ENUMERATION(TypeResultDuplicationFusion, rduu_NonFusionner, rduu_Fusionner)
struct TypeResultDuplication {
  uint32_t RessourceInitial = 0, RessourceDupliquer = 0, CoursInitial = 0, CoursDupliquer = 0;
  TypeResultDuplicationOrigine EtatCoursOrigine = rduo_OriginePlace;
  TypeResultDuplicationFinal EtatCoursFinal = rduf_DupliquePlace;
  TypeResultDuplicationFusion EtatCoursDupliquerFusion = rduu_NonFusionner;
};
using TypeResultDuplicationArray = std::vector<TypeResultDuplication>;
QV_ENUMERATION(TypeOptionDuplicationPromotion, ODP_EnConservantEnseignantsDesCours, ODP_EnConservantSallesDesCours,
               ODP_EnDecalantLesCours, ODP_EnDupliquantLesCours, ODP_EnDuppliquantServicesNotations,
               ODP_EnPlacantLesCours)
using TypeEnsembleOptionDuplicationPromotion = TEnsembleDe<TypeOptionDuplicationPromotion>;
QV_ENUMERATION(TypeOptionChangementPremiereDate, OCPD_SupprimerCoursEtServices, OCPD_DepositionnerCours,
               OCPD_SupprimerCoursAnnules, OCPD_SupprimerStages, OCPD_ConserverEtudiant,
               OCPD_ConserverEtudiantAvecAppartenance, OCPD_ConserverProgressions, OCPD_SupprimerPJInutilisees,
               OCPD_ArchiverNotesPourBulletinMA)
using TypeOptionsChangementPremiereDate = TEnsembleDe<TypeOptionChangementPremiereDate>;
struct TypeParametresChangementPremiereDate {
  int32_t NbSemainesDecalage = 0;
  TypeOptionsChangementPremiereDate Options;
};
QV_ENUMERATION(TypeGenreChangementPremiereDate, GCPD_SurBaseCourante, GCPD_PourCreationBaseAPartirDUneAncienne)
struct TypeResultChangementPremiereDate {
  std::vector<uint32_t> NbCoursDepositionnes;
  void Clear() { NbCoursDepositionnes.clear(); }
};
QV_ENUMERATION(TypeOptionDesaffectation, TOD_SuppressionPartielle, TOD_SupprimerLesNotes,
               TOD_SupprimerLesAffectationsAuxParties)
using TypeEnsembleOptionsDesaffectation = TEnsembleDe<TypeOptionDesaffectation>;
struct TypeResultDispenseHeure {
  uint32_t NumeroDispense = 0;
  int32_t PlaceDebut = 0;
  int32_t PlaceFin = 0;
  bool PartipationRequise = false;
  bool PlageComplete = false;
};

// Room-booking requests and availabilities.
QV_ENUMERATION(TypeEtatDemandeReservation, tdrDemandeAttente, tdrDemandeAnnulee, tdrDemandeValidee, tdrDemandeRefusee)
QV_ENUMERATION(TypeEtatNotifDemandeReservation, tdrNotifSans, tdrNotifAEnvoyer, tdrNotifCreationErr, tdrNotifEnvoyee)
QV_ENUMERATION(TypeEtatRessourceDemande, erd_InitialLibre, erd_InitialProblemes)
QV_ENUMERATION(TypeGenreDisponibilite, GRVoeu, GRDisponibilite)

// Journal of user operations and lists.
QV_ENUMERATION_LONGUE(TypeOperationUtilisateur,
    (TO_OperationNulle, TO_OperationInconnu, TO_ChangementVersionBase, TO_CoursCreation, TO_CoursDuplication,
     TO_CoursModification, TO_CoursPonderationAvantApport, TO_CoursPonderationT2, TO_CoursTypologie,
     TO_CoursFractionnement, TO_CoursDroitsAcces, TO_CoursMemo, TO_CoursMatiere, TO_CoursDuree, TO_CoursPlacement,
     TO_CoursMobilite, TO_CoursEffectif, TO_CoursNoGroupe, TO_CoursGenerationNoGroupe, TO_CoursStatutPlace,
     TO_CoursSite, TO_CoursDepositionnement, TO_CoursVerrouillage, TO_CoursDeverrouillage, TO_CoursRenduPlacable,
     TO_CoursRenduNonPlacable, TO_CoursVerrouillageSouple, TO_CoursSuppression, TO_CoursCompactage,
     To_CoursAjoutRessource, TO_CoursRemplacementRessources, TO_CoursRetraitRessources, TO_CoursPresenceRessource,
     TO_CoursPlacementAutomatique, TO_CoursResolutionEchecs, TO_CoursPeriode, TO_VerificationBase,
     TO_CoursIndispoSaisie, TO_CoursPeriodeRessource, TO_CoursPermutationsPossibles, TO_CoursStatusExportTorVeld,
     TO_CoursPlacerAmenager, TO_CoursRespecterPauses, TO_CoursAppelOblig, TO_CoursCursusAssocies,
     TO_CoursGenererSalles, TO_CoursPermutation, TO_CoursFusion, TO_CoursFamille, TO_CoursDecalageSemaine),
    (TO_CoursRemplRessourcesPlacement, TO_CoursCreationPourReservation, TO_CoursSeanceRattrapper,
     TO_CoursRetablirSeance, TO_CoursPonderationApresApport, TO_CoursFilsEnCoursSimple, TO_CreationOral,
     TO_TransformationOral, TO_CoursCreationDuplicationPromo, TO_CoursMettreAJour, TO_CoursReductionNombreSemaineBase,
     TO_CoursConversionGrilleHoraire, TO_CoursAjoutProfesseur, TO_CoursAjoutClasse, TO_CoursAjoutTD,
     TO_CoursAjoutOption, TO_CoursAjoutGroupe, TO_CoursAjoutSalle, TO_CoursRemplacementProfesseur,
     TO_CoursRemplacementClasse, TO_CoursRemplacementTD, TO_CoursRemplacementOption, TO_CoursRemplacementGroupe,
     TO_CoursRemplacementSalle, TO_CoursRetraitProfesseur, TO_CoursRetraitClasse, TO_CoursRetraitTD,
     TO_CoursRetraitOption, TO_CoursRetraitGroupe, TO_CoursRetraitSalle, TO_CoursPeriodeProfesseur,
     TO_CoursPeriodeClasse, TO_CoursPeriodeTD, TO_CoursPeriodeOption, TO_CoursPeriodeGroupe, TO_CoursPeriodeSalle,
     TO_CoursRemplacementProfesseurEtPlacement, TO_CoursRemplacementClasseEtPlacement,
     TO_CoursRemplacementTDEtPlacement, TO_CoursRemplacementOptionEtPlacement, TO_CoursRemplacementGroupeEtPlacement,
     TO_CoursRemplacementSalleEtPlacement, TO_CoursReference, TO_AjouterSalleApresRecherche, TO_CoursCoEnseignement,
     TO_CreationMultiple, TO_CoursReferenceExterne))
struct TypeAffOperationBase {
  uint32_t FValeurTri = 0;
  TDateTime Date = 0;
  std::string StrOperation;
  bool OperationManuelle = false;
  bool OperationReussie = true;
  std::string StrHint;
  static TypeAffOperationBase Init() { return {}; }
};
QV_ENUMERATION(TypeGenreListe, GL_Aucune, GL_Matiere, GL_Module, GL_Professeur, GL_Classe, GL_Eleve, GL_Groupe, GL_Salle,
               GL_Cours, GL_Cursus, GL_DemandeReservation, GL_SuiviDeDemandes, GL_Courrier, GL_SMS, GL_ArchiveCourrier,
               GL_ArchiveSMS, GL_AbsenceEleve, GL_GrilleAbsence, GL_Parents, GL_Entreprise, GL_MaitreDeStage, GL_Stage,
               GL_Personnel, GL_CalendrierNotation, GL_Devoir, GL_PanneauLumineux, GL_Oral, GL_QCM,
               GL_QuestionnaireSondage, GL_Progression, GL_InfoSondage, GL_Organisme, GL_ReferentielsCompetences,
               GL_ResponsableAlternance, GL_Alternance, GL_ModeleDocument)

// The state that prevails when two are combined (on equal priorities the second).
TypeEtatCours EtatCoursPrioritaire(TypeEtatCours A, TypeEtatCours B);
std::string EtatCoursEnChaine(TypeEtatCours AValeur);
std::string EtatCoursEnLibelle(TypeEtatCours AValeur, bool AAvecExplication);
std::string ParenteCoursEnChaine(TypeParenteCours AValeur);
std::string NatureSuccessionCoursEnChaine(TypeNatureSuccessionCours AValeur);
std::string GenreFractionnementEnChaine(TypeGenreFractionnement AValeur);
std::string GenreCompactabiliteEnChaine(TypeGenreCompactabilite AValeur);
std::string EnsembleCompactabiliteEnChaine(const TypeEnsembleCompactabilite& AValeur);
std::string RaisonEchecEnChaine(TypeRaisonEchec AValeur);
std::string ReaffectabiliteSalleEnChaine(TypeReaffectabiliteSalle AValeur);
std::string GenreLibelleGrilleEnChaine(TypeGenreLibelleGrille AValeur);
std::string GenrePlageHoraireEnChaine(TypeGenrePlageHoraire AValeur);
std::string GenreActivationEnChaine(TypeGenreActivation AValeur);
std::string EtatDemandeReservationEnChaine(TypeEtatDemandeReservation AValeur);
std::string EtatRessourceDemandeEnChaine(TypeEtatRessourceDemande AValeur);
std::string GenreDisponibiliteEnChaine(TypeGenreDisponibilite AValeur);
std::string ProtectionAccesEnChaine(TypeProtectionAcces AValeur);
std::string GenreProtectionAccesEnChaine(TypeGenreProtectionAcces AValeur);
std::string AffichageStageSurEDTEnChaine(TypeAffichageStageSurKRT AValeur);
std::string GenreModifiantEnChaine(TypeGenreModifiant AValeur);

}  // namespace qv
