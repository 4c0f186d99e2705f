#include "CommunProduits/tables/TableCP_Entete.h"

namespace qv {

template class TXiClientServeur<TypeEnteteCP>;

TXiEnteteCP::TXiEnteteCP() : FIndexLibelle(CreerIndex(true, {"Libelle"})) {}

uint32_t TXiEnteteCP::NumeroParLibelle(const std::string& ALibelle) const {
  TypeEnteteCP L;
  L.Libelle = ALibelle;
  return FIndexLibelle->NumeroDeCle(L, 0);
}

}  // namespace qv
