#include "app/framework/GestionArret.h"

#include "platform/BouclePrincipale.h"
#include "platform/SignauxConsole.h"

namespace qv {

void TGestionArretAppGraphique::ArreterApplication(uint32_t, uintptr_t, intptr_t) { FBoucle.Quitter(); }

bool TGestionSignauxArretApp::TraiterSignal(uint32_t AType, uintptr_t AValeur1, intptr_t AValeur2) {
  switch (AType) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 6:
      if (FGestionArret) FGestionArret->ArreterApplication(AType, AValeur1, AValeur2);
      return true;
    default:
      return false;
  }
}

void InstallerGestionSignauxArret(TRef<IGestionArretApp> AGestionArret) {
  if (!AGestionArret) {
    platform::DefinirGestionnaireSignauxConsole({});
    return;
  }
  // The relay calls the handler without copying it, so its references are counted by the
  // installing thread only.
  TRef<IGestionSignauxArretApp> LSignaux =
      InterfaceDe<IGestionSignauxArretApp>(Creer<TGestionSignauxArretApp>(std::move(AGestionArret)));
  platform::DefinirGestionnaireSignauxConsole(
      [LSignaux](uint32_t ACode) { return LSignaux->TraiterSignal(ACode, 0, 0); });
}

}  // namespace qv
