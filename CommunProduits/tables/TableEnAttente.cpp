#include "CommunProduits/tables/TableEnAttente.h"

namespace qv {

template class TXiClientServeur<TypeArticleEnAttente>;

}  // namespace qv
