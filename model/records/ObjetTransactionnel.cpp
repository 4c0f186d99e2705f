#include "model/records/ObjetTransactionnel.h"

#include <utility>

namespace qv {

TObjetTransactionnel::~TObjetTransactionnel() { LibererSauvegarde(std::exchange(FSauvegarde, nullptr)); }

void TObjetTransactionnel::BeforeDestruction() {
  TObjetInterfacable::BeforeDestruction();
  // Here rather than in the destructor: the derived state must still be there for the
  // copies to be restored into it.
  while (FNiveauxSansSauvegarde > 0 || FSauvegarde) Rollback();
}

void TObjetTransactionnel::LibererSauvegarde(TObjetTransactionnel* ASauvegarde) {
  if (!ASauvegarde) return;
  ASauvegarde->FNiveauxSansSauvegarde = 0;
  ASauvegarde->FSauvegarde = nullptr;
  TObjet::Liberer(ASauvegarde);
}

void TObjetTransactionnel::SauvegarderAvantModification() {
  if (FNiveauxSansSauvegarde <= 0) return;
  TObjetTransactionnel* L = NouvelleSauvegarde();
  L->CopierDepuis(*this);
  L->FNiveauxSansSauvegarde = FNiveauxSansSauvegarde - 1;
  L->FSauvegarde = FSauvegarde;
  FSauvegarde = L;
  FNiveauxSansSauvegarde = 0;
}

void TObjetTransactionnel::Commit() {
  if (FNiveauxSansSauvegarde > 0) {
    --FNiveauxSansSauvegarde;
    return;
  }
  TObjetTransactionnel* S = FSauvegarde;
  if (!S) return;
  if (S->FNiveauxSansSauvegarde > 0) {
    --S->FNiveauxSansSauvegarde;
    return;
  }
  // The copy stood for the level just committed: the one below takes its place.
  TObjetTransactionnel* LDessous = std::exchange(S->FSauvegarde, nullptr);
  S->AvantLiberationSauvegarde();
  FSauvegarde = LDessous;
  LibererSauvegarde(S);
}

void TObjetTransactionnel::Rollback() {
  if (FNiveauxSansSauvegarde > 0) {
    --FNiveauxSansSauvegarde;
    return;
  }
  TObjetTransactionnel* S = FSauvegarde;
  if (!S) {
    AnnulerSansSauvegarde();
    return;
  }
  CopierDepuis(*S);
  FNiveauxSansSauvegarde = S->FNiveauxSansSauvegarde;
  FSauvegarde = std::exchange(S->FSauvegarde, nullptr);
  S->AvantLiberationSauvegarde();
  LibererSauvegarde(S);
}

void TListeObjetsTransactionnels::Pour(void (TObjetTransactionnel::*AOperation)()) {
  for (TObjetTransactionnel* L : FObjets)
    if (L) (L->*AOperation)();
}

}  // namespace qv
