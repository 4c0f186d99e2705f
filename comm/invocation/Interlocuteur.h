// IInterlocuteur: the peer of a connection as the data layers see it: the proxies of the
// services it offers, and whether what it serves lies on another server. A base's
// interlocutor also addresses the notifications of the base to its connected clients.
#pragma once

#include <cstdint>
#include <vector>

#include "comm/invocation/ListeProxiesServicesInvocables.h"
#include "core/serialisation/Formatter.h"

namespace qv {

using TypeIdInterlocuteurs = std::vector<TGUID>;

struct IInterlocuteur : IInterface {
  QV_INTERFACE("{3C2E7B51-8F0A-4D6E-A1B9-52D04C7E9A16}");
  // Nil when it offers none.
  virtual TListeProxiesServicesInvocables* ListeProxiesServices() = 0;
  // True for a base reached through another server.
  virtual bool EstDistant() = 0;
};

// Notification flag: for the interlocutor's current target only.
inline constexpr int32_t KOptionNotificationCible = 0x2000;

struct IInterlocuteurNotifications : IInterface {
  QV_INTERFACE("{0B7E5D92-4A61-4C3F-9E28-7D15A6C4B3E0}");
  virtual TypeIdInterlocuteurs InterlocuteursConnectes() = 0;
  // With KOptionNotificationCible and a target that is not null, only the target accepts.
  virtual bool AccepteNotification(const TGUID& AIdInterlocuteur, int32_t AOptions) = 0;
  virtual TypeOctets DonneesAnnexes(int32_t AOptions) = 0;
  // Who this side is: the emitter of its commands, the recipient of notifications.
  virtual TGUID Identite() = 0;
  virtual TGUID GetIdCible() = 0;
  virtual void SetIdCible(const TGUID& AId) = 0;
  // The proxies identifier of the base's secondary notifier; null when it has none.
  virtual TGUID IdProxiesNotifieurSecondaire() = 0;
};

}  // namespace qv
