#include "comm/reseau/ConnecteurReseau.h"

#include "comm/reseau/ExceptionsServices.h"
#include "core/base/Attente.h"

namespace qv {

TConnecteurReseau::TConnecteurReseau(TRef<ICommuniquantReseau> ACommuniquant, TRef<IFabriqueInvocateursInterlocuteurs> AFabrique)
    : TAvecInterfaces(true), FCommuniquant(std::move(ACommuniquant)), FFabrique(std::move(AFabrique)) {
  // The services' exceptions must be known before the first answer is read.
  DeclarerExceptionsServices();
}

bool TConnecteurReseau::ObtenirInterface(const TGUID& AIID, void** AObj) {
  if (AIID != IConnecteurInterlocuteur::IID) return TAvecInterfaces::ObtenirInterface(AIID, AObj);
  IConnecteurInterlocuteur* L = static_cast<IConnecteurReseau*>(this);
  L->_AddRef();
  *AObj = L;
  return true;
}

void TConnecteurReseau::EnvoyerMessage(int32_t AIdentConnexion, const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange,
                                       int32_t AAutorisations, const TypeOctets& ADonnees) {
  if (!FCommuniquant->GetActif()) {
    if ((static_cast<uint32_t>(AAutorisations) & (AUT_Notification | AUT_Callback)) != 0) return;
    throw EAbort(KMessageEnvoiConnexionClose);
  }
  FCommuniquant->EnvoyerOrdreReseauInterlocuteur(AIdentConnexion, AIdSource, AIdCible, TypeMessageReseau{AIdEchange, AAutorisations, ADonnees});
  if (!FCommuniquant->GetActif()) throw EAbort(KMessageEnvoiConnexionClose);
}

}  // namespace qv
