#include "model/basefiles/ContexteSerialisationZurUriz.h"

#include "model/basefiles/DonneeZud.h"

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
    TDonneeFichierBase* LDonnee = FZurUriz->ChercherZudDonnee(ANom);
    // A block of the record model is named by itself, not by its section.
    if (auto* LZud = dynamic_cast<TDonneeZud*>(LDonnee)) {
      AObjet = &LZud->Donnee();
      return true;
    }
    // Stored tables are objects of the system: a block that is not one cannot be named.
    if (auto* LTable = dynamic_cast<TObjet*>(LDonnee)) {
      AObjet = LTable;
      return true;
    }
  }
  return TContexteSerialisation::TryGetObjet(ANom, AObjet);
}

}  // namespace qv
