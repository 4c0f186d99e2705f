// A base's invocable service fetched by its interface.
#pragma once

#include "core/serialisation/ServiceInvocable.h"
#include "model/records/BaseXi.h"

namespace qv {

// The service I of the base's proxy list; raises "Service non recensé %s" when the base
// offers none.
template <class I>
TRef<I> ServiceDeBase(const TBaseXi& ABaseXi) {
  const TRef<I> L = Interroger<I>(ABaseXi.GetService(I::IID));
  if (!L) LeverProxyNonRecense(I::IID);
  return L;
}

}  // namespace qv
