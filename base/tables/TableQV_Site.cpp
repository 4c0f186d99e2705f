#include "base/tables/TableQV_Site.h"

QV_TABLE_QV_INSTANCE(qv::TypeSite)

namespace qv {

using T = TypeSite;

TXiSite::TXiSite() {
  DeclarerIndex({IndexUnique<T>({"Nom"}), IndexNonUnique<T>({"EstParDefaut"})});
  DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::Predicat([this](uint32_t N) { return !EstSiteParDefaut(N); }));
}

void TXiSite::InitialiserArticle(T& ARecord) const {
  TXiSite_Base::InitialiserArticle(ARecord);
  ARecord.Nom.clear();
  ARecord.Couleur = CouleurFaceBouton;
  ARecord.EstParDefaut = false;
}

uint32_t TXiSite::SiteParDefaut(uint8_t AUsage) const {
  if (AUsage == usCours) return 0;
  return NumeroPar(2, 1, &T::EstParDefaut, true);
}

}  // namespace qv
