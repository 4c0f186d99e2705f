// The users base's application notifications (addressed to administrative users): the shared
// notification table, the targets (who it is for, and whether they read it) and the contexts
// (the objects it is about, by genre).
#pragma once

#include <cstdint>
#include <vector>

#include "CommunProduits/tables/TableCP_NotificationApplicative.h"
#include "core/base/Enumeration.h"
#include "core/base/Fichiers.h"
#include "core/base/vocabulary/Administration.h"
#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {

class TXiUtilisateur;


struct TypeCibleNotificationApplicative {
  uint32_t Ident = 0;
  uint32_t NumeroNotificationApplicative = 0;
  uint32_t NumeroUtilisateur = 0;
  bool Lu = false;
};
QV_ENREGISTREMENT(TypeCibleNotificationApplicative, Ident, NumeroNotificationApplicative, NumeroUtilisateur, Lu)

struct TypeContexteNotificationApplicative {
  uint32_t Ident = 0;
  uint32_t NumeroNotificationApplicative = 0;
  TypeGenreContexteNotifApp GenreContexte = GContexteNotif_Utilisateur;
  uint32_t NumeroContexte = 0;
  TypeOctets Info;
};
QV_ENREGISTREMENT(TypeContexteNotificationApplicative, Ident, NumeroNotificationApplicative, GenreContexte,
                  NumeroContexte, Info)

// One context to create.
struct TypeCreationContexteNotificationApplicative {
  TypeGenreContexteNotifApp GenreContexte = GContexteNotif_Utilisateur;
  uint32_t NumeroContexte = 0;
  TypeOctets Info;
};
using TypeTableauContexteNotifApp = std::vector<TypeCreationContexteNotificationApplicative>;

extern template class TXiClientServeur<TypeCibleNotificationApplicative>;
extern template class TXiClientServeur<TypeContexteNotificationApplicative>;

// The planning base's table of the same record has its own class.
class TXiNotificationApplicativeUTI : public TXiNotificationApplicativeCP {
  QV_CLASSE(TXiNotificationApplicativeUTI, TXiNotificationApplicativeCP)
  TXiNotificationApplicativeUTI() = default;
};

class TXiCibleNotificationApplicative_Base : public TXiClientServeur<TypeCibleNotificationApplicative> {
  QV_CLASSE(TXiCibleNotificationApplicative_Base, TXiClientServeur_)
  TXiCibleNotificationApplicative_Base(TXiNotificationApplicativeUTI* ANotifications, TXiUtilisateur* AUtilisateurs);
  void DeclarerReferencements() override;

protected:
  TXiNotificationApplicativeUTI* FNotifications;
  TXiUtilisateur* FUtilisateurs;
  TIndexComparaison<TypeCibleNotificationApplicative>* FIndexNotificationUtilisateur;
  TIndexComparaison<TypeCibleNotificationApplicative>* FIndexUtilisateur;
};

class TXiCibleNotificationApplicative : public TXiCibleNotificationApplicative_Base {
  QV_CLASSE(TXiCibleNotificationApplicative, TXiCibleNotificationApplicative_Base)
  using TXiCibleNotificationApplicative_Base::TXiCibleNotificationApplicative_Base;
};

class TXiContexteNotificationApplicative_Base : public TXiClientServeur<TypeContexteNotificationApplicative> {
  QV_CLASSE(TXiContexteNotificationApplicative_Base, TXiClientServeur_)
  TXiContexteNotificationApplicative_Base(TXiNotificationApplicativeUTI* ANotifications, TXiUtilisateur* AUtilisateurs);
  void DeclarerReferencements() override;

protected:
  TXiNotificationApplicativeUTI* FNotifications;
  TXiUtilisateur* FUtilisateurs;
  TIndexComparaison<TypeContexteNotificationApplicative>* FIndexNotification;
  TIndexComparaison<TypeContexteNotificationApplicative>* FIndexGenreContexte;
};

class TXiContexteNotificationApplicative : public TXiContexteNotificationApplicative_Base {
  QV_CLASSE(TXiContexteNotificationApplicative, TXiContexteNotificationApplicative_Base)
  using TXiContexteNotificationApplicative_Base::TXiContexteNotificationApplicative_Base;
};

}  // namespace qv
