#include "users/base/ZudTableUTI_NotificationApplicative.h"

#include "users/base/BaseXiUTI.h"
#include "users/base/TableUTI_ServeurDonnees.h"
#include "users/base/TableUTI_Utilisateur.h"

namespace qv {

namespace {
// Targets and contexts exist in files from this version on.
constexpr std::initializer_list<uint32_t> KApparitionCiblesContextes = {8, 0, 0, 0};
}  // namespace

void TZudNotificationApplicativeUTI::ZudVersArticle(TRef<IResultat>&, const TypeZudNotificationApplicative& AZud,
                                                    TypeNotificationApplicativeCP& AArticle) {
  NotificationDepuisStocke(AZud, AArticle, [this](const TypeZudChaineChiffree& A) { return RechiffrerChaine(A); });
}

void TZudNotificationApplicativeUTI::ArticleVersZud(TRef<IResultat>&, const TypeNotificationApplicativeCP& AArticle,
                                                    TypeZudNotificationApplicative& AZud) {
  NotificationVersStocke(AArticle, AZud);
}

void TZudNotificationApplicativeUTIAvant_8_0_6::ZudVersArticle(TRef<IResultat>&,
                                                               const TypeZudNotificationApplicativeAvant_8_0_6& AZud,
                                                               TypeNotificationApplicativeCP& AArticle) {
  NotificationDepuisStockeAncien(AZud, AArticle);
}

void TZudCibleNotificationApplicative::ZudVersArticle(TRef<IResultat>& AErreurs,
                                                      const TypeZudCibleNotificationApplicative& AZud,
                                                      TypeCibleNotificationApplicative& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.Lu = AZud.Lu;
  AArticle.NumeroNotificationApplicative =
      NumeroDepuisIdent(AErreurs, BaseUTI().NotificationsApplicatives(), AZud.IdentNotificationApplicative, false);
  AArticle.NumeroUtilisateur = NumeroDepuisIdent(AErreurs, BaseUTI().Utilisateurs(), AZud.IdentUtilisateur, false);
}

void TZudCibleNotificationApplicative::ArticleVersZud(TRef<IResultat>& AErreurs,
                                                      const TypeCibleNotificationApplicative& AArticle,
                                                      TypeZudCibleNotificationApplicative& AZud) {
  AZud.Ident = AArticle.Ident;
  AZud.Lu = AArticle.Lu;
  AZud.IdentNotificationApplicative =
      IdentDepuisNumero(AErreurs, BaseUTI().NotificationsApplicatives(), AArticle.NumeroNotificationApplicative, false);
  AZud.IdentUtilisateur = IdentDepuisNumero(AErreurs, BaseUTI().Utilisateurs(), AArticle.NumeroUtilisateur, false);
}

void TZudContexteNotificationApplicative::ZudVersArticle(TRef<IResultat>& AErreurs,
                                                         const TypeZudContexteNotificationApplicative& AZud,
                                                         TypeContexteNotificationApplicative& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.GenreContexte = OrdinalLu(AErreurs, AZud.GenreContexte, GContexteNotif_Utilisateur, "GenreContexte");
  AArticle.Info = AZud.Info;
  AArticle.NumeroNotificationApplicative =
      NumeroDepuisIdent(AErreurs, BaseUTI().NotificationsApplicatives(), AZud.IdentNotificationApplicative, false);
  AArticle.NumeroContexte = NumeroDepuisIdent(
      AErreurs, TableDuGenre(InfoType<TypeGenreContexteNotifApp>(), AArticle.GenreContexte), AZud.IdentContexte, false);
}

void TZudContexteNotificationApplicative::ArticleVersZud(TRef<IResultat>& AErreurs,
                                                         const TypeContexteNotificationApplicative& AArticle,
                                                         TypeZudContexteNotificationApplicative& AZud) {
  AZud.Ident = AArticle.Ident;
  AZud.GenreContexte = AArticle.GenreContexte;
  AZud.Info = AArticle.Info;
  AZud.IdentNotificationApplicative =
      IdentDepuisNumero(AErreurs, BaseUTI().NotificationsApplicatives(), AArticle.NumeroNotificationApplicative, false);
  AZud.IdentContexte = IdentDepuisNumero(
      AErreurs, TableDuGenre(InfoType<TypeGenreContexteNotifApp>(), AArticle.GenreContexte), AArticle.NumeroContexte,
      false);
}

void TZudCompteExpediteur::ZudVersArticle(TRef<IResultat>&, const TypeZudCompteExpediteur& AZud,
                                          TypeCompteExpediteur& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.Nom = AZud.Nom;
  AArticle.Adresse = RechiffrerChaine(AZud.Adresse);
  AArticle.CleRecuperation = RechiffrerChaine(AZud.CleRecuperation);
  AArticle.EstPartage = AZud.EstPartage;
}

void TZudCompteExpediteur::ArticleVersZud(TRef<IResultat>&, const TypeCompteExpediteur& AArticle,
                                          TypeZudCompteExpediteur& AZud) {
  AZud.Ident = AArticle.Ident;
  AZud.Nom = AArticle.Nom;
  AZud.Adresse.DepuisChaineChiffree(AArticle.Adresse);
  AZud.CleRecuperation.DepuisChaineChiffree(AArticle.CleRecuperation);
  AZud.EstPartage = AArticle.EstPartage;
}

void TZudInformationsExpediteur::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudInformationsExpediteur& AZud,
                                                TypeInformationsExpediteur& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.TousEnCopieCachee = AZud.TousEnCopieCachee;
  AArticle.EnvoyerSurLeServeur = AZud.EnvoyerSurLeServeur;
  AArticle.Utilise = AZud.Utilise;
  AArticle.AUneQuestionSecrete = AZud.AUneQuestionSecrete;
  AArticle.GenreUtilisateur = OrdinalLu(AErreurs, AZud.GenreUtilisateur, GU_BaseUti, "GenreUtilisateur");
  AArticle.AdresseReponse = RechiffrerChaine(AZud.AdresseReponse);
  AArticle.NumeroUtilisateur = NumeroDepuisIdent(
      AErreurs, TableDuGenre(InfoType<TypeGenreUtilisateur>(), AArticle.GenreUtilisateur), AZud.IdentUtilisateur, false);
  AArticle.NumeroCompteExpediteur =
      NumeroDepuisIdent(AErreurs, BaseUTI().ComptesExpediteurs(), AZud.IdentCompteExpediteur, false);
  AArticle.NumeroServeurDonnees = NumeroDepuisIdent(AErreurs, BaseUTI().ServeursDonnees(), AZud.IdentServeurDonnees, false);
}

void TZudInformationsExpediteur::ArticleVersZud(TRef<IResultat>& AErreurs, const TypeInformationsExpediteur& AArticle,
                                                TypeZudInformationsExpediteur& AZud) {
  AZud.Ident = AArticle.Ident;
  AZud.TousEnCopieCachee = AArticle.TousEnCopieCachee;
  AZud.EnvoyerSurLeServeur = AArticle.EnvoyerSurLeServeur;
  AZud.Utilise = AArticle.Utilise;
  AZud.AUneQuestionSecrete = AArticle.AUneQuestionSecrete;
  AZud.GenreUtilisateur = AArticle.GenreUtilisateur;
  AZud.AdresseReponse.DepuisChaineChiffree(AArticle.AdresseReponse);
  // A sender information may name no user in memory; its stored form always names one.
  AZud.IdentUtilisateur = IdentDepuisNumero(
      AErreurs, TableDuGenre(InfoType<TypeGenreUtilisateur>(), AArticle.GenreUtilisateur), AArticle.NumeroUtilisateur,
      false);
  AZud.IdentCompteExpediteur =
      IdentDepuisNumero(AErreurs, BaseUTI().ComptesExpediteurs(), AArticle.NumeroCompteExpediteur, false);
  AZud.IdentServeurDonnees = IdentDepuisNumero(AErreurs, BaseUTI().ServeursDonnees(), AArticle.NumeroServeurDonnees, false);
}

TZudXi* TInstanciateurNotificationApplicativeUTI::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierTableUTI(
      A, {{TypeVersion::Create({8, 0, 6}), ClasseZudXi<TZudNotificationApplicativeUTIAvant_8_0_6>()}},
      ClasseZudXi<TZudNotificationApplicativeUTI>(), &TXiNotificationApplicativeUTI::ClasseStatique(),
      "NOTIFICATIONAPPLICATIVE", {}, ATaille, ACache);
}

TZudXi* TInstanciateurCibleNotificationApplicative::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierTableUTI(A, {}, ClasseZudXi<TZudCibleNotificationApplicative>(),
                            &TXiCibleNotificationApplicative::ClasseStatique(), "CIBLENOTIFICATIONAPPLICATIVE",
                            KApparitionCiblesContextes, ATaille, ACache);
}

TZudXi* TInstanciateurContexteNotificationApplicative::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierTableUTI(A, {}, ClasseZudXi<TZudContexteNotificationApplicative>(),
                            &TXiContexteNotificationApplicative::ClasseStatique(), "CONTEXTENOTIFICATIONAPPLICATIVE",
                            KApparitionCiblesContextes, ATaille, ACache);
}

TZudXi* TInstanciateurCompteExpediteur::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierTableUTI(A, {}, ClasseZudXi<TZudCompteExpediteur>(), &TXiCompteExpediteurUTI::ClasseStatique(),
                            "CompteExpediteur", {}, ATaille, ACache);
}

TZudXi* TInstanciateurInformationsExpediteur::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierTableUTI(A, {}, ClasseZudXi<TZudInformationsExpediteur>(),
                            &TXiInformationsExpediteur::ClasseStatique(), "InformationsExpediteur", {}, ATaille, ACache);
}

}  // namespace qv
