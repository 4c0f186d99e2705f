#include "comm/invocation/GestionnaireReponsesServicesInvocables.h"

#include <limits>
#include <vector>

namespace qv {

int32_t TGestionnaireReponsesServicesInvocables::Abonner(TRef<IAbonneReponseServiceInvocable> AAbonne) {
  if (FDernierId == std::numeric_limits<int32_t>::max()) FDernierId = 0;
  ++FDernierId;
  FAbonnes[FDernierId] = std::move(AAbonne);
  return FDernierId;
}

void TGestionnaireReponsesServicesInvocables::RecevoirReponse(int32_t AIdRequete, uint32_t AIndiceMethode,
                                                              TRef<IContexteSerialisation> AContexte, const TypeOctets& AParametres,
                                                              int32_t AOptions) {
  const auto It = FAbonnes.find(AIdRequete);
  if (It == FAbonnes.end()) return;
  const TRef<IAbonneReponseServiceInvocable> L = It->second;
  if (AIndiceMethode != KIndiceMethodeReponse) {
    L->SurReponse(AIndiceMethode, std::move(AContexte), AParametres, AOptions);
    return;
  }
  FAbonnes.erase(It);
  L->SurReponse(AIndiceMethode, std::move(AContexte), AParametres, AOptions);
  L->SurFin(false, std::string());
}

void TGestionnaireReponsesServicesInvocables::RecevoirException(int32_t AIdRequete, std::exception_ptr AException) {
  const auto It = FAbonnes.find(AIdRequete);
  if (It == FAbonnes.end()) return;  // the exception goes with AException
  const TRef<IAbonneReponseServiceInvocable> L = It->second;
  FAbonnes.erase(It);
  L->SurException(std::move(AException));
  L->SurFin(false, std::string());
}

void TGestionnaireReponsesServicesInvocables::Terminer(int32_t AIdRequete, bool AAbandon, const std::string& AMessage) {
  if (AIdRequete == 0) {
    std::vector<TRef<IAbonneReponseServiceInvocable>> LAbonnes;
    for (auto& [LId, L] : FAbonnes) LAbonnes.push_back(L);
    FAbonnes.clear();
    for (const auto& L : LAbonnes) L->SurFin(AAbandon, AMessage);
    return;
  }
  const auto It = FAbonnes.find(AIdRequete);
  if (It == FAbonnes.end()) return;
  const TRef<IAbonneReponseServiceInvocable> L = It->second;
  FAbonnes.erase(It);
  L->SurFin(AAbandon, AMessage);
}

}  // namespace qv
