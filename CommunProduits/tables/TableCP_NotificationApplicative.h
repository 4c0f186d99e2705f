// The notifications the application raises for its users (messages not shown, services to
// check), and the instancier that stores them; a product names its own table class.
#pragma once

#include <cstdint>
#include <string>

#include "CommunProduits/tables/ZudTableCP.h"
#include "core/base/Fichiers.h"
#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {

class TZurUriz;

struct TypeNotificationApplicativeCP {
  uint32_t Ident = 0;
  int32_t Genre = 0;
  TDateTime Date = 0;
  std::string Titre;
  std::string Message;
  friend bool operator==(const TypeNotificationApplicativeCP&, const TypeNotificationApplicativeCP&) = default;
};
QV_ENREGISTREMENT(TypeNotificationApplicativeCP, Ident, Genre, Date, Titre, Message)
extern template class TXiClientServeur<TypeNotificationApplicativeCP>;

class TXiNotificationApplicativeCP : public TXiClientServeur<TypeNotificationApplicativeCP> {
  QV_CLASSE(TXiNotificationApplicativeCP, TXiClientServeur_)
  TXiNotificationApplicativeCP();
};

class TZudNotificationApplicativeCP : public TZudTableCPSansReference<TypeNotificationApplicativeCP> {
  QV_CLASSE(TZudNotificationApplicativeCP, TZudXiTrans)
  using TZudTableCPSansReference::TZudTableCPSansReference;
};

class TInstanciateurNotificationApplicativeCP {
public:
  static constexpr const char* KNomStocke = "NOTIFICATIONAPPLICATIVE";
  virtual ~TInstanciateurNotificationApplicativeCP() = default;
  // The table class of the product.
  virtual TClassXiCS GetClassXi() const = 0;
  // The stored table; nil for a base older than the table.
  TZudXi* Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne, bool ACacheServeurOptimise) const;
};

}  // namespace qv
