#include "core/base/ObjetInterfacable.h"

#include <fmt/format.h>

#include "core/base/Exceptions.h"

namespace qv {

TObjetInterfacable::TObjetInterfacable(bool AAutoLiberation) : FAutoLiberation(AAutoLiberation) {}

TObjetInterfacable::~TObjetInterfacable() { FControleur = nullptr; }

int32_t TObjetInterfacable::QueryInterface(const TGUID& AIID, void** AObj) {
  if (FDeleguerQueryInterface && FControleur) return FControleur->QueryInterface(AIID, AObj);
  void* LObjet = nullptr;
  if (!ObtenirInterface(AIID, &LObjet)) return E_NOINTERFACE;
  *AObj = LObjet;
  return S_OK;
}

bool TObjetInterfacable::ObtenirInterface(const TGUID& AIID, void** AObj) {
  IInterface* LVue = nullptr;
  if (AIID == IInterface::IID || AIID == IAvecConteneur::IID) LVue = EnInterface();
  if (!LVue) return false;
  LVue->_AddRef();
  *AObj = AIID == IAvecConteneur::IID ? static_cast<void*>(static_cast<IAvecConteneur*>(this))
                                       : static_cast<void*>(LVue);
  return true;
}

int32_t TObjetInterfacable::_AddRef() {
  if (FControleur) return FControleur->_AddRef();
  return ++FNbReferences;
}

int32_t TObjetInterfacable::_Release() {
  int32_t LResultat;
  IInterface* LControleur = FControleur;
  if (LControleur) {
    // The temporary reference keeps the controller alive while this object may free
    // itself; dropping it last lets the controller apply its own rule.
    LControleur->_AddRef();
    LResultat = LControleur->_Release() - 1;
  } else {
    LResultat = --FNbReferences;
  }
  if (LResultat == 0 && FAutoLiberation && FConstruit) LibererInstance();
  if (LControleur) LControleur->_Release();
  return LResultat;
}

TRef<IInterface> TObjetInterfacable::GetControleur() { return FControleur; }

bool TObjetInterfacable::AttacherAControleur(IInterface* AControleur, bool ADeleguerQueryInterface) {
  if (FControleur) return false;
  FControleur = AControleur;
  for (; FNbReferences > 0; --FNbReferences) AControleur->_AddRef();
  FNbReferences = 0;
  FDeleguerQueryInterface = ADeleguerQueryInterface;
  return true;
}

void TObjetInterfacable::LibererDesQuePossible() {
  if (FEnDestruction) return;
  if (FConstruit && !FControleur && FNbReferences == 0) {
    LibererInstance();
    return;
  }
  FAutoLiberation = true;
}

void TObjetInterfacable::AfterConstruction() {
  FConstruit = true;
  TObjet::AfterConstruction();
}

void TObjetInterfacable::BeforeDestruction() {
  TObjet::BeforeDestruction();
  if (FEnDestruction)
    throw Exception(fmt::format("Erreur interne : double destruction d'un objet de classe {}.", ClassName()));
  FEnDestruction = true;
  FAutoLiberation = false;
  if (FControleur) {
    if (TRef<IControleurAgregation> LControleur = Interroger<IControleurAgregation>(FControleur))
      LControleur->AgregeDetruit(EnInterface());
  }
}

void TObjetInterfacable::LibererInstance() {
  // Refused before anything is torn down: the references that remain stay valid.
  if (FNbReferences != 0)
    throw Exception(fmt::format(
        "Erreur interne : tentative de destruction d'un objet de classe {} référencé comme interface.", ClassName()));
  TObjet::LibererInstance();
}

}  // namespace qv
