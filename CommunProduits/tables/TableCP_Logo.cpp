#include "CommunProduits/tables/TableCP_Logo.h"

namespace qv {

template class TXiClientServeur<TypeLogoCP>;

TXiLogoCP::TXiLogoCP() { CreerIndex(false, {"Libelle"}); }

}  // namespace qv
