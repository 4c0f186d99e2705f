#include "core/base/vocabulary/OptionsCommunProduits.h"

namespace qv {

TypeOptionsCommunProduits GOptionsCommunProduits;
TypeOptionsCommunProduitsFichiersInternet GOptionsCommunProduitsFichiersInternet;

}  // namespace qv
