// TObjetInterfacableExtensible: an interfaced object to which components are added at run
// time under interface GUIDs. Each added component is aggregated: it shares this object's
// count, a query for its GUID here returns it, and a query on it is answered here.
#pragma once

#include <unordered_map>

#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IInterfaceExtensible : IInterface {
  QV_INTERFACE("{E9500582-8844-43F5-AF12-3923B0E5892D}");
  virtual bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
};

class TObjetInterfacableExtensible
    : public TAvecInterfaces<TObjetInterfacable, IInterfaceExtensible, IControleurAgregation> {
  QV_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable)

  using TAvecInterfaces::TAvecInterfaces;

  // The components go while this object is still whole: their destructors may still ask
  // it for its interfaces.
  void BeforeDestruction() override;

  // False when AExtension does not implement AGuid, AGuid is taken, or AExtension already
  // belongs to another object.
  bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) override;

protected:
  bool ObtenirInterface(const TGUID& AIID, void** AObj) override;

private:
  void AgregeDetruit(IInterface* AAgrege) override;

  struct TExtension {
    IInterface* Vue;       // the interface of the GUID; holds no count
    IInterface* Identite;  // the component's IInterface, as it names itself when destroyed
  };
  std::unordered_map<TGUID, TExtension, HachageGuid> FExtensions;
};

}  // namespace qv
