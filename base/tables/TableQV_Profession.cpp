#include "base/tables/TableQV_Profession.h"

QV_TABLE_QV_INSTANCE(qv::TypeProfession)

namespace qv {

TXiProfession_Base::TXiProfession_Base() {
  DeclarerIndex({IndexNonUnique<TypeProfession>({"Code"}), IndexUnique<TypeProfession>({"Libelle"})});
}

TXiProfession::TXiProfession() { DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::NonReference()); }

}  // namespace qv
