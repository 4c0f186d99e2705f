// The application notifications shared by the products: a dated message of a kind, with an
// enciphered title and text and an expiry date. The planning bases and the users base keep
// them in the same record; this unit holds the record, the shared table, the stored records
// of every layout and the planning's stored forms with their instancier (a product names its
// own table class).
#pragma once

#include <cstdint>
#include <string>

#include "core/base/Enumeration.h"
#include "core/base/Fichiers.h"
#include "core/crypto/ChaineChiffree.h"
#include "core/serialisation/Enregistrement.h"
#include "model/basefiles/ZudXiTrans.h"
#include "model/records/XiClientServeur.h"

namespace qv {

class TZurUriz;

QV_ENUMERATION(TypeGenreNotificationApplicative, GNotifApp_ModifCours, GNotifApp_Sondage, GNotifApp_ReservationSalle,
               GNotifApp_ConvocationVS, GNotifApp_DemandeDocument, GNotifApp_Securite, GNotifApp_TravauxMaintenance,
               GNotifApp_TravauxSecretariat, GNotifApp_ObservationEleve, GNotifApp_DepotCorrige,
               GNotifApp_ConseilSecurite, GNotifApp_TravauxInformatique, GNotifApp_NouveauDocumentTelechargeable,
               GNotifApp_DroitsIENAValider, GNotifApp_DroitsCollectiviteAValider, GNotifApp_CommEtablissement,
               GNotifApp_AnalyseSecurite, GNotifApp_NouveauBilletBlog, GNotifApp_SynchroCloudVexor,
               GNotifApp_DossierStageDisponible, GNotifApp_NotifPartenaire, GNotifApp_RelanceActu, GNotifApp_Devoir)

// A stored kind byte: beyond the enumeration, the first kind.
inline TypeGenreNotificationApplicative GenreNotificationDepuisOctet(uint8_t AOctet) {
  return AOctet <= GNotifApp_Devoir ? static_cast<TypeGenreNotificationApplicative>(AOctet) : GNotifApp_ModifCours;
}

struct TypeNotificationApplicativeCP {
  uint32_t Ident = 0;
  TypeGenreNotificationApplicative GenreNotifApp = GNotifApp_ModifCours;
  TypeChaineChiffree Titre;
  TypeChaineChiffree Message;
  TDateTime DateExpiration = 0;
  TDateTime DateCreation = 0;
};
QV_ENREGISTREMENT(TypeNotificationApplicativeCP, Ident, GenreNotifApp, Titre, Message, DateExpiration, DateCreation)

// Stored from 8.0.6 (users base) and 2021.0.0 (planning bases).
struct TypeZudNotificationApplicative {
  uint32_t Ident = 0;
  uint8_t GenreNotifApp = 0;
  TypeZudChaineChiffree Titre;
  TypeZudChaineChiffree Message;
  TDateTime DateExpiration = 0;
  TDateTime DateCreation = 0;
};
QV_ENREGISTREMENT(TypeZudNotificationApplicative, Ident, GenreNotifApp, Titre, Message, DateExpiration, DateCreation)

// The older layout: the same bytes, the enciphered texts taken as they are (never
// re-enciphered on reading).
struct TypeZudNotificationApplicativeAvant2021_0_0 {
  uint32_t Ident = 0;
  uint8_t GenreNotifApp = 0;
  TypeZudChaineChiffree Titre;
  TypeZudChaineChiffree Message;
  TDateTime DateExpiration = 0;
  TDateTime DateCreation = 0;
};
QV_ENREGISTREMENT(TypeZudNotificationApplicativeAvant2021_0_0, Ident, GenreNotifApp, Titre, Message, DateExpiration,
                  DateCreation)
using TypeZudNotificationApplicativeAvant_8_0_6 = TypeZudNotificationApplicativeAvant2021_0_0;

// The conversions every stored form of notifications shares; ARechiffrer re-enciphers a
// stored text with the table's current key.
template <class FRechiffrer>
void NotificationDepuisStocke(const TypeZudNotificationApplicative& AZud, TypeNotificationApplicativeCP& AArticle,
                              FRechiffrer ARechiffrer) {
  AArticle.Ident = AZud.Ident;
  AArticle.GenreNotifApp = GenreNotificationDepuisOctet(AZud.GenreNotifApp);
  AArticle.Titre = ARechiffrer(AZud.Titre);
  AArticle.Message = ARechiffrer(AZud.Message);
  AArticle.DateExpiration = AZud.DateExpiration;
  AArticle.DateCreation = AZud.DateCreation;
}
void NotificationDepuisStockeAncien(const TypeZudNotificationApplicativeAvant2021_0_0& AZud,
                                    TypeNotificationApplicativeCP& AArticle);
void NotificationVersStocke(const TypeNotificationApplicativeCP& AArticle, TypeZudNotificationApplicative& AZud);

extern template class TXiClientServeur<TypeNotificationApplicativeCP>;

class TXiNotificationApplicativeCP_Base : public TXiClientServeur<TypeNotificationApplicativeCP> {
  QV_CLASSE(TXiNotificationApplicativeCP_Base, TXiClientServeur_)
  TXiNotificationApplicativeCP_Base();

protected:
  TIndexComparaison<TypeNotificationApplicativeCP>* FIndexGenreTitre;
  TIndexComparaison<TypeNotificationApplicativeCP>* FIndexDateCreation;
};

class TXiNotificationApplicativeCP : public TXiNotificationApplicativeCP_Base {
  QV_CLASSE(TXiNotificationApplicativeCP, TXiNotificationApplicativeCP_Base)
  TXiNotificationApplicativeCP() = default;
};

class TZudNotificationApplicative
    : public TZudXiTransType<TypeNotificationApplicativeCP, TypeZudNotificationApplicative> {
  QV_CLASSE(TZudNotificationApplicative, TZudXiTrans)
  using TZudXiTransType::TZudXiTransType;
  void StockeVersArticle(TRef<IResultat>& AResultat, const TypeZudNotificationApplicative& AStocke,
                         TypeNotificationApplicativeCP& AArticle, uint8_t AMode) override;
  void ArticleVersStocke(TRef<IResultat>& AResultat, const TypeNotificationApplicativeCP& AArticle,
                         TypeZudNotificationApplicative& AStocke, uint8_t AMode, uint32_t ANumero) override;
};

class TZudNotificationApplicative2021_0_0
    : public TZudXiTransTypeAncien<TypeNotificationApplicativeCP, TypeZudNotificationApplicativeAvant2021_0_0> {
  QV_CLASSE(TZudNotificationApplicative2021_0_0, TZudXiTrans)
  using TZudXiTransTypeAncien::TZudXiTransTypeAncien;
  void StockeVersArticle(TRef<IResultat>& AResultat, const TypeZudNotificationApplicativeAvant2021_0_0& AStocke,
                         TypeNotificationApplicativeCP& AArticle, uint8_t AMode) override;
};

// The planning bases' registration: "NOTIFICATIONAPPLICATIVE", the older layout below
// 2021.0.0; a base of this product or of the first product of the family keeps the table
// from 20.0.0.0 on, the others always.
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
