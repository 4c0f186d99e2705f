// The invocable service through which clients move large flows with the server, packet by
// packet: the calls of the caller's interlocutor handed to the server's transfer manager.
#pragma once

#include <cstdint>

#include "comm/invocation/ListeProxiesServicesInvocables.h"
#include "comm/transfert/GestionnaireTransfertFluxServeur.h"
#include "model/basefiles/CallbackFinFabricationFlux.h"

namespace qv {

QV_INTERFACE_INVOCABLE(IServiceGestionTransfertFlux, "{A8563EC3-9EE7-40E3-AD86-EF7C67A16CB5}",
                       (void, DemanderInfosFlux, (TInfosFlux*, AInfosProductionFlux),
                        (const TRef<ICallbackFinFabricationFlux>&, ACallback), (TSortie<uint32_t>&, AIdentTransfert),
                        (TSortie<int64_t>&, ATailleFlux), (TSortie<TInfosFlux*>&, AInfosFluxProduit)),
                       (TypeOctets, DemanderFlux, (uint32_t, AIdentTransfert), (int64_t, ADebutPaquet), (int64_t, ATaillePaquet)),
                       (TInfosFlux*, SignalerTransfertFluxTermine, (uint32_t, AIdentTransfert), (bool, ATransfertReussi)),
                       (uint32_t, EnvoyerInfosFlux, (TInfosFlux*, AInfosFluxProduit), (int64_t, ATaille)),
                       (void, EnvoyerFlux, (uint32_t, AIdentTransfert), (int64_t, ADebutPaquet), (int64_t, ATaillePaquet),
                        (const TypeOctets&, AFlux)));

inline constexpr char KMessagePaquetFluxRefuse[] = "Paquet de flux refusé.";

class TServiceGestionTransfertFlux : public TAvecInterfaces<TServiceInvocable, IServiceGestionTransfertFlux> {
public:
  // AInterlocuteur: the interlocutor whose proxies hold this service (not held), asked for the
  // caller of each call.
  TServiceGestionTransfertFlux(TListeProxiesServicesInvocables* AListeProxies, TRef<IGestionnaireTransfertFluxServeur> AGestionnaire,
                               IInterlocuteur* AInterlocuteur)
      : TAvecInterfaces(AListeProxies), FGestionnaire(std::move(AGestionnaire)), FInterlocuteur(AInterlocuteur) {}

  void DemanderInfosFlux(TInfosFlux* AInfosProductionFlux, const TRef<ICallbackFinFabricationFlux>& ACallback,
                         TSortie<uint32_t>& AIdentTransfert, TSortie<int64_t>& ATailleFlux, TSortie<TInfosFlux*>& AInfosFluxProduit) override;
  // Empty for a transfer that is not the caller's or a packet outside the limits.
  TypeOctets DemanderFlux(uint32_t AIdentTransfert, int64_t ADebutPaquet, int64_t ATaillePaquet) override;
  // Nil for a transfer that is not the caller's, or ended without success.
  TInfosFlux* SignalerTransfertFluxTermine(uint32_t AIdentTransfert, bool ATransfertReussi) override;
  uint32_t EnvoyerInfosFlux(TInfosFlux* AInfosFluxProduit, int64_t ATaille) override;
  // Raises EArgumentInvalide KMessagePaquetFluxRefuse when the manager refuses the packet.
  void EnvoyerFlux(uint32_t AIdentTransfert, int64_t ADebutPaquet, int64_t ATaillePaquet, const TypeOctets& AFlux) override;

protected:
  void DefinirProxies() override;

private:
  TGUID Appelant() const { return FInterlocuteur->GetIdSourceCourante(); }

  TRef<IGestionnaireTransfertFluxServeur> FGestionnaire;
  IInterlocuteur* FInterlocuteur;
};

}  // namespace qv
