#include "CommunProduits/tables/TableCP_MailType.h"

namespace qv {

template class TXiClientServeur<TypeMailTypeCP>;

TXiMailTypeCP::TXiMailTypeCP() : FIndexCategorie(CreerIndex(false, {"_Categorie", "Libelle"})) {}

std::vector<uint32_t> TXiMailTypeCP::ListeParCategorie(int32_t ACategorie) const {
  TypeMailTypeCP L;
  L._Categorie = ACategorie;
  return FIndexCategorie->NumerosDeCle(L, 1);
}

}  // namespace qv
