#include "comm/transfert/ServiceGestionTransfertFlux.h"

#include <cstring>

#include "comm/invocation/SerialisateurParametreCallback.h"

namespace qv {

void TServiceGestionTransfertFlux::DefinirProxies() {
  TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceGestionTransfertFlux>();
  // The manager keeps the flow information it is handed and the produced one it answers.
  const auto Garder = [&LInfo](const char* AMethode, std::initializer_list<const char*> AParametres) {
    TInfoMethodeServiceInvocable& M = *LInfo->ChercherMethode(AMethode);
    for (int32_t I = 0; I < M.GetNombreParametres(); ++I)
      for (const char* P : AParametres)
        if (M.GetParametre(I).Nom == P) M.GetParametre(I).NePasLibererLaValeur = true;
  };
  Garder("DemanderInfosFlux", {"AInfosProductionFlux", "AInfosFluxProduit"});
  Garder("EnvoyerInfosFlux", {"AInfosFluxProduit"});
  // The end of production is told back to the caller's own object.
  DefinirParametreCallback<ICallbackFinFabricationFlux>(*LInfo, "DemanderInfosFlux", "ACallback", FInterlocuteur->GetFabriqueInvocateurs());
  DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LInfo, -1, false)));
}

void TServiceGestionTransfertFlux::DemanderInfosFlux(TInfosFlux* AInfosProductionFlux, const TRef<ICallbackFinFabricationFlux>& ACallback,
                                                     TSortie<uint32_t>& AIdentTransfert, TSortie<int64_t>& ATailleFlux,
                                                     TSortie<TInfosFlux*>& AInfosFluxProduit) {
  int64_t LTaille = 0;
  TInfosFlux* LProduit = nullptr;
  AIdentTransfert.Valeur = FGestionnaire->PreparerEnvoi(Appelant(), AInfosProductionFlux, LTaille, LProduit);
  ATailleFlux.Valeur = LTaille;
  AInfosFluxProduit.Valeur = LProduit;
  if (ACallback) ACallback->SurFinTraitementServeur();
}

TypeOctets TServiceGestionTransfertFlux::DemanderFlux(uint32_t AIdentTransfert, int64_t ADebutPaquet, int64_t ATaillePaquet) {
  TypeOctets LPaquet;
  FGestionnaire->LireFlux(Appelant(), AIdentTransfert, ADebutPaquet, ATaillePaquet, LPaquet);
  return LPaquet;
}

TInfosFlux* TServiceGestionTransfertFlux::SignalerTransfertFluxTermine(uint32_t AIdentTransfert, bool ATransfertReussi) {
  return FGestionnaire->TerminerTransfert(Appelant(), AIdentTransfert, ATransfertReussi).release();
}

uint32_t TServiceGestionTransfertFlux::EnvoyerInfosFlux(TInfosFlux* AInfosFluxProduit, int64_t ATaille) {
  return FGestionnaire->PreparerReception(Appelant(), AInfosFluxProduit, ATaille);
}

void TServiceGestionTransfertFlux::EnvoyerFlux(uint32_t AIdentTransfert, int64_t ADebutPaquet, int64_t ATaillePaquet, const TypeOctets& AFlux) {
  if (!FGestionnaire->EcrireFlux(Appelant(), AIdentTransfert, ADebutPaquet, ATaillePaquet, AFlux))
    throw EArgumentInvalide(KMessagePaquetFluxRefuse);
}

}  // namespace qv
