#include "core/base/vocabulary/Cours.h"

#include <algorithm>

namespace qv {

namespace {
constexpr std::string_view CTextesEtatCours[] = {"EnEchec", "Impose", "Toujours posé", "Pose", "APoser"};
constexpr std::string_view CLibellesEtatCours[] = {"En échec", "Toujours à la même place", "Non dépositionnable", "Placé",
                                                   "Non placé"};
constexpr std::string_view CNoteNonPlace =
    "Pour les cours mobiles/cumulables, QUORVANTELLIS considère que les séances non placées auront lieu sur les "
    "premières semaines du potentiel.";
constexpr std::string_view CTextesSuccession[] = {"Cours1 avant cours2", "1ière séance Cours1 avant 1ière séance cours2"};
constexpr std::string_view CTextesReaffectabilite[] = {"Neutre", "Réaffectation par répartition",
                                                       "Réaffectation par optimisation"};
constexpr std::string_view CTextesLibelleGrille[] = {"Horaires", "Séquence"};
constexpr std::string_view CTextesPlageHoraire[] = {"De", "Matin", "Après-midi", "Journée"};
constexpr std::string_view CTextesGenreProtection[] = {"GroupeDuProprietaire", "Personnalise"};
constexpr std::string_view CTextesAffichageStage[] = {"Tout le stage", "par demi-journée"};
// Elements 2 to 12 of the merge check block the merge.
constexpr TypeRaisonsFusionCours CRaisonsBloquantes = 0x1FFC;

int PrioriteEtat(TypeEtatCours A) {
  switch (A) {
    case TypeEtatCours::EnEchec: return 5;
    case TypeEtatCours::APoser: return 4;
    case TypeEtatCours::Pose: return 3;
    case TypeEtatCours::TjsPose: return 2;
    case TypeEtatCours::Impose: return 1;
  }
  return 0;
}
}  // namespace

bool FusionCoursPossible(TypeRaisonsFusionCours ARaisons) { return (ARaisons & CRaisonsBloquantes) == 0; }

void InitialiserOccupation(TypeOccupation& AOccupation, int32_t ANDerniereLigne, int32_t AColonnes) {
  const auto LLignes = static_cast<size_t>(std::max(ANDerniereLigne + 1, 0));
  AOccupation.assign(LLignes, std::vector<int32_t>(static_cast<size_t>(std::max(AColonnes, 0)), 0));
}

TypeEtatCours EtatCoursPrioritaire(TypeEtatCours A, TypeEtatCours B) {
  return PrioriteEtat(A) > PrioriteEtat(B) ? A : B;
}
std::string EtatCoursEnChaine(TypeEtatCours AValeur) { return TexteDeValeur(AValeur, CTextesEtatCours); }
std::string EtatCoursEnLibelle(TypeEtatCours AValeur, bool AAvecExplication) {
  std::string LTexte = TexteDeValeur(AValeur, CLibellesEtatCours);
  if (AValeur == TypeEtatCours::APoser && AAvecExplication) LTexte.append("\r\n\r\n").append(CNoteNonPlace);
  return LTexte;
}
std::string ParenteCoursEnChaine(TypeParenteCours AValeur) { return IdentifiantDeValeur(AValeur); }
std::string NatureSuccessionCoursEnChaine(TypeNatureSuccessionCours AValeur) {
  return TexteDeValeur(AValeur, CTextesSuccession, "Indéfinie");
}
std::string GenreFractionnementEnChaine(TypeGenreFractionnement AValeur) { return IdentifiantDeValeur(AValeur); }
std::string GenreCompactabiliteEnChaine(TypeGenreCompactabilite AValeur) { return IdentifiantDeValeur(AValeur); }
std::string EnsembleCompactabiliteEnChaine(const TypeEnsembleCompactabilite& AValeur) {
  return TexteDEnsemble(AValeur, GenreCompactabiliteEnChaine);
}
std::string RaisonEchecEnChaine(TypeRaisonEchec AValeur) { return IdentifiantDeValeur(AValeur); }
std::string ReaffectabiliteSalleEnChaine(TypeReaffectabiliteSalle AValeur) {
  return TexteDeValeur(AValeur, CTextesReaffectabilite);
}
std::string GenreLibelleGrilleEnChaine(TypeGenreLibelleGrille AValeur) { return TexteDeValeur(AValeur, CTextesLibelleGrille); }
std::string GenrePlageHoraireEnChaine(TypeGenrePlageHoraire AValeur) { return TexteDeValeur(AValeur, CTextesPlageHoraire); }
std::string GenreActivationEnChaine(TypeGenreActivation AValeur) { return IdentifiantDeValeur(AValeur); }
std::string EtatDemandeReservationEnChaine(TypeEtatDemandeReservation AValeur) { return IdentifiantDeValeur(AValeur); }
std::string EtatRessourceDemandeEnChaine(TypeEtatRessourceDemande AValeur) { return IdentifiantDeValeur(AValeur); }
std::string GenreDisponibiliteEnChaine(TypeGenreDisponibilite AValeur) { return IdentifiantDeValeur(AValeur); }
std::string ProtectionAccesEnChaine(TypeProtectionAcces AValeur) { return IdentifiantDeValeur(AValeur); }
std::string GenreProtectionAccesEnChaine(TypeGenreProtectionAcces AValeur) {
  return TexteDeValeur(AValeur, CTextesGenreProtection);
}
std::string AffichageStageSurEDTEnChaine(TypeAffichageStageSurKRT AValeur) {
  return TexteDeValeur(AValeur, CTextesAffichageStage);
}
std::string GenreModifiantEnChaine(TypeGenreModifiant AValeur) { return IdentifiantDeValeur(AValeur); }

}  // namespace qv
