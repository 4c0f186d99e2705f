#include "base/tables/TableQV_FormatImpression.h"

#include "CommunProduits/fichiers/XiFichierExterne.h"

QV_TABLE_QV_INSTANCE(qv::TypeFormatImpression)

namespace qv {

using T = TypeFormatImpression;

TXiFormatImpression_Base::TXiFormatImpression_Base(TXiFichierExterne* AFichiersExternes)
    : FFichiersExternes(AFichiersExternes) {
  DeclarerIndex({IndexUnique<T>({"GenreFormat", "NomDuFormat"}),
                 IndexUnique<T>({"GenreFormat", "!DateModification", "NomDuFormat"}),
                 IndexNonUnique<T>({"NumeroFichierExterne"})});
  DeclarerReferences({ReferenceParNumero("NumeroFichierExterne", AFichiersExternes, false)});
}

}  // namespace qv
