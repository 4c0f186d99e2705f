#include "base/tables/TableQV_EchelleSondage.h"

QV_TABLE_QV_INSTANCE(qv::TypeEchelleSondage)

namespace qv {

TXiEchelleSondage_Base::TXiEchelleSondage_Base() { DeclarerIndex({IndexUnique<TypeEchelleSondage>({"Libelle"})}); }

// Several flagged scales: the highest number wins.
uint32_t TXiEchelleSondage::EchelleParDefaut() const {
  uint32_t LDefaut = 0;
  for (uint32_t N : Numeros())
    if (ArticleExistant(N).EstDefaut && N > LDefaut) LDefaut = N;
  return LDefaut;
}

}  // namespace qv
