// The callback a client hands with its request for a base flow: the server calls it back
// once the flow is built, and the client's interlocutor then drops the notifications it
// held waiting, whose effects the flow already carries.
#pragma once

#include "comm/invocation/Interlocuteur.h"
#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/ServiceInvocable.h"

namespace qv {

QV_INTERFACE_INVOCABLE(ICallbackFinFabricationFlux, "{8CC7ADF8-C11D-43DF-90A1-4620F82FA232}",
                       (void, SurFinTraitementServeur));

class TCallbackFinFabricationFluxZurUriz
    : public TAvecInterfaces<TObjetInterfacable, ICallbackFinFabricationFlux> {
public:
  explicit TCallbackFinFabricationFluxZurUriz(TRef<IInterlocuteur> AInterlocuteur)
      : TAvecInterfaces(true), FInterlocuteur(std::move(AInterlocuteur)) {}

  void SurFinTraitementServeur() override;

private:
  TRef<IInterlocuteur> FInterlocuteur;
};

}  // namespace qv
