// The application's global events: one multicast manager per application, registered as an
// extension, through which components learn of process-wide events such as the closing of
// the application. The first subscriber that fails stops the event and its failure passes on.
#pragma once

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

// Sent once while the application object finalises, before the global events go.
struct TNotifFermetureApplication : TypeMethode<void()> {};

struct IGestionGlobaleEvenements : IInterface {
  QV_INTERFACE("{7D2C4B91-3A6E-4F08-9C15-E8B0A47D2F63}");
  virtual TGestionnaireInvocateursMultiples& GetGestionnaire() = 0;
};

class TGestionGlobaleEvenements : public TAvecInterfaces<TObjetInterfacable, IGestionGlobaleEvenements> {
public:
  TGestionGlobaleEvenements() : TAvecInterfaces(true), FInvocateurs(geiAbandonner) {}
  TGestionnaireInvocateursMultiples& GetGestionnaire() override { return FInvocateurs; }

private:
  TGestionnaireInvocateursMultiples FInvocateurs;
};

}  // namespace qv
