// Interfaces in the COM style: abstract classes identified by a GUID, with one query by
// GUID and a reference count that is plain arithmetic (one thread at a time). TRef<I> is
// the one smart pointer that holds them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/base/Guid.h"

namespace qv {

inline constexpr int32_t S_OK = 0;
inline constexpr int32_t E_NOINTERFACE = static_cast<int32_t>(0x80004002u);

// Declares the identifier of an interface inside its class.
#define QV_INTERFACE(TEXTE_GUID) static constexpr ::qv::TGUID IID = ::qv::TGUID::De(TEXTE_GUID)

struct IInterface {
  QV_INTERFACE("{00000000-0000-0000-C000-000000000046}");
  // Status S_OK with a counted reference in *AObj, or E_NOINTERFACE with *AObj untouched.
  virtual int32_t QueryInterface(const TGUID& AIID, void** AObj) = 0;
  virtual int32_t _AddRef() = 0;
  virtual int32_t _Release() = 0;

protected:
  ~IInterface() = default;
};

template <class I>
concept Interface = std::is_base_of_v<IInterface, I> && requires { I::IID; };

// Counted reference to an interface. Copies take a reference, destruction drops it.
template <class I>
class TRef {
public:
  TRef() = default;
  TRef(std::nullptr_t) {}
  TRef(I* AInterface) : FInterface(AInterface) {
    if (FInterface) FInterface->_AddRef();
  }
  TRef(const TRef& AAutre) : TRef(AAutre.FInterface) {}
  TRef(TRef&& AAutre) noexcept : FInterface(std::exchange(AAutre.FInterface, nullptr)) {}
  template <class J>
    requires std::is_convertible_v<J*, I*>
  TRef(const TRef<J>& AAutre) : TRef(static_cast<I*>(AAutre.Get())) {}
  ~TRef() {
    if (FInterface) FInterface->_Release();
  }

  TRef& operator=(TRef AAutre) noexcept {
    std::swap(FInterface, AAutre.FInterface);
    return *this;
  }

  // Takes over a reference already counted (the out value of a QueryInterface).
  static TRef Adopter(I* AInterface) {
    TRef LRef;
    LRef.FInterface = AInterface;
    return LRef;
  }

  I* Get() const { return FInterface; }
  I* operator->() const { return FInterface; }
  I& operator*() const { return *FInterface; }
  explicit operator bool() const { return FInterface != nullptr; }
  void Reset() { *this = nullptr; }

  friend bool operator==(const TRef& A, const TRef& B) { return A.FInterface == B.FInterface; }
  friend bool operator==(const TRef& A, std::nullptr_t) { return A.FInterface == nullptr; }

private:
  I* FInterface = nullptr;
};

// The interface I of an object, or nil when it does not implement it.
template <Interface I>
TRef<I> Interroger(IInterface* ASource) {
  void* LObjet = nullptr;
  if (!ASource || ASource->QueryInterface(I::IID, &LObjet) != S_OK) return nullptr;
  return TRef<I>::Adopter(static_cast<I*>(LObjet));
}

template <Interface I, class J>
TRef<I> Interroger(const TRef<J>& ASource) {
  return Interroger<I>(static_cast<IInterface*>(ASource.Get()));
}

}  // namespace qv
