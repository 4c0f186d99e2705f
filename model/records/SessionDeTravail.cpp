#include "model/records/SessionDeTravail.h"

namespace qv {

TZudSessionDeTravail::TZudSessionDeTravail(TRef<IEtatTransactionBase> ABaseXi, TypeAbonnesSessionDeTravail* AAbonnes,
                                           TRef<IInterface> ABase)
    : TAvecInterfaces(true), FGestionnaire(AAbonnes), FBaseXi(std::move(ABaseXi)), FBase(std::move(ABase)) {}

TZudSessionDeTravail::~TZudSessionDeTravail() {
  FGestionnaire = nullptr;
  FBase = nullptr;
}

bool TZudSessionDeTravail::PeutCommencer() { return !FBaseXi || !FBaseXi->EtatTransactionBase(); }

void TZudSessionDeTravail::Commencer() {
  if (FCommencee || !PeutCommencer()) return;
  FCommencee = true;
  Annoncer();
}

void TZudSessionDeTravail::Terminer() {
  if (!FCommencee) return;
  FCommencee = false;
  Annoncer();
}

void TZudSessionDeTravail::Annoncer() {
  if (!FGestionnaire) return;
  TRef<ISessionDeTravail> LSoi(this);
  // A copy: a subscriber may subscribe or leave while being told.
  const TypeAbonnesSessionDeTravail LAbonnes = *FGestionnaire;
  for (const TRef<ISessionDeTravailChangeEvent>& A : LAbonnes) A->SurChangementSession(LSoi.Get());
}

}  // namespace qv
