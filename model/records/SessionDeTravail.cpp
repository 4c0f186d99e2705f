#include "model/records/SessionDeTravail.h"

#include "model/records/BaseXi.h"

namespace qv {

TZudSessionDeTravail::TZudSessionDeTravail(const TBaseXi* ABaseXi, TGestionnaireInvocateursMultiples* AGestionnaire,
                                           TRef<IInterface> ABase)
    : TAvecInterfaces(true), FGestionnaire(AGestionnaire), FBaseXi(ABaseXi), FBase(std::move(ABase)) {}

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
  if (FGestionnaire) FGestionnaire->Invocateur<TSessionDeTravailChangeEvent>()(static_cast<ISessionDeTravail*>(this));
}

}  // namespace qv
