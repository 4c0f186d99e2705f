#include "core/base/vocabulary/Questionnaire.h"

namespace qv {

namespace {
struct NomsDeGenre {
  TypeGenreExerciceDeQuestionnaire Genre;
  std::string_view Noms[2];
};
// Walked in order: the first kind with an equal name wins ("multichoice" is always single choice).
constexpr NomsDeGenre CNomsTypesQuestions[] = {
    {GEQ_SingleChoice, {"multichoice"}}, {GEQ_MultiChoice, {"multichoice"}}, {GEQ_TrueFalse, {"truefalse"}},
    {GEQ_NumericalAnswer, {"numerical"}}, {GEQ_ShortAnswer, {"shortanswer"}}, {GEQ_SpellAnswer, {"spellanswer"}},
    {GEQ_Matching, {"matching"}}, {GEQ_ClozeField, {"cloze"}}, {GEQ_ClozeFixed, {"cloze"}},
    {GEQ_ClozeVariable, {"cloze"}}, {GEQ_Essay, {"description", "essay"}},
};

constexpr std::string_view CTextesDiffusion[] = {"Privé", "Bibliothèque", "Collaboratif"};
constexpr std::string_view CTextesEtatExecution[] = {"En cours", "Terminé", "Durée maximum dépassée", "A refaire"};
constexpr std::string_view CTextesModeCorrection[] = {"Sans corrigé", "Corrigé après chaque question",
                                                      "Corrigé en fin de questionnaires", "Corrigé disponible à partir de"};
constexpr std::string_view CTextesGenreExecution[] = {"Devoir", "Travail à faire"};
constexpr std::string_view CTextesModalite[] = {"Echelle", "Saisie libre"};
constexpr std::string_view CTextesDebutPublication[] = {"A partir du dernier cours", "A partir du premier cours", "Date libre"};
constexpr std::string_view CTextesDureePublication[] = {"Pendant 15 jours", "Jusqu'au dernier cours", "Date libre"};

TypeGenreExerciceDeQuestionnaire GenreDuNom(std::string_view ATypeQuestion) {
  // Unnamed cells of the table never match: an empty type name is an unknown kind.
  if (ATypeQuestion.empty()) return GEQ_Inconnu;
  for (const NomsDeGenre& G : CNomsTypesQuestions)
    for (std::string_view N : G.Noms)
      if (N == ATypeQuestion) return G.Genre;
  return GEQ_Inconnu;
}
}  // namespace

TypeGenreExerciceDeQuestionnaire ChaineEnGenreExerciceDeQuestionnaire(std::string_view ATypeQuestion,
                                                                      std::string_view ACloze) {
  const TypeGenreExerciceDeQuestionnaire LGenre = GenreDuNom(ATypeQuestion);
  if (LGenre != GEQ_ClozeField) return LGenre;
  if (ACloze == "fixed") return GEQ_ClozeFixed;
  if (ACloze == "variable") return GEQ_ClozeVariable;
  return GEQ_ClozeField;
}

// The older set lists the first seven parameters at the same positions.
TypeParametresQCM ParametresQCMDepuisAvant2022(const TypeParametresQCMAvant2022TVL2023QV& AParametres) {
  TypeParametresQCM LResultat;
  for (size_t I = 0; I < NbValeurs<TypeParametreQCMAvant2022TVL2023QV>(); ++I)
    if (AParametres.Contient(static_cast<TypeParametreQCMAvant2022TVL2023QV>(I)))
      LResultat.Inclure(static_cast<TypeParametreQCM>(I));
  return LResultat;
}

TypeEtatsExecutionQCMPourRepondant EtatsExecutionQCMAvecCopie() {
  return {EQR_EnCours, EQR_Termine, EQR_DureeMaxDepassee};
}

std::string DiffusionQCMEnChaine(TypeDiffusionQCM AValeur) { return TexteDeValeur(AValeur, CTextesDiffusion); }
std::string EtatExecutionQCMPourRepondantEnChaine(TypeEtatExecutionQCMPourRepondant AValeur) {
  return TexteDeValeur(AValeur, CTextesEtatExecution);
}
std::string ModeCorrectionQCMEnChaine(TypeModeCorrectionQCM AValeur) { return TexteDeValeur(AValeur, CTextesModeCorrection); }
std::string GenreExecutionQCMEnChaine(TypeGenreExecutionQCM AValeur) { return TexteDeValeur(AValeur, CTextesGenreExecution); }
std::string ModaliteReponseQuestionSondageEnChaine(TypeModaliteReponseQuestionSondage AValeur) {
  return TexteDeValeur(AValeur, CTextesModalite, "Inconnue");
}
std::string DebutPublicationSondageEnChaine(TypeDebutPublicationSondage AValeur) {
  return TexteDeValeur(AValeur, CTextesDebutPublication, "indéfinie");
}
std::string DureePublicationSondageEnChaine(TypeDureePublicationSondage AValeur) {
  return TexteDeValeur(AValeur, CTextesDureePublication, "indéfinie");
}

}  // namespace qv
