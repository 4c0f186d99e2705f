// A trial change of a planning base: a local transaction opened on construction and
// cancelled when the trial ends, on every path, an exception included; what must follow the
// cancellation (the computed links of a resource) runs after it, on every path as well.
#pragma once

#include <functional>

#include "model/records/TransactionBase.h"

namespace qv {

class TBaseXiQV;

class TEssaiTransaction {
public:
  // AApresAnnulation: run once the transaction is cancelled (may be empty).
  TEssaiTransaction(TBaseXiQV& ABaseXiQV, std::function<void()> AApresAnnulation);
  TEssaiTransaction(const TEssaiTransaction&) = delete;
  TEssaiTransaction& operator=(const TEssaiTransaction&) = delete;
  // Cancels when Annuler was not called; what fails then is dropped, since an exception is
  // already on its way.
  ~TEssaiTransaction();
  // Cancels the trial, then runs what follows; a failure raises. Once only.
  void Annuler();

private:
  TRef<ITransactionBase> FTransaction;
  std::function<void()> FApresAnnulation;
};

}  // namespace qv
