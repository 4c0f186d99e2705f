// The notifications a served planning base sends its clients besides the commands of its
// transactions, and their declaration on the base's interlocutor: one generic proxy per
// interface, in a fixed order; the declarations of other parts fill their slots.
#pragma once

#include <cstdint>
#include <vector>

#include "base/serveur/NotifQV_CompactageFractionnementCS.h"
#include "core/serialisation/ServiceInvocable.h"

namespace qv {

class TBaseXiQV;
class TZurUrizTrans;

QV_INTERFACE_INVOCABLE(INotifIndispoRessourceCS, "{469D6161-883F-494A-9514-315974F1046D}",
                       (void, ApresModificationIndispoRessource, (uint32_t, AIdentRessource)));

QV_INTERFACE_INVOCABLE(INotifieurModificationParametreBaseLibelle, "{15B9574A-B549-468D-9FE1-D360B459C440}",
                       (void, ApresModificationParametreBaseLibelle));

QV_INTERFACE_INVOCABLE(INotifNotificationApplicative, "{9B3CDE45-6F45-4812-8441-E1CBF983972A}",
                       (void, SurCreationNotificationApplicativeEnBase, (uint32_t, ANumeroNotificationApplicative)),
                       (void, SurMarquageLuPourCible, (uint32_t, ANumeroCible)),
                       (void, SurSuppressionNotification, (uint32_t, ANumeroNotificationApplicative)),
                       (void, SurSuppressionTableauCibles, (const std::vector<uint32_t>&, ANumerosCible)),
                       (void, SurModificationTableauCibles, (uint32_t, ANumeroNotificationApplicative),
                        (const std::vector<uint32_t>&, ANumerosCibleAjoutees),
                        (const std::vector<uint32_t>&, ANumerosCibleSupprimees)));

QV_INTERFACE_INVOCABLE(INotifParametreTemps, "{2D7B5E94-0C61-4A3F-8E27-B9F416C3D05A}",
                       (void, FinChangementPremiereDateAvecRollBack), (void, FinChangementNombreSemaineAvecRollBack));

// The options every notification proxy of a served base is made with.
inline constexpr int32_t KOptionsProxiesNotificationsBaseQV = 8196;

// Declares, in their order, the notification proxies of a served base on its interlocutor:
// first those that travel with the transaction's commands (AMode: the options of their
// invoker), then those sent directly to the connected clients.
void DeclarerProxiesNotifications(TBaseXiQV& ABaseXiQV, TZurUrizTrans& AZurUriz, uint32_t AMode);

}  // namespace qv
