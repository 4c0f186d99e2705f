#include "model/basefiles/ZudXiTrans.h"

#include "model/records/BaseXi.h"
#include "model/records/CommandeModification.h"

namespace qv {

namespace {

using TCommandeDetenue = std::unique_ptr<TCommandeModification, TLibererObjet>;

}  // namespace

TZudXiTrans::TZudXiTrans(TZurUrizTrans& ABase, IAccesXiClientServeur* ATable, std::string ANom,
                         TRef<ISessionDeTravail> ASessionDeTravail, std::initializer_list<uint32_t> AVersion,
                         int32_t ATailleMoyenne, bool AEnregistrerOffsets, TRef<IChiffreurBase> AChiffreurBase,
                         bool APersistanceChiffree)
    : TZudXi(TRef<IInfosZurUriz>(&ABase), ATable, std::move(ANom), std::move(ASessionDeTravail), AVersion, ATailleMoyenne,
             AEnregistrerOffsets, std::move(AChiffreurBase), APersistanceChiffree),
      FBase(ABase) {}

void TZudXiTrans::Annoncer(uint8_t AGenre, std::span<const uint32_t> ANumeros, std::span<const void* const> AArticles) {
  TBaseXi* LBaseXi = FBase.BaseXi();
  auto* LTable = Table() ? dynamic_cast<TXiClientServeur_*>(&Table()->Xi()) : nullptr;
  if (!LBaseXi || !LTable) return;
  LBaseXi->Publisher().NotifierOperation(LTable, AGenre, ANumeros, AArticles);
}

void TZudXiTrans::AvantCreationArticle(const void* AArticle) {
  const void* const LArticles[] = {AArticle};
  Annoncer(1, {}, LArticles);
}

void TZudXiTrans::AvantModificationArticle(uint32_t ANumero, const void* AArticle) {
  const void* const LArticles[] = {AArticle};
  Annoncer(3, {&ANumero, 1}, LArticles);
}

bool TZudXiTrans::EmissionPossible() {
  return FBase.AvecEcrivainCommandes() && FBase.PeutEmettreCommandes() && FBase.EcritureCommandesActive();
}

void TZudXiTrans::ArticleCree(uint32_t ANumero) {
  if (!EmissionPossible()) return;
  TCommandeDetenue L(Creer<TCommandeModificationArticleElementaire>(*this, uint8_t{0}, ANumero));
  FBase.EmettreCommande(*L, false);
}

void TZudXiTrans::ArticleModifie(uint32_t ANumero) {
  if (!EmissionPossible()) return;
  TCommandeDetenue L(Creer<TCommandeModificationArticleElementaire>(*this, uint8_t{1}, ANumero));
  FBase.EmettreCommande(*L, false);
}

void TZudXiTrans::ArticlesSupprimes(TypeNumeros ANumeros) {
  if (ANumeros.empty() || !EmissionPossible()) return;
  TCommandeDetenue L(Creer<TCommandeSuppressionArticles>(*this, ANumeros));
  FBase.EmettreCommande(*L, false);
}

TRef<IResultat> TZudXiTrans::ExecuterCommande(TCommandeModification& ACommande) {
  if (TRef<ITransactionBase> L = FBase.GetTransactionCourante()) {
    while (TRef<ITransactionBase> LParent = L->TransactionParente()) L = LParent;
    if (TRef<ITransactionZurUriz> LExterne = Interroger<ITransactionZurUriz>(L)) LExterne->MarquerCommandesRetenues();
    throw EExceptionTraitementCommandeSousTransaction("Tentative de modification de la base pendant une transaction.");
  }
  return TZudXi::ExecuterCommande(ACommande);
}

}  // namespace qv
