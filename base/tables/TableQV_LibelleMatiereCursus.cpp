#include "base/tables/TableQV_LibelleMatiereCursus.h"

QV_TABLE_QV_INSTANCE(qv::TypeLibelleMatiereCursus)

namespace qv {

using T = TypeLibelleMatiereCursus;

TXiLibelleMatiereCursus_Base::TXiLibelleMatiereCursus_Base() { DeclarerIndex({IndexNonUnique<T>({"Libelle"})}); }

std::vector<uint32_t> TXiLibelleMatiereCursus::ListeParLibelle(const std::string& ALibelle) const {
  return ListePar(1, 0, &T::Libelle, ALibelle);
}

}  // namespace qv
