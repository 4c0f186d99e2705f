#include "comm/transport/ServiceVexorGestionThreadSecondaire.h"

namespace qv {

void TServiceTraitementLongBloquantThreadSecondaire::SetActif(bool AActif) {
  if (AActif || !FThread) return;
  FThread->WaitFor();
  FThread.reset();
}

bool TServiceTraitementLongBloquantThreadSecondaire::Entrer() {
  if (FCompteurEntree != 0) return false;
  ++FCompteurEntree;
  return true;
}

void TServiceTraitementLongBloquantThreadSecondaire::AbonnerIdle() { TServicesApplication::Ajouter(this, dsiIdle, psiIndifferent, true); }

bool TServiceTraitementLongBloquantThreadSecondaire::Executer() {
  if (!FThread || !FThread->Finished()) return true;
  // The registration may hold the last reference: the service lives to the end of the pass.
  const TRef<IServiceVexor> LGarde(this);
  TServicesApplication::Enlever(this);
  FThread->WaitFor();
  try {
    TraiterResultat();
  } catch (...) {
    FThread.reset();
    throw;
  }
  FThread.reset();
  TerminerTraitement();
  return true;
}

}  // namespace qv
