#include "base/tables/TableQV_ModuleNotation.h"

QV_TABLE_QV_INSTANCE(qv::TypeModuleNotation)

namespace qv {

void TXiModuleNotation::DeclarerIndexTable() { DeclarerIndex({IndexUnique<TypeModuleNotation>({"NumeroRessource", "GenreRessourceHistorique", "Ordre"}),
                 IndexNonUnique<TypeModuleNotation>({"NumeroRessource", "GenreRessourceHistorique", "Libelle"})}); }

}  // namespace qv
