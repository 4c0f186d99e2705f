// The proxy of a notification interface known by its description only: what a declaration
// of notification proxy hands to the peers that carry the interface's calls.
#pragma once

#include <cstdint>

#include "core/serialisation/InfoServiceInvocable.h"

namespace qv {

class TProxyGeneriqueServiceInvocable : public TAvecInterfaces<TObjetInterfacable, IAvecInfoServiceInvocable> {
public:
  // AValeur: the proxies' own value (-1: none).
  TProxyGeneriqueServiceInvocable(TRef<IInfoServiceInvocable> AInfo, int32_t AValeur, bool AAutoLiberation)
      : TAvecInterfaces(AAutoLiberation), FInfo(std::move(AInfo)), FValeur(AValeur) {}
  TRef<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FInfo; }
  int32_t Valeur() const { return FValeur; }

private:
  TRef<IInfoServiceInvocable> FInfo;
  int32_t FValeur;
};

}  // namespace qv
