#include "base/tables/TableQV_FonctionDansEntreprise.h"

QV_TABLE_QV_INSTANCE(qv::TypeFonctionDansEntreprise)

namespace qv {

TXiFonctionDansEntreprise_Base::TXiFonctionDansEntreprise_Base() {
  DeclarerIndex({IndexUnique<TypeFonctionDansEntreprise>({"Nom"})});
}

TXiFonctionDansEntreprise::TXiFonctionDansEntreprise() {
  DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::NonReference());
}

}  // namespace qv
