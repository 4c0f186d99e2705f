// A non-owning reference that the referenced object clears when it detaches or goes: the
// subscribers that multicast invokers keep hold one instead of the object, and find nothing
// (and do nothing) once the object is gone.
#pragma once

#include "core/base/ObjetInterfacable.h"

namespace qv {

template <class T>
struct IReferenceIndirecte : IInterface {
  virtual T* GetReference() = 0;
  virtual void SetReference(T* AReference) = 0;
};

template <class T>
class TReferenceIndirecte final : public TObjetInterfacable, public IReferenceIndirecte<T> {
public:
  explicit TReferenceIndirecte(T* AReference = nullptr) : TObjetInterfacable(true), FReference(AReference) {}
  T* GetReference() override { return FReference; }
  void SetReference(T* AReference) override { FReference = AReference; }

  int32_t QueryInterface(const TGUID& AIID, void** AObj) override { return TObjetInterfacable::QueryInterface(AIID, AObj); }
  int32_t _AddRef() override { return TObjetInterfacable::_AddRef(); }
  int32_t _Release() override { return TObjetInterfacable::_Release(); }

  static TRef<IReferenceIndirecte<T>> Creer(T* AReference) {
    return TRef<IReferenceIndirecte<T>>(::qv::Creer<TReferenceIndirecte>(AReference));
  }

private:
  T* FReference;  // not owned
};

}  // namespace qv
