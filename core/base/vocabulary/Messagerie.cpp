#include "core/base/vocabulary/Messagerie.h"

namespace qv {

namespace {
constexpr std::string_view CTextesCanal[] = {"Non spécifié", "eMail", "Push mobile"};
constexpr std::string_view CTextesGenreNotification[] = {"DemandeReservation", "ServiceSondage", "ModificationCours",
                                                         "Securite", "InfoSondage", "DossierStage", "ModeleDocument"};
constexpr std::string_view CSuffixesGenreNotification[] = {".demandereservation", ".servicesondage", ".modificationCours",
                                                           ".securite", ".infosondage", ".dossierstage", ".modeledoc"};
constexpr std::string_view CTextesDestinataireLettre[] = {"Étudiant", "Parent", "Maître / Tuteur", "Maître / Tuteur",
                                                          "Enseignant responsable"};
constexpr std::string_view CTextesElementAPubliposter[] = {"Absence", "Retard", "Oral", "Dispense Etudiant"};
constexpr std::string_view CTextesVisibilite[] = {"Étudiants", "Client"};
}  // namespace

std::string TUtilitaireMediaLettreEnvoyee::StrMediaLettreEnvoyee(const TypeMediaLettreEnvoyee& AMedia, bool ATestCourrier,
                                                                 bool ATestEmail, bool ATestMaileva, bool ATestPDF) {
  using namespace Type_MediaLettreEnvoyee;
  struct Media {
    TypeMediaMessage Valeur;
    bool Teste;
    std::string_view Texte;
  };
  std::string LResultat;
  for (const Media& M : {Media{MLE_Lettre, ATestCourrier, "Courrier"}, Media{MLE_PDF, ATestPDF, "PDF"},
                         Media{MLE_Courriel, ATestEmail, "e-mail"}, Media{MLE_Maileva, ATestMaileva, "Maileva"}}) {
    if (!M.Teste || !AMedia.Contient(M.Valeur)) continue;
    if (!LResultat.empty()) LResultat += " et ";
    LResultat += M.Texte;
  }
  return LResultat;
}

std::string CanalNotificationEnChaine(TypeCanalNotification AValeur) { return TexteDeValeur(AValeur, CTextesCanal, "Indéfini"); }
std::string GenreNotificationEnChaine(TypeGenreNotification AValeur) {
  return TexteDeValeur(AValeur, CTextesGenreNotification);
}
std::string GenreNotificationEnSuffixe(TypeGenreNotification AValeur) {
  return TexteDeValeur(AValeur, CSuffixesGenreNotification);
}
std::string GenreDestinataireLettreTypeEnChaine(TypeGenreDestinataireLettreType AValeur) {
  return TexteDeValeur(AValeur, CTextesDestinataireLettre);
}
std::string GenreElementAPubliposterEnChaine(TypeGenreElementAPubliposter AValeur) {
  return TexteDeValeur(AValeur, CTextesElementAPubliposter);
}
std::string OptionVisibiliteMessageEnChaine(TypeOptionVisibiliteMessage AValeur) {
  return TexteDeValeur(AValeur, CTextesVisibilite);
}
std::string OptionsVisibiliteMessageEnChaine(const TypeOptionsVisibiliteMessage& AValeur) {
  return TexteDEnsemble(AValeur, OptionVisibiliteMessageEnChaine);
}

}  // namespace qv
