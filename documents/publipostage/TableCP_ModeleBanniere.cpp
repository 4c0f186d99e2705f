#include "documents/publipostage/TableCP_ModeleBanniere.h"

#include <algorithm>

namespace qv {

template class TXiClientServeur<TypeModeleBanniereCP>;

TXiModeleBanniereCP::TXiModeleBanniereCP() : FIndexLibelle(CreerIndex(false, {"Libelle"})) {}

uint32_t TXiModeleBanniereCP::ModeleDeLibelle(uint32_t AProduits, const std::string& ALibelle) const {
  TypeModeleBanniereCP LCle;
  LCle.Libelle = ALibelle;
  uint32_t LResultat = 0;
  for (uint32_t N : FIndexLibelle->NumerosDeCle(LCle, 1)) {
    const TypeModeleBanniereCP* A = ArticleDeNumero(N, mlNil);
    if (A && (A->ProduitsUtilisateurs & AProduits) != 0 && (LResultat == 0 || N < LResultat)) LResultat = N;
  }
  return LResultat;
}

std::vector<uint32_t> TXiModeleBanniereCP::ModelesDOrigine(uint32_t AProduits, int32_t AOrigine) const {
  std::vector<uint32_t> L;
  for (uint32_t N : *this) {
    const TypeModeleBanniereCP* A = ArticleDeNumero(N, mlNil);
    if (A && A->_OrigineCreation == AOrigine && (A->ProduitsUtilisateurs & AProduits) != 0) L.push_back(N);
  }
  std::sort(L.begin(), L.end());
  return L;
}

}  // namespace qv
