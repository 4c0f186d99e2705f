#include "core/base/vocabulary/Administration.h"

#include <array>

namespace qv {

namespace {
// Class of a security value in the matrix of forbidden applications.
size_t ClasseSecurite(TypeParametreSecuriteClientServeur AValeur) {
  switch (AValeur) {
    case ParametreSecurite_AdresseServeurHttp: return 1;
    case ParametreSecurite_AdresseRelais: return 2;
    case ParametreSecurite_AdresseServiceWeb: return 3;
    case ParametreSecurite_AdresseClientEchangeData: return 4;
    case ParametreSecurite_AdresseClient: return 5;
    default: return 0;
  }
}
// Row: class of the privilege; column: class of the forbidden kind.
constexpr std::array<std::array<uint32_t, 6>, 6> CMasques{{
    {0, 0x001, 0x002, 0x004, 0x080, 0x008},
    {0, 0, 0, 0, 0, 0x010},
    {0, 0, 0, 0, 0, 0x020},
    {0, 0, 0, 0, 0, 0x040},
    {0, 0, 0, 0, 0, 0x100},
    {0, 0, 0, 0, 0, 0},
}};

constexpr std::string_view CTextesDemandeJeton[] = {"Oui", "Non", "Forcée"};
constexpr std::string_view CTextesResultatLogin[] = {
    "Ok", "Login inconnu", "Mot de passe incorrect", "Droits insuffisants", "Groupe inconnu",
    "Demande incompatible avec le groupe de l'utilisateur", "Limite maximum de connexion atteinte", "", "", "",
    "Connexion refusée", "Genre Client non autorisé", "", "Erreur Cas", "Utilisateur inconnu d'une année antérieure",
    "Le token authentification est expiré"};
constexpr std::string_view CTextesGenreAdministre[] = {"Groupe utilisateur", "Utilisateur"};
constexpr std::string_view CTextesSourceIdentifiant[] = {
    "Inconnu", "Déléguation d'authentification", "Partenaire", "Année précédente", "Interne", "Services Cloud",
    "Serveur Identité"};
constexpr std::string_view CConnecteModif = "Connecté en modification";
constexpr std::string_view CConnexionEnCours = "Connexion en cours";
constexpr std::string_view CTextesStatutConnexion[] = {CConnecteModif, CConnecteModif, "Connecté en consultation"};
}  // namespace

uint32_t TypeParametreInterdictionApplication::MasqueInterdiction(TypeParametreSecuriteClientServeur AInterdit,
                                                                  TypeParametreSecuriteClientServeur APrivilege) {
  return CMasques[ClasseSecurite(APrivilege)][ClasseSecurite(AInterdit)];
}
bool TypeParametreInterdictionApplication::EstInterdite(TypeParametreSecuriteClientServeur AInterdit,
                                                        TypeParametreSecuriteClientServeur APrivilege) const {
  const uint32_t LMasque = MasqueInterdiction(AInterdit, APrivilege);
  return LMasque != 0 && (FValeur & LMasque) != 0;
}
void TypeParametreInterdictionApplication::DefinirInterdiction(TypeParametreSecuriteClientServeur AInterdit,
                                                               TypeParametreSecuriteClientServeur APrivilege,
                                                               bool AInterdire) {
  const uint32_t LMasque = MasqueInterdiction(AInterdit, APrivilege);
  FValeur = AInterdire ? FValeur | LMasque : FValeur & ~LMasque;
}

std::string DemandeJetonEnChaine(TypeDemandeJeton AValeur) { return TexteDeValeur(AValeur, CTextesDemandeJeton, "???"); }
std::string ResultatReponseLoginEnChaine(TypeResultatReponseLogin AValeur) {
  return TexteDeValeur(AValeur, CTextesResultatLogin, "???");
}
std::string GenreAdministreEnChaine(TypeGenreAdministre AValeur) { return TexteDeValeur(AValeur, CTextesGenreAdministre); }
std::string GenreSourceIdentifiantEnChaine(TypeGenreSourceIdentifiant AValeur) {
  return TexteDeValeur(AValeur, CTextesSourceIdentifiant);
}
// Every status that is not an obtained connection reads as a connection in progress.
std::string StatutConnexionEnChaine(TypeStatutConnexion AValeur) {
  return TexteDeValeur(AValeur, CTextesStatutConnexion, CConnexionEnCours);
}

}  // namespace qv
