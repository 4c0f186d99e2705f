#include "base/serveur/EssaiTransaction.h"

#include "base/planning/BaseXiQV.h"

namespace qv {

TEssaiTransaction::TEssaiTransaction(TBaseXiQV& ABaseXiQV, std::function<void()> AApresAnnulation)
    : FTransaction(ABaseXiQV.DebuterTransaction(true)), FApresAnnulation(std::move(AApresAnnulation)) {}

TEssaiTransaction::~TEssaiTransaction() {
  try {
    Annuler();
  } catch (...) {
  }
}

void TEssaiTransaction::Annuler() {
  if (!FTransaction) return;
  const TRef<ITransactionBase> L = std::move(FTransaction);
  FTransaction = nullptr;
  std::function<void()> LApres = std::move(FApresAnnulation);
  FApresAnnulation = nullptr;
  // The links are recomputed even when the cancellation fails, so that they match whatever
  // the base holds; the first failure is the one reported.
  try {
    L->Rollback();
  } catch (...) {
    try {
      if (LApres) LApres();
    } catch (...) {
    }
    throw;
  }
  if (LApres) LApres();
}

}  // namespace qv
