// What a subscriber to an interlocutor is told: an interlocutor id that is gone, and each
// delivery of a message, which the subscriber may stop.
#pragma once

#include <cstdint>
#include <vector>

#include "core/base/Guid.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IAbonneInterlocuteur : IInterface {
  QV_INTERFACE("{B4E1C9A2-5D37-4F60-8A1B-3E9C7D0F2465}");
  virtual void InterlocuteurDisparu(const TGUID& AId) = 0;
  // ALivrer comes in True when the message is to be delivered to AId.
  virtual void AutoriserLivraison(const TGUID& AId, uint32_t AFlags, bool& ALivrer) = 0;
};

using TypeAbonnesInterlocuteur = std::vector<TRef<IAbonneInterlocuteur>>;

// A subscriber is held until it unsubscribes; subscribing twice changes nothing.
inline void AjouterAbonne(TypeAbonnesInterlocuteur& AAbonnes, TRef<IAbonneInterlocuteur> AAbonne) {
  if (!AAbonne) return;
  for (const TRef<IAbonneInterlocuteur>& L : AAbonnes)
    if (L.Get() == AAbonne.Get()) return;
  AAbonnes.push_back(std::move(AAbonne));
}

inline void RetirerAbonne(TypeAbonnesInterlocuteur& AAbonnes, IAbonneInterlocuteur* AAbonne) {
  std::erase_if(AAbonnes, [AAbonne](const TRef<IAbonneInterlocuteur>& L) { return L.Get() == AAbonne; });
}

}  // namespace qv
