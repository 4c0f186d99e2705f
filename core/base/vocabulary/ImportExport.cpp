#include "core/base/vocabulary/ImportExport.h"

namespace qv {

namespace {
constexpr std::string_view CTextesFormatSQL[] = {"Aucun", "MySQL", "Oracle", "TransactSQL"};
constexpr std::string_view CTextesGenreRessourceImp[] = {
    "Professeur", "Groupe", "Classe", "TD", "Option", "Partie", "Salle", "Eleve", "Parent", "Personnel",
    "Responsable Entreprise", "Maitre de stage", "Participant Conseil", "Responsable", "Président", "Autre", "Matière",
    "Partition", "Aucun", "Matériel", "Utilisateur", "Inspecteur", "Entreprise", "Cours"};
constexpr std::string_view CTextesRapport[] = {"Détail import", "Archive import", "Résultat Export"};
constexpr std::string_view CTextesParametre[] = {"Texte", "SQL", "LDAP"};
constexpr std::string_view CTextesGenreDonnee[] = {"Enseignants", "Promotions", "Regroupements",
                                                   "Étudiants", "Salles", "Matières"};

std::string_view TexteGenreDonnee(TypeGenreDonneeExport A) { return CTextesGenreDonnee[static_cast<size_t>(A)]; }
}  // namespace

std::string FormatSpecifiqueSQLEnChaine(TypeFormatSpecifiqueSQL AValeur) { return TexteDeValeur(AValeur, CTextesFormatSQL); }
TypeFormatSpecifiqueSQL ChaineEnFormatSpecifiqueSQL(std::string_view ATexte) {
  return ValeurDeTexte<TypeFormatSpecifiqueSQL>(ATexte, CTextesFormatSQL);
}
std::string GenreRessourceImpEnChaine(TypeGenreRessourceImp AValeur) {
  return TexteDeValeur(AValeur, CTextesGenreRessourceImp);
}
TypeBooleenEtendu BooleenEnBooleenEtendu(bool AValeur) { return AValeur ? beTrue : beFalse; }
std::string GenreRapportImportExportEnChaine(TypeGenreRapportImportExport AValeur) {
  return TexteDeValeur(AValeur, CTextesRapport);
}
std::string ParametreImportExportEnChaine(TypeParametreImportExport AValeur) { return TexteDeValeur(AValeur, CTextesParametre); }
std::string StatusExportationTorVeldEnChaine(TypeStatusExportationTorVeld AValeur) { return IdentifiantDeValeur(AValeur); }

std::string GenreDonneeExportEnChaine(TypeGenreDonneeExport AValeur) {
  const auto I = static_cast<size_t>(AValeur);
  return I < std::size(CTextesGenreDonnee) ? std::string(CTextesGenreDonnee[I]) : std::string();
}
TypeGenreDonneeExport ChaineEnGenreDonneeExport(std::string_view ATexte) {
  for (size_t I = 0; I < std::size(CTextesGenreDonnee); ++I)
    if (CTextesGenreDonnee[I] == ATexte) return static_cast<TypeGenreDonneeExport>(I);
  return TypeGenreDonneeExport::Enseignants;
}
std::string GenreDonneeExportDepuisGenreRessource(TypeGenreRessourceImp AGenre) {
  using G = TypeGenreDonneeExport;
  switch (AGenre) {
    case GroupeImp: return std::string(TexteGenreDonnee(G::Regroupements));
    case ClasseImp: return std::string(TexteGenreDonnee(G::Promotions));
    case SalleImp: return std::string(TexteGenreDonnee(G::Salles));
    case EleveImp: return std::string(TexteGenreDonnee(G::Etudiants));
    case MatiereImp: return std::string(TexteGenreDonnee(G::Matieres));
    default: return std::string(TexteGenreDonnee(G::Enseignants));
  }
}

}  // namespace qv
