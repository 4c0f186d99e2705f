#include "core/base/vocabulary/Notation.h"

namespace qv {

namespace {
constexpr std::string_view CTextesMoyenneGenerale[] = {"Moyenne des modules", "Moyenne des services"};
constexpr std::string_view CTextesMoyenneAnnuelle[] = {"Comme la moyenne générale", "Moyenne des périodes"};
constexpr std::string_view CTextesRattrapage[] = {"MeilleureNote", "NoteRattrapage", "Moyenne", "Service"};
constexpr std::string_view CTextesMaquette[] = {"Bulletin", "Récapitulatif ECTS", "Relevé de notes", "Bulletin multiannée",
                                                "Relevé périodique de compétences"};
constexpr std::string_view CTextesDecisionCompetence[] = {"Validé", "Non validé"};
constexpr std::string_view CTextesCategorieReferentiel[] = {"RNCP", "RS", "Autre"};
constexpr std::string_view CTextesNatureRelation[] = {"Obligatoire", "Occasionnelle"};
constexpr std::string_view CTextesNatureApport[] = {"Obligatoire", "AuChoix"};
constexpr std::string_view CTextesDecompteDecharge[] = {"Annuel", "Hebdomadaire"};
constexpr std::string_view CTextesDocJoint[] = {
    "Ressource", "Matiere", "Absence", "Suivi étudiant", "Retard", "Dispense", "Devoir", "MemoCours", "Fiche enseignant",
    "Programme", "DevoirSujet", "Copie TAF Eleve", "Information", "Sondage", "Suivi de stage", "Entreprise", "Pedagogique"};
constexpr std::string_view CTextesProgrTAF[] = {"Travail à faire", "QCM"};
}  // namespace

std::string MethodeCalculMoyenneGeneraleEnChaine(TypeMethodeCalculMoyenneGenerale AValeur) {
  return TexteDeValeur(AValeur, CTextesMoyenneGenerale);
}
std::string MethodeCalculMoyenneAnnuelleEnChaine(TypeMethodeCalculMoyenneAnnuelle AValeur) {
  return TexteDeValeur(AValeur, CTextesMoyenneAnnuelle);
}
std::string GenreRattrapageEnChaine(TypeGenreRattrapage AValeur) { return TexteDeValeur(AValeur, CTextesRattrapage); }
std::string GenreMaquetteEnChaine(TypeGenreMaquette AValeur) { return TexteDeValeur(AValeur, CTextesMaquette); }
std::string OrigineCreationDecisionCompetenceEnChaine(TypeOrigineCreationDecisionCompetence AValeur) {
  return TexteDeValeur(AValeur, CTextesDecisionCompetence);
}
std::string CategorieReferentielCompetencesEnChaine(TypeCategorieReferentielCompetences AValeur) {
  return TexteDeValeur(AValeur, CTextesCategorieReferentiel, "Autre");
}
std::string OptionsServiceEnseignementEnChaine(const TypeOptionsServiceEnseignement& AValeur) {
  return AValeur.Contient(TOSE_PeuImporteEnseignant) ? "Peu importe enseignant" : "";
}
std::string NatureRelationServiceEnseignementRessourceEnChaine(TypeNatureRelationServiceEnseignementRessource AValeur) {
  return TexteDeValeur(AValeur, CTextesNatureRelation, "Inconnue");
}
std::string GenreApportEnChaine(TypeGenreApport AValeur) { return IdentifiantDeValeur(AValeur); }
std::string NatureApportEnChaine(TypeNatureApport AValeur) { return TexteDeValeur(AValeur, CTextesNatureApport); }
std::string ModeCalculHSEnChaine(TypeModeCalculHS AValeur) { return IdentifiantDeValeur(AValeur); }
std::string ModeDecompteDechargeEnChaine(TypeModeDecompteDecharge AValeur) {
  return TexteDeValeur(AValeur, CTextesDecompteDecharge);
}
std::string GenreDocJointEnChaine(TypeGenreDocJoint AValeur) { return TexteDeValeur(AValeur, CTextesDocJoint); }
std::string GenreProgrTAFEnChaine(TypeGenreProgrTAF AValeur) { return TexteDeValeur(AValeur, CTextesProgrTAF); }

}  // namespace qv
