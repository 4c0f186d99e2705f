#include "base/tables/TableQV_ClassePrepaDer.h"

QV_TABLE_QV_INSTANCE(qv::TypeClassePrepaDer)

namespace qv {

using T = TypeClassePrepaDer;

TXiClassePrepaDer_Base::TXiClassePrepaDer_Base() {
  DeclarerIndex({IndexUnique<T>({"Code"}), IndexUnique<T>({"Annee", "Genre", "Nom"}), IndexUnique<T>({"Annee", "Genre", "Code"})});
}

uint32_t TXiClassePrepaDer::NumeroParAnneeGenreNom(int32_t AAnnee, TypeGenreClassePrepa AGenre, const std::string& ANom) const {
  return NumeroPar(2, 0, &T::Annee, AAnnee, &T::Genre, AGenre, &T::Nom, ANom);
}

}  // namespace qv
