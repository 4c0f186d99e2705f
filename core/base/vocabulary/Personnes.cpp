#include "core/base/vocabulary/Personnes.h"

namespace qv {

namespace {
constexpr std::string_view CTextesContact[] = {"Responsable entreprise", "Maitre / Tuteur", "Chargé de contrat"};
constexpr std::string_view CTextesDiplome[] = {"Bac général", "Bac technologique", "Bac professionnel", "Équivalence",
                                               "Autre"};
constexpr std::string_view CTextesClassePrepa[] = {"", "Scientifique", "Economique", "Littéraire"};
constexpr std::string_view CTextesEchange[] = {"-", "Etudiants accueillis au sein de votre établissement",
                                               "Etudiants envoyés à l'étranger"};
constexpr std::string_view CTextesContrat[] = {"Professionnalisation", "Apprentissage", "Indéfini", "Autre contrat"};
constexpr std::string_view CTextesRupture[] = {"Entreprise", "Etudiant"};
constexpr std::string_view CTextesFiltreFamilles[] = {"Sans", "Visibilite", "AccesLimite"};
constexpr std::string_view CTextesRepartitionOral[] = {"Alphabétique", "Aléatoire"};
constexpr std::string_view CTextesRang[] = {"Principal", "Secondaire"};
}  // namespace

TypeGenreClassePrepa ChaineEnGenreClassePrepa(std::string_view ATexte) {
  return ValeurDeTexte<TypeGenreClassePrepa>(ATexte, CTextesClassePrepa);
}
// An empty set reads as every kind of contact.
std::string GenresContactEnChaine(const TypeGenresContact& AValeur) {
  return TexteDEnsemble(AValeur.EstVide() ? TypeGenresContact::Tout() : AValeur, GenreContactEnChaine);
}
std::string AutorisationsIndividuEnChaine(const TypeAutorisationsIndividu& AValeur) {
  return AValeur.Contient(AI_DiffusionPhotoAutorisee) ? "Diffusion photo autorisée" : "";
}
std::string RangEtablissementEnChaine(TypeRangEtablissement AValeur) {
  return AValeur == 0 || AValeur == 1 ? std::string(CTextesRang[AValeur]) : std::string();
}
std::string GenreContactEnChaine(TypeGenreContact AValeur) { return TexteDeValeur(AValeur, CTextesContact); }
std::string GenreDiplomeBACEnChaine(TypeGenreDiplomeBAC AValeur) { return TexteDeValeur(AValeur, CTextesDiplome); }
std::string GenreClassePrepaEnChaine(TypeGenreClassePrepa AValeur) { return TexteDeValeur(AValeur, CTextesClassePrepa); }
std::string GenreEchangeInternationalEnChaine(TypeGenreEchangeInternational AValeur) {
  return TexteDeValeur(AValeur, CTextesEchange);
}
std::string TypeContratAlternanceEnChaine(TypeTypeContratAlternance AValeur) { return TexteDeValeur(AValeur, CTextesContrat); }
std::string RuptureALInitiativeEnChaine(TypeRuptureALInitiative AValeur) { return TexteDeValeur(AValeur, CTextesRupture); }
std::string GenreFiltreFamillesEnChaine(TypeGenreFiltreFamilles AValeur) {
  return TexteDeValeur(AValeur, CTextesFiltreFamilles);
}
std::string RepartitionOralEnChaine(TypeRepartitionOral AValeur) { return TexteDeValeur(AValeur, CTextesRepartitionOral); }

}  // namespace qv
