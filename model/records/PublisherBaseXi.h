// The publisher of a base's changes: table operations go to the callbacks subscribed for
// that table and for every table; parameter changes go through the event tree. Nothing is
// told while the base's transaction is local, and a subscriber's failure never reaches
// the operation that notified.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "comm/invocation/Methode.h"
#include "model/records/ParametresBase.h"

namespace qv {

class TBaseXi;
class TXiClientServeur_;

// Kinds of operation: 0 to 6, named by NomGenreOperation.
inline constexpr uint8_t KNotifGenerique = 0, KAvantCreation = 1, KApresCreation = 2, KAvantModification = 3,
                         KApresModification = 4, KAvantSuppression = 5, KApresSuppression = 6;

struct TypeOperationXi {
  uint8_t Genre = KNotifGenerique;
  TXiClientServeur_* Table = nullptr;
  std::vector<uint32_t> Numeros;
  std::vector<const void*> Articles;  // the records as the caller handed them
};

using TypeCallbackNotificationXi = TypeMethode<void(const TypeOperationXi&)>;

class TPublisherBaseXi : public TPublisherParametresBase {
public:
  explicit TPublisherBaseXi(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

  bool EstEnTransactionLocale() override;
  // Also silence "XICS" while any inhibition is held.
  void InhiberEvenementsBase() override;
  void DesinhiberEvenementsBase() override;
  void NotifierParametreBase(TParametresBase* AParametreBase, uint8_t AOperation, const std::string& ANomParametre,
                             void* AArg) override;

  // The subscriptions to the event tree stay reachable beside those to the tables.
  using TPublisherParametresBase::Abonner;
  using TPublisherParametresBase::Desabonner;
  // ATable nil: every table. False, and nothing added, when already subscribed there.
  bool Abonner(TypeCallbackNotificationXi ACallback, TXiClientServeur_* ATable);
  bool Desabonner(TypeCallbackNotificationXi ACallback, TXiClientServeur_* ATable);
  void NotifierOperation(TXiClientServeur_* ATable, uint8_t AGenre, std::span<const uint32_t> ANumeros,
                         std::span<const void* const> AArticles);
  int32_t CompteurInhibition() const { return FCompteurInhibition; }

private:
  using TypeAbonnes = std::vector<TypeCallbackNotificationXi>;
  TypeAbonnes* Abonnes(TXiClientServeur_* ATable);
  void Appeler(TXiClientServeur_* ATable, const TypeOperationXi& AOperation);

  TBaseXi* FBaseXi;
  int32_t FCompteurInhibition = 0;
  std::vector<std::pair<TXiClientServeur_*, TypeAbonnes>> FAbonnes;  // a list per table, in first-subscription order
};

}  // namespace qv
