#include "base/tables/TableQV_EleveHistorique.h"

QV_TABLE_QV_INSTANCE(qv::TypeEleveHistorique)

namespace qv {

TXiEleveHistorique_Base::TXiEleveHistorique_Base() {
  DeclarerIndex({IndexUnique<TypeEleveHistorique>({"Nom", "Prenom", "DateNaissance", "NumeroNational"})});
}

}  // namespace qv
