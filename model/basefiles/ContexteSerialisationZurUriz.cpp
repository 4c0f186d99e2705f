#include "model/basefiles/ContexteSerialisationZurUriz.h"

namespace qv {

TContexteSerialisationZurUriz::TContexteSerialisationZurUriz(TRef<IInterface> AMemorisationJetonLogin,
                                                             IBaseFichierZud* AZurUriz)
    : FZurUriz(AZurUriz) {
  if (AMemorisationJetonLogin) SetInterfaceContexte("MemorisationJetonLogin", std::move(AMemorisationJetonLogin));
  if (!FZurUriz) return;
  SetObjet("ZurUriz", dynamic_cast<TObjet*>(FZurUriz));
  SetObjet("BaseXi", FZurUriz->ObjetBaseXi());
}

bool TContexteSerialisationZurUriz::TryGetObjet(const std::string& ANom, TObjet*& AObjet) {
  if (FZurUriz) {
    // Stored tables are objects of the system: a block that is not one cannot be named.
    if (auto* LTable = dynamic_cast<TObjet*>(FZurUriz->ChercherZudDonnee(ANom))) {
      AObjet = LTable;
      return true;
    }
  }
  return TContexteSerialisation::TryGetObjet(ANom, AObjet);
}

}  // namespace qv
