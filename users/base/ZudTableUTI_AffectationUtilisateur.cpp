#include "users/base/ZudTableUTI_AffectationUtilisateur.h"

#include "model/records/ConvertisseursVersion.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/TableUTI_ServeurDonnees.h"
#include "users/base/TableUTI_Utilisateur.h"
#include "users/base/ZudTableUTI_ServeurDonnees.h"

namespace qv {

void TZudAffectationUtilisateur::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudAffectationUtilisateur& AZud,
                                                TypeAffectationUtilisateur& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.NumeroServeurDonnees = NumeroDepuisIdent(AErreurs, BaseUTI().ServeursDonnees(), AZud.IdentServeurDonnees, false);
  AArticle.NumeroUtilisateur = NumeroDepuisIdent(AErreurs, BaseUTI().Utilisateurs(), AZud.IdentUtilisateur, false);
  AArticle.NumeroGroupeUtilisateurs = NumeroDepuisIdent(AErreurs, BaseUTI().Groupes(), AZud.IdentGroupeUtilisateurs, false);
  AArticle.Synchronise = true;
}

void TZudAffectationUtilisateur::ArticleVersZud(TRef<IResultat>& AErreurs, const TypeAffectationUtilisateur& AArticle,
                                                TypeZudAffectationUtilisateur& AZud) {
  AZud.Ident = AArticle.Ident;
  AZud.IdentServeurDonnees = IdentDepuisNumero(AErreurs, BaseUTI().ServeursDonnees(), AArticle.NumeroServeurDonnees, false);
  AZud.IdentUtilisateur = IdentDepuisNumero(AErreurs, BaseUTI().Utilisateurs(), AArticle.NumeroUtilisateur, false);
  AZud.IdentGroupeUtilisateurs = IdentDepuisNumero(AErreurs, BaseUTI().Groupes(), AArticle.NumeroGroupeUtilisateurs, false);
}

void TZudAffectationUtilisateurAvant_4_0_0::ZudVersArticle(TRef<IResultat>& AErreurs,
                                                           const TypeZudAffectationUtilisateurAvant_4_0_0& AZud,
                                                           TypeAffectationUtilisateur& AArticle) {
  if (!Convertisseurs || !Convertisseurs->ContainsKey(KTranslateurProfilServeur)) {
    AErreurs = InterfaceDe<IResultat>(Creer<TErreurAbandonLectureArticle>());
    return;
  }
  TypeZudAffectationUtilisateur L = AZud;
  L.IdentServeurDonnees = Convertisseurs->Translater(KTranslateurProfilServeur, AZud.IdentServeurDonnees);
  AArticle.Ident = L.Ident;
  AArticle.NumeroServeurDonnees = NumeroDepuisIdent(AErreurs, BaseUTI().ServeursDonnees(), L.IdentServeurDonnees, false);
  AArticle.NumeroUtilisateur = NumeroDepuisIdent(AErreurs, BaseUTI().Utilisateurs(), L.IdentUtilisateur, false);
  AArticle.NumeroGroupeUtilisateurs = NumeroDepuisIdent(AErreurs, BaseUTI().Groupes(), L.IdentGroupeUtilisateurs, false);
  AArticle.Synchronise = true;
}

void TZudModeleAffectationUtilisateur::ZudVersArticle(TRef<IResultat>& AErreurs,
                                                      const TypeZudModeleAffectationUtilisateur& AZud,
                                                      TypeModeleAffectationUtilisateur& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.Synchronise = AZud.Synchronise;
  AArticle.NumeroModeleServeurDonnees =
      NumeroDepuisIdent(AErreurs, BaseUTI().ModelesServeurDonnees(), AZud.IdentModeleServeurDonnees, false);
  AArticle.NumeroGroupeUtilisateurs = NumeroDepuisIdent(AErreurs, BaseUTI().Groupes(), AZud.IdentGroupeUtilisateurs, false);
  AArticle.NumeroUtilisateur = NumeroDepuisIdent(AErreurs, BaseUTI().Utilisateurs(), AZud.IdentUtilisateur, false);
}

void TZudModeleAffectationUtilisateur::ArticleVersZud(TRef<IResultat>& AErreurs,
                                                      const TypeModeleAffectationUtilisateur& AArticle,
                                                      TypeZudModeleAffectationUtilisateur& AZud) {
  AZud.Ident = AArticle.Ident;
  AZud.Synchronise = AArticle.Synchronise;
  AZud.IdentModeleServeurDonnees =
      IdentDepuisNumero(AErreurs, BaseUTI().ModelesServeurDonnees(), AArticle.NumeroModeleServeurDonnees, false);
  AZud.IdentGroupeUtilisateurs = IdentDepuisNumero(AErreurs, BaseUTI().Groupes(), AArticle.NumeroGroupeUtilisateurs, false);
  AZud.IdentUtilisateur = IdentDepuisNumero(AErreurs, BaseUTI().Utilisateurs(), AArticle.NumeroUtilisateur, false);
}

TZudXi* TInstanciateurAffectationUtilisateur::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierTableUTI(A, {{TypeVersion::Create({4}), ClasseZudXi<TZudAffectationUtilisateurAvant_4_0_0>()}},
                            ClasseZudXi<TZudAffectationUtilisateur>(), &TXiAffectationUtilisateur::ClasseStatique(),
                            "AffectationUtilisateur", {}, ATaille, ACache);
}

TZudXi* TInstanciateurModeleAffectationUtilisateur::Instancier(TZurUriz& A, int32_t ATaille, bool ACache) {
  return InstancierTableUTI(A, {}, ClasseZudXi<TZudModeleAffectationUtilisateur>(),
                            &TXiModeleAffectationUtilisateur::ClasseStatique(), "ModeleAffectationUtilisateur", {4},
                            ATaille, ACache);
}

}  // namespace qv
