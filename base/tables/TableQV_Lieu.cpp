#include "base/tables/TableQV_Lieu.h"

#include "base/tables/TableQV_Pays.h"

QV_TABLE_QV_INSTANCE(qv::TypeLieu)

namespace qv {

using T = TypeLieu;

TXiLieu_Base::TXiLieu_Base(TXiPays* APays) : FPays(APays) {
  DeclarerIndex({IndexNonUnique<T>({"NumeroPays"}), IndexNonUnique<T>({"Code"}), IndexUnique<T>({"Libelle"})});
  DeclarerReferences({ReferenceParNumero("NumeroPays", APays, true)});
}

TXiLieu::TXiLieu(TXiPays* APays) : TXiLieu_Base(APays) {
  DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::NonReference());
}

}  // namespace qv
