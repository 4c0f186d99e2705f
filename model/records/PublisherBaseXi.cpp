#include "model/records/PublisherBaseXi.h"

#include <algorithm>

#include "model/records/BaseXi.h"

namespace qv {

bool TPublisherBaseXi::EstEnTransactionLocale() { return FBaseXi->EtatTransactionBase(); }

void TPublisherBaseXi::InhiberEvenementsBase() {
  TPublisherParametresBase::InhiberEvenementsBase();
  if (++FCompteurInhibition == 1) ActivationEvenement({"XICS"}, false);
}

void TPublisherBaseXi::DesinhiberEvenementsBase() {
  // An unpaired call must not silence nor wake what others hold.
  if (FCompteurInhibition == 0) return;
  if (--FCompteurInhibition == 0) ActivationEvenement({"XICS"}, true);
  TPublisherParametresBase::DesinhiberEvenementsBase();
}

void TPublisherBaseXi::NotifierParametreBase(TParametresBase* AParametreBase, uint8_t AOperation,
                                             const std::string& ANomParametre, void* AArg) {
  if (EstEnTransactionLocale()) return;
  try {
    TPublisherParametresBase::NotifierParametreBase(AParametreBase, AOperation, ANomParametre, AArg);
  } catch (const Exception&) {
    // A subscriber's failure is its own: the change that notified stands.
  }
}

TPublisherBaseXi::TypeAbonnes* TPublisherBaseXi::Abonnes(TXiClientServeur_* ATable) {
  for (auto& [T, L] : FAbonnes)
    if (T == ATable) return &L;
  return nullptr;
}

bool TPublisherBaseXi::Abonner(TypeCallbackNotificationXi ACallback, TXiClientServeur_* ATable) {
  TypeAbonnes* L = Abonnes(ATable);
  if (!L) L = &FAbonnes.emplace_back(ATable, TypeAbonnes()).second;
  if (std::find(L->begin(), L->end(), ACallback) != L->end()) return false;
  L->push_back(ACallback);
  return true;
}

bool TPublisherBaseXi::Desabonner(TypeCallbackNotificationXi ACallback, TXiClientServeur_* ATable) {
  TypeAbonnes* L = Abonnes(ATable);
  if (!L) return false;
  const auto LPos = std::find(L->begin(), L->end(), ACallback);
  if (LPos == L->end()) return false;
  L->erase(LPos);
  if (L->empty())
    std::erase_if(FAbonnes, [ATable](const auto& P) { return P.first == ATable; });
  return true;
}

void TPublisherBaseXi::Appeler(TXiClientServeur_* ATable, const TypeOperationXi& AOperation) {
  TypeAbonnes* L = Abonnes(ATable);
  if (!L) return;
  // Callbacks may subscribe or unsubscribe while they run.
  const TypeAbonnes LAbonnes = *L;
  for (const TypeCallbackNotificationXi& C : LAbonnes) {
    try {
      C(AOperation);
    } catch (const Exception&) {
      // A subscriber's failure never reaches the table write that notified.
    }
  }
}

void TPublisherBaseXi::NotifierOperation(TXiClientServeur_* ATable, uint8_t AGenre, std::span<const uint32_t> ANumeros,
                                         std::span<const void* const> AArticles) {
  if (EstEnTransactionLocale() || FCompteurInhibition > 0) return;
  TypeOperationXi LOperation;
  LOperation.Genre = AGenre;
  LOperation.Table = ATable;
  LOperation.Numeros.assign(ANumeros.begin(), ANumeros.end());
  LOperation.Articles.assign(AArticles.begin(), AArticles.end());
  if (ATable) Appeler(ATable, LOperation);
  Appeler(nullptr, LOperation);
}

}  // namespace qv
