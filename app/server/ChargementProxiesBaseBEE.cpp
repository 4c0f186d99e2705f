#include "app/server/ChargementProxiesBaseBEE.h"

namespace qv {

TContexteSerialisationBEE::TContexteSerialisationBEE(TRef<IMemorisationJetonLogin> AMemoJeton) {
  if (AMemoJeton) SetInterfaceContexte(KNomMemoJetonLoginBEE, TRef<IInterface>(AMemoJeton.Get()));
}

void TChargementProxiesBaseBEE::AvantChargement(IInterlocuteur* AInterlocuteur) {
  TChargementProxiesBase::AvantChargement(AInterlocuteur);
  AInterlocuteur->SetContexteSerialisationParent(InterfaceDe<IContexteSerialisation>(Creer<TContexteSerialisationBEE>(FMemoJeton)));
}

}  // namespace qv
