// Notifications that reach the clients in step with the changes of a base: instead of
// calling the clients, these invokers turn a call into a notification command on the
// base's block "NOTIFICATIONS" and emit it like any modification command, so that it is
// kept by the open transaction, dropped by a rollback and broadcast by the commit in order
// with the other commands. Each client delivers it when it is among its recipients.
#pragma once

#include <cstdint>

#include "comm/invocation/DeclProxyNotification.h"
#include "model/basefiles/ZurUrizTrans.h"

namespace qv {

class TInvocateurCommandeNotification : public TAvecInterfaces<TObjetInterfacable, IInvocateurService> {
public:
  TInvocateurCommandeNotification(TZurUrizTrans& AZurUriz, uint32_t AValeur);

  int32_t GetTypeDeClient() override { return static_cast<int32_t>(FValeur); }
  bool GetSansReponse() override { return true; }
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return FContexte; }

protected:
  // Raises when the base has no block "NOTIFICATIONS".
  void EmettreNotification(const TGUID& AIdInterface, int32_t AIndiceMethode, const TypeOctets& AParametres, int32_t AOptions,
                           TypeIdInterlocuteurs ADestinataires, uint32_t AIdentCallback);
  // The base's interlocutor: who is connected, who accepts, the annex data; nil when none.
  TRef<IInterlocuteur> Interlocuteur();

  TZurUrizTrans& FZurUriz;

private:
  uint32_t FValeur;
  TRef<IContexteSerialisation> FContexte;
};

// To every connected client that accepts the notification.
class TZudInvocateurNotifications : public TInvocateurCommandeNotification {
public:
  using TInvocateurCommandeNotification::TInvocateurCommandeNotification;
  void Invoquer(TypeOctets& AResultat, const TGUID& AIdInterface, uint32_t AIndiceMethode, const TypeOctets& AParametres,
                int32_t AOptions, bool AAsynchrone) override;
};

// The callbacks of one client; its end is notified to that client with method number -1.
class TInvocateurCommandeNotificationCallback : public TInvocateurCommandeNotification {
public:
  TInvocateurCommandeNotificationCallback(TZurUrizTrans& AZurUriz, uint32_t AValeur, const TGUID& ADestinataire,
                                          int32_t AIdentCallback, int32_t AOptionsSupplementaires);
  ~TInvocateurCommandeNotificationCallback() override;
  void Invoquer(TypeOctets& AResultat, const TGUID& AIdInterface, uint32_t AIndiceMethode, const TypeOctets& AParametres,
                int32_t AOptions, bool AAsynchrone) override;

private:
  TGUID FDestinataire;
  int32_t FIdentCallback;
  int32_t FOptionsSupplementaires;
};

class TFabriqueInvocateursCommandesNotificationsCallbacks
    : public TAvecInterfaces<TObjetInterfacable, IFabriqueInvocateursInterlocuteurs> {
public:
  TFabriqueInvocateursCommandesNotificationsCallbacks(TZurUrizTrans& AZurUriz, uint32_t AValeur)
      : TAvecInterfaces(true), FZurUriz(AZurUriz), FValeur(AValeur) {}
  // Serves only the base's own interlocutor.
  void CreerInvocateurCallback(TRef<IInvocateurService>& AInvocateur, IInterlocuteur* AInterlocuteur,
                               const TGUID& ADestinataire, int32_t AIdentCallback, int32_t AOptionsSupplementaires) override;
  // Makes no invoker of services: a base's commands only carry notifications.
  void Creer(TRef<IInvocateurService>& AInvocateur, IInterlocuteur*, const TGUID&, int32_t, int32_t) override { AInvocateur = nullptr; }

private:
  TZurUrizTrans& FZurUriz;
  uint32_t FValeur;
};

// The broadcast invoker of a base.
TRef<IInvocateurService> CreerInvocateurNotifications(TZurUrizTrans& AZurUriz, uint32_t AValeur);

}  // namespace qv
