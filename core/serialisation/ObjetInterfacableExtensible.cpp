#include "core/serialisation/ObjetInterfacableExtensible.h"

#include <vector>

namespace qv {

bool TObjetInterfacableExtensible::AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) {
  if (!AExtension || FExtensions.contains(AGuid)) return false;
  void* LVue = nullptr;
  if (AExtension->QueryInterface(AGuid, &LVue) != S_OK) return false;
  // The reference the query took is dropped on leaving: once attached, the component's
  // count is this object's count.
  const TRef<IInterface> LReference = TRef<IInterface>::Adopter(static_cast<IInterface*>(LVue));
  if (!AExtension->AttacherAControleur(EnInterface(), true)) return false;
  FExtensions.emplace(AGuid, TExtension{static_cast<IInterface*>(LVue), AExtension});
  return true;
}

bool TObjetInterfacableExtensible::ObtenirInterface(const TGUID& AIID, void** AObj) {
  if (TAvecInterfaces::ObtenirInterface(AIID, AObj)) return true;
  auto L = FExtensions.find(AIID);
  if (L == FExtensions.end()) return false;
  L->second.Vue->_AddRef();
  *AObj = L->second.Vue;
  return true;
}

void TObjetInterfacableExtensible::AgregeDetruit(IInterface* AAgrege) {
  std::erase_if(FExtensions, [&](const auto& E) { return E.second.Identite == AAgrege; });
}

void TObjetInterfacableExtensible::BeforeDestruction() {
  TAvecInterfaces::BeforeDestruction();
  // A reference taken and dropped through each component makes the self-freeing ones free
  // themselves (they tell AgregeDetruit, which forgets them): this object's count is 0 and
  // no longer frees it. The others belong to their owners and are let go of this object,
  // which will no longer exist to carry their count.
  std::vector<TGUID> LGuids;
  for (const auto& E : FExtensions) LGuids.push_back(E.first);
  for (const TGUID& LGuid : LGuids) {
    auto L = FExtensions.find(LGuid);
    if (L == FExtensions.end()) continue;
    IInterface* LVue = L->second.Vue;
    LVue->_AddRef();
    LVue->_Release();
  }
  for (const auto& E : FExtensions)
    if (auto* LObjet = dynamic_cast<TObjetInterfacable*>(E.second.Identite)) LObjet->OublierControleurDetruit();
  FExtensions.clear();
}

}  // namespace qv
