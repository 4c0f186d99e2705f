// Console stops end the program as a service stop does: a stop handler asks the main loop
// to quit, and the console's stop signals are forwarded to it; the application object then
// stops and finalises normally.
#pragma once

#include <cstdint>

#include "core/base/ObjetInterfacable.h"

namespace qv {

namespace platform {
class TBouclePrincipale;
}

struct IGestionArretApp : IInterface {
  QV_INTERFACE("{3E9A7C52-1B84-4D6F-A0C3-6F25E8D14B97}");
  virtual void ArreterApplication(uint32_t AType, uintptr_t AValeur1, intptr_t AValeur2) = 0;
};

// Posts the quit to the main loop, whatever the arguments; safe from any thread.
class TGestionArretAppGraphique : public TAvecInterfaces<TObjetInterfacable, IGestionArretApp> {
public:
  explicit TGestionArretAppGraphique(platform::TBouclePrincipale& ABoucle) : TAvecInterfaces(true), FBoucle(ABoucle) {}
  void ArreterApplication(uint32_t AType, uintptr_t AValeur1, intptr_t AValeur2) override;

private:
  platform::TBouclePrincipale& FBoucle;
};

struct IGestionSignauxArretApp : IInterface {
  QV_INTERFACE("{A7D04E38-5C19-4B62-9F8E-2D71B3C6E058}");
  // True when the event was handled (0 Ctrl-C, 1 Ctrl-Break, 2 console closed, 5 log-off,
  // 6 shutdown); other codes are left to the default action.
  virtual bool TraiterSignal(uint32_t AType, uintptr_t AValeur1, intptr_t AValeur2) = 0;
};

class TGestionSignauxArretApp : public TAvecInterfaces<TObjetInterfacable, IGestionSignauxArretApp> {
public:
  explicit TGestionSignauxArretApp(TRef<IGestionArretApp> AGestionArret)
      : TAvecInterfaces(true), FGestionArret(std::move(AGestionArret)) {}
  bool TraiterSignal(uint32_t AType, uintptr_t AValeur1, intptr_t AValeur2) override;

private:
  TRef<IGestionArretApp> FGestionArret;
};

// Given a stop handler, forwards the console's stop signals to it; absent, uninstalls.
void InstallerGestionSignauxArret(TRef<IGestionArretApp> AGestionArret);

}  // namespace qv
