// TObjetInterfacable: the reference-counted object behind almost every interface of the
// system. It may free itself with its last reference, or belong to its creator; it may be
// aggregated under a controller that then carries its count; and it turns two lifetime
// mistakes (a second destruction, freeing an object still referenced) into errors.
//
// A class lists the interfaces it implements with TAvecInterfaces:
//   class TJournal : public TAvecInterfaces<TObjetInterfacable, IJournal> { … };
#pragma once

#include "core/base/Interface.h"
#include "core/base/Objet.h"

namespace qv {

struct IAvecConteneur : IInterface {
  QV_INTERFACE("{9F05F894-1D75-4419-9290-49726A62FAA8}");
  virtual TRef<IInterface> GetControleur() = 0;
  virtual bool AttacherAControleur(IInterface* AControleur, bool ADeleguerQueryInterface) = 0;
};

// Told by an aggregated object that it is being destroyed, so that the controller forgets
// the pointer it keeps to it (see TObjetInterfacableExtensible).
struct IControleurAgregation : IInterface {
  QV_INTERFACE("{6B1F3E52-2C0D-4E8A-9A57-0D4C5E1B7A31}");
  virtual void AgregeDetruit(IInterface* AAgrege) = 0;
};

class TObjetInterfacable : public TObjet, public IAvecConteneur {
  QV_CLASSE(TObjetInterfacable, TObjet)

  explicit TObjetInterfacable(bool AAutoLiberation);
  ~TObjetInterfacable() override;

  int32_t QueryInterface(const TGUID& AIID, void** AObj) override;
  int32_t _AddRef() override;
  int32_t _Release() override;
  TRef<IInterface> GetControleur() override;
  bool AttacherAControleur(IInterface* AControleur, bool ADeleguerQueryInterface) override;

  // Frees the object as soon as nothing holds it: now when unreferenced, else on its
  // next fall to 0.
  void LibererDesQuePossible();
  // Hands the object to whoever holds its pointer: it no longer frees itself when its count
  // falls to 0, whatever its class's rule; that holder frees it.
  void ConfierAuDetenteur() { FAutoLiberation = false; }

  // The object's identity as IInterface (the one pointer registries compare).
  IInterface* EnInterface() { return static_cast<IAvecConteneur*>(this); }
  // Called by a controller being destroyed on the components it leaves to their owners:
  // they become free-standing again rather than keep a pointer to it.
  void OublierControleurDetruit() {
    FControleur = nullptr;
    FDeleguerQueryInterface = false;
  }
  int32_t NbReferences() const { return FNbReferences; }

  void AfterConstruction() override;
  void BeforeDestruction() override;

protected:
  // Finds the interface AIID among those the class and its bases declare; on success
  // *AObj holds a counted reference.
  virtual bool ObtenirInterface(const TGUID& AIID, void** AObj);
  void LibererInstance() override;

private:
  int32_t FNbReferences = 0;
  IInterface* FControleur = nullptr;  // holds no count of its own
  bool FDeleguerQueryInterface = false;
  bool FAutoLiberation;
  bool FConstruit = false;
  bool FEnDestruction = false;
};

// Adds the interfaces I... to TBase: they are found by ObtenirInterface before those of
// TBase, and every interface branch shares TBase's count and query.
template <class TBase, Interface... I>
class TAvecInterfaces : public TBase, public I... {
public:
  using TBase::TBase;

  int32_t QueryInterface(const TGUID& AIID, void** AObj) override { return TBase::QueryInterface(AIID, AObj); }
  int32_t _AddRef() override { return TBase::_AddRef(); }
  int32_t _Release() override { return TBase::_Release(); }

protected:
  bool ObtenirInterface(const TGUID& AIID, void** AObj) override {
    IInterface* LTrouve = nullptr;
    void* LVue = nullptr;
    (void)((AIID == I::IID && (LVue = static_cast<I*>(this), LTrouve = static_cast<I*>(this), true)) || ...);
    if (!LTrouve) return TBase::ObtenirInterface(AIID, AObj);
    LTrouve->_AddRef();
    *AObj = LVue;
    return true;
  }
};

// The interface I of an object, found by query: unambiguous however many branches the
// object's class has.
template <Interface I>
TRef<I> InterfaceDe(TObjetInterfacable* AObjet) {
  return AObjet ? Interroger<I>(AObjet->EnInterface()) : nullptr;
}

// Counted reference to an object's IInterface, for registries and controllers.
inline TRef<IInterface> EnInterface(TObjetInterfacable* AObjet) {
  return AObjet ? TRef<IInterface>(AObjet->EnInterface()) : nullptr;
}

}  // namespace qv
