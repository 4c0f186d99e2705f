// Media of letters and messages, recipients and statuses of sent mail, what is exchanged with
// the SMS gateway and the postal-mail service, notifications to mobile applications, letter
// headers and what a mail merge addresses.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/base/vocabulary/RegleVocabulaire.h"
#include "core/base/vocabulary/Sauvegarde.h"

namespace qv {

// Two units name their type TypeMediaMessage; each is always written with its unit.
namespace Type_MediaMessage {
QV_ENUMERATION(TypeMediaMessage, MM_Lettre, MM_SMS, MM_Etiquette, MM_Banniere, MM_Document)
using TypeMediasMessage = TEnsembleDe<TypeMediaMessage>;
}  // namespace Type_MediaMessage
namespace Type_MediaLettreEnvoyee {
QV_ENUMERATION(TypeMediaMessage, MLE_Lettre, MLE_Courriel, MLE_Maileva, MLE_PDF)
using TypeMediaLettreEnvoyee = TEnsembleDe<TypeMediaMessage>;
}  // namespace Type_MediaLettreEnvoyee
using Type_MediaLettreEnvoyee::TypeMediaLettreEnvoyee;

QV_ENUMERATION(TypeMailAUtiliser, mau_Aucun, mau_Mail1, mau_Mail2)
QV_ENUMERATION(TypeOptionVisibiliteMessage, OVM_Etudiants, OVM_Client)
using TypeOptionsVisibiliteMessage = TEnsembleDe<TypeOptionVisibiliteMessage>;
using TMethodesEnsembleOptionVisibiliteMessage = TMethodesEnsemble<TypeOptionsVisibiliteMessage>;
QV_ENUMERATION(TypeGenreSourceCommDifferee, GSCD_Devoir)

// E-mail.
QV_ENUMERATION(TypeGenreDestinataireEMail, gdeDirect, gdeEnCopie, gdeEnCopieCachee)
QV_ENUMERATION(TypeStatutDestinataire, sdInconnu, sdEnvoye, sdOuvert, sdSpam, sdBounce)
struct TypeNouveauStatutDestinataire {
  std::string MessageId;
  std::string AdresseDestinataire;
  TypeStatutDestinataire NouveauStatut = sdInconnu;
};
struct TypeInfoDestinataire {
  std::string AdresseDestinataire;
  TypeGenreDestinataireEMail GenreDestinataire = gdeDirect;
  TypeStatutDestinataire Statut = sdInconnu;
  std::string DerniereErreur;
  std::string NomDestinataire;
};
struct TypeInfoCourrierEnvoye {
  std::string Sujet;
  std::string AdresseExpediteur;
  std::string NomExpediteur;
  std::string MessageId;
  TDateTime DateEnvoi = 0;
  std::vector<std::string> AdressesDestinataires;
  std::vector<TypeInfoDestinataire> Destinataires;
  std::string Contenu;
  bool ADesPiecesJointes = false;
};
struct TypeEmailValidation {
  std::string Identifiant, Expediteur, Destinataire, Objet, Donnees;
};
struct TypeMailNotification {
  std::string Expediteur;
  std::vector<std::string> Destinataires;
  std::string ObjetMIME;
  std::string Objet;
};
QV_ENUMERATION(TypeGenreRessourceIE, GRIE_Personnel, GRIE_Professeur, GRIE_Utilisateur)
struct TypeRessourceInformationsExpediteur {
  TypeGenreRessourceIE Genre = GRIE_Personnel;
  uint32_t Numero = 0;
};

// SMS.
struct TypeEnteteSMS {
  std::string NoClient, NoEtablissement, NomEtablissement, Produit;
  uint32_t Version = 0, SousVersion = 0, Release = 0, SousRelease = 0, IdentUtilConnecte = 0;
  std::string NomUtilConnecte, NomCategorieSMSType, LibelleSMSType, IpLocale, ContexteAffichage, PaysDistribution, Langue;
};
struct TypeInfosSMS {
  std::string ID, Telephone, MessageSMS;
  int32_t GenreRessourceInt = 0;
  std::string GenreRessourceStr, NomRessource, ClasseCible, NomCible;
  int32_t CodeStatut = 0;
  std::string Erreur;
  double Cout = 0;
  std::string NomCategorieSMSType, LibelleSMSType;
};

// Postal mail.
QV_ENUMERATION(TypeEtatMaileva, EM_Indefini, EM_NonEnvoye, EM_PliServeurProduit, EM_PliServeurProduitRetente,
               EM_PliFinPersistanceSP, EM_PliEnAttenteVexor, EM_PliDepotMaileva, EM_PliEnPoste, EM_PliInconnuVexor,
               EM_PliErreurServeurProduit, EM_PliErreurVexor, EM_PliErreurMaileva, EM_ErreurInconnue,
               EM_ErreurVerificationAvantEnvoi)
using TEtatMailevaDynArray = std::vector<TypeEtatMaileva>;
struct TypeFactureMaileva {
  std::string Identifiant;
  int32_t NumFacture = 0;
  double MontantHT = 0;
  double DeboursHT = 0;
  TDateTime Date = 0;
};
using TypeTableauFacturesMaileva = std::vector<TypeFactureMaileva>;

// Notifications to mobile applications.
QV_ENUMERATION(TypeGenreTokenPush, GTP_TokenAndroid, GTP_TokenIos, GTP_TokenWeb, GTP_TokenHuawei)
QV_ENUMERATION(TypeGenreTransportNotification, GTN_Mail, GTN_Push)
QV_ENUMERATION(TypeCanalNotification, CN_NonSpecifie, CN_EMail, CN_PushMobile)
QV_ENUMERATION(TypeGenreNotification, GN_DemandeReservation, GN_ServiceSondage, GN_ModifCours, GN_Securite, GN_InfoSondage,
               GN_DossierStage, GN_ModeleDocument)

// Letters, headers and mail merge.
QV_ENUMERATION(TypeGenreDestinataireLettreType, GDLT_Etudiant, GDLT_Parent, GDLT_MaitreDeStage, GDLT_Tuteur,
               GDLT_ResponsableDeStage)
QV_ENUMERATION(TypeGenreElementAPubliposter, GLT_AbsenceEleve, GLT_RetardEleve, GLT_Oral, GLT_DispenseEleve)
QV_ENUMERATION(TypeOrigineCreationEntete, OCE_Utilisateur, OCE_Pre_Principal, OCE_Prive)
// Five logo text lines (1..5) and two font names (1..2), held from index 0.
constexpr int CPremiereLigneLogo = 1, CDerniereLigneLogo = 5, CNbPolicesLogo = 2;
using TypeLogoTexte = std::array<std::string, 5>;
using TypeLogoAutorisationTexte = std::array<bool, 5>;
using TypeLogoPolice = std::array<std::string, 2>;
using TypeLogoTaille = std::array<uint16_t, 5>;
using TypeLogoStyle = std::array<uint16_t, 5>;
using TypeLogoCouleur = std::array<int32_t, 5>;
QV_ENUMERATION(TypeTagModeleDocument, TMDOC_Nouveaute)
using TypeTagsModeleDocument = TEnsembleDe<TypeTagModeleDocument>;
QV_ENUMERATION(TypeGenreFormatImpression, GFI_Modele, GFI_FormatPerso)

struct TUtilitaireMediaLettreEnvoyee {
  // The media of a sent letter in words ("Courrier et e-mail"), each only when its test flag is set.
  static std::string StrMediaLettreEnvoyee(const TypeMediaLettreEnvoyee& AMedia, bool ATestCourrier, bool ATestEmail,
                                           bool ATestMaileva, bool ATestPDF);
};
std::string CanalNotificationEnChaine(TypeCanalNotification AValeur);
std::string GenreNotificationEnChaine(TypeGenreNotification AValeur);
std::string GenreNotificationEnSuffixe(TypeGenreNotification AValeur);
std::string GenreDestinataireLettreTypeEnChaine(TypeGenreDestinataireLettreType AValeur);
std::string GenreElementAPubliposterEnChaine(TypeGenreElementAPubliposter AValeur);
std::string OptionVisibiliteMessageEnChaine(TypeOptionVisibiliteMessage AValeur);
std::string OptionsVisibiliteMessageEnChaine(const TypeOptionsVisibiliteMessage& AValeur);

}  // namespace qv
