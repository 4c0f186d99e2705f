#include "comm/invocation/JournalInvocationsServices.h"

#include "core/base/Formater.h"
#include "core/serialisation/ExtensionsApplication.h"

namespace qv {

void TJournalInvocationsServices::JournaliserInvocation(const std::string& ANomService, const std::string& ANomMethode) {
  FEcrivain->Tracer("Service invoqué : " + ANomService + "." + ANomMethode);
}

void TJournalInvocationsServices::JournaliserException(const std::exception& E, const TGUID& AGuidService, int32_t AIndiceMethode,
                                                       int32_t AAutorisations) {
  FEcrivain->Tracer(Formater("[%0:s - %2:s, %3:d - %4:.8x] %1:s", {NomClasseException(E), std::string(E.what()), AGuidService.EnChaine(),
                                                                   AIndiceMethode, static_cast<uint32_t>(AAutorisations)}));
}

void TJournalInvocationsServices::JournaliserInformation(const std::string& AInformation) {
  FEcrivain->Tracer("Information complémentaire : " + AInformation);
}

TRef<IJournalInvocationsServices> CreerJournalInvocationsServices(const std::string& ADossierDonnees,
                                                                  TRef<IListeFournisseurLogStatistiques> AListe) {
  std::unique_ptr<TTraceurAsyncLogStatistiques, TLibererObjet> L(Creer<TTraceurAsyncLogStatistiques>(
      ADossierDonnees + KDossierJournalInvocationsServices, KNombreFichiersJournalInvocationsServices, std::move(AListe),
      KNomJournalInvocationsServices));
  return TRef<IJournalInvocationsServices>(Creer<TJournalInvocationsServices>(std::move(L)));
}

}  // namespace qv
