#include "model/basefiles/ZudTransaction.h"

#include "core/base/Chaines.h"

namespace qv {

TZudTransaction::TZudTransaction(IZurUrizTrans* ABase, TBaseXi* ABaseXi, bool ALocale)
    : TAvecInterfaces(ABase, ABaseXi, ALocale), FBaseZud(ABase), FLocale(ALocale) {}

TZudTransaction::~TZudTransaction() {
  if (!FCommandesRetenues) return;
  FCommandesRetenues = false;
  try {
    FBaseZud->ExecuterCommandesRetenues();
  } catch (const std::exception& E) {
    TraceDebug("commandes retenues non jouées : %s", {std::string(E.what())});
  }
}

void TZudTransaction::AjouterCommandes(const TypeCommandesSerialisees& ACommandes) {
  FCommandes.insert(FCommandes.end(), ACommandes.begin(), ACommandes.end());
}

void TZudTransaction::Valider() {
  TTransactionBaseMemoire::Valider();
  if (FCommandes.empty()) return;
  TypeCommandesSerialisees LCommandes = std::move(FCommandes);
  FCommandes.clear();
  // Only the outermost level writes: an inner one hands its commands up, in order.
  if (TRef<ITransactionZurUriz> LParent = Interroger<ITransactionZurUriz>(TransactionParente()))
    LParent->AjouterCommandes(LCommandes);
  else
    FBaseZud->EcrireEtDiffuserCommandes(LCommandes, false);
}

void TZudTransaction::Annuler() {
  struct TOublier {
    TypeCommandesSerialisees& Commandes;
    ~TOublier() { Commandes.clear(); }
  } LOublier{FCommandes};
  TTransactionBaseMemoire::Annuler();
}

void TZudTransaction::Terminer() {
  TTransactionBaseMemoire::Terminer();
  if (FLocale) FBaseZud->LibererNotifieurInterlocuteur();
  if (!FCommandesRetenues) return;
  FCommandesRetenues = false;
  FBaseZud->ExecuterCommandesRetenues();
}

}  // namespace qv
