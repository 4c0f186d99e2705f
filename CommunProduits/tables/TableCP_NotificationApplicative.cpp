#include "CommunProduits/tables/TableCP_NotificationApplicative.h"

#include "model/basefiles/ZurUriz.h"

namespace qv {

template class TXiClientServeur<TypeNotificationApplicativeCP>;

void NotificationDepuisStockeAncien(const TypeZudNotificationApplicativeAvant2021_0_0& AZud,
                                    TypeNotificationApplicativeCP& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.GenreNotifApp = GenreNotificationDepuisOctet(AZud.GenreNotifApp);
  AArticle.Titre = TypeChaineChiffree::CreateValChiffree(AZud.Titre.FValeurChiffree);
  AArticle.Message = TypeChaineChiffree::CreateValChiffree(AZud.Message.FValeurChiffree);
  AArticle.DateExpiration = AZud.DateExpiration;
  AArticle.DateCreation = AZud.DateCreation;
}

void NotificationVersStocke(const TypeNotificationApplicativeCP& AArticle, TypeZudNotificationApplicative& AZud) {
  AZud.Ident = AArticle.Ident;
  AZud.GenreNotifApp = AArticle.GenreNotifApp;
  AZud.Titre.DepuisChaineChiffree(AArticle.Titre);
  AZud.Message.DepuisChaineChiffree(AArticle.Message);
  AZud.DateExpiration = AArticle.DateExpiration;
  AZud.DateCreation = AArticle.DateCreation;
}

TXiNotificationApplicativeCP_Base::TXiNotificationApplicativeCP_Base()
    : FIndexGenreTitre(CreerIndex(false, {"GenreNotifApp", "Titre"})),
      FIndexDateCreation(CreerIndex(false, {"DateCreation"})) {}

void TZudNotificationApplicative::StockeVersArticle(TRef<IResultat>&, const TypeZudNotificationApplicative& AStocke,
                                                    TypeNotificationApplicativeCP& AArticle, uint8_t) {
  NotificationDepuisStocke(AStocke, AArticle, [this](const TypeZudChaineChiffree& A) { return RechiffrerChaine(A); });
}

void TZudNotificationApplicative::ArticleVersStocke(TRef<IResultat>&, const TypeNotificationApplicativeCP& AArticle,
                                                    TypeZudNotificationApplicative& AStocke, uint8_t, uint32_t) {
  NotificationVersStocke(AArticle, AStocke);
}

void TZudNotificationApplicative2021_0_0::StockeVersArticle(TRef<IResultat>&,
                                                            const TypeZudNotificationApplicativeAvant2021_0_0& AStocke,
                                                            TypeNotificationApplicativeCP& AArticle, uint8_t) {
  NotificationDepuisStockeAncien(AStocke, AArticle);
}

TZudXi* TInstanciateurNotificationApplicativeCP::Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne,
                                                            bool ACacheServeurOptimise) const {
  const TClasseZudXi LClasse = AZurUriz.VersionBase() < TypeVersion::Create({2021, 0, 0})
                                   ? ClasseZudXi<TZudNotificationApplicative2021_0_0>()
                                   : ClasseZudXi<TZudNotificationApplicative>();
  const TypeProduitVexorSystemes LProduit = AZurUriz.ProduitApplication();
  if (LProduit == PVX_ARVENOS || LProduit == PVX_QV)
    return AZurUriz.EnregistrerTable(LClasse, GetClassXi(), KNomStocke, {20, 0, 0, 0}, ATailleMoyenne,
                                     ACacheServeurOptimise, false);
  return AZurUriz.EnregistrerTable(LClasse, GetClassXi(), KNomStocke, {}, ATailleMoyenne, ACacheServeurOptimise, false);
}

}  // namespace qv
