#include "base/tables/TableQV_ModaliteAdmission.h"

QV_TABLE_QV_INSTANCE(qv::TypeModaliteAdmission)

namespace qv {

TXiModaliteAdmission_Base::TXiModaliteAdmission_Base() {
  DeclarerIndex({IndexUnique<TypeModaliteAdmission>({"Libelle"})});
}

TXiModaliteAdmission::TXiModaliteAdmission() {
  DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::NonReference());
}

}  // namespace qv
