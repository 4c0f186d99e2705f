#include "base/tables/TableQV_CoutHoraire.h"

QV_TABLE_QV_INSTANCE(qv::TypeCoutHoraire)

namespace qv {

using T = TypeCoutHoraire;

TXiCoutHoraire_Base::TXiCoutHoraire_Base() {
  DeclarerIndex({IndexUnique<T>({"Genre", "Libelle"}), IndexNonUnique<T>({"Genre", "Valeur"})});
}

TXiCoutHoraire::TXiCoutHoraire() { DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::NonReference()); }

}  // namespace qv
