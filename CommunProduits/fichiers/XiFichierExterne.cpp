#include "CommunProduits/fichiers/XiFichierExterne.h"

namespace qv {

template class TXiClientServeur<TypeFichierExterne>;

}  // namespace qv
