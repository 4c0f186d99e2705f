#include "base/tables/TableQV_InfoAfficheePanneauLumineux.h"

#include "base/tables/TableQV_PanneauLumineux.h"

QV_TABLE_QV_INSTANCE(qv::TypeInfoAfficheePanneauLumineux)

namespace qv {

using T = TypeInfoAfficheePanneauLumineux;

TXiInfoAfficheePanneauLumineux_Base::TXiInfoAfficheePanneauLumineux_Base(TXiPanneauLumineux* APanneaux) {
  DeclarerIndex({IndexUnique<T>({"NumeroPanneauLumineux", "GenreAffiche"}),
                 IndexUnique<T>({"NumeroPanneauLumineux", "OrdreNiveau1", "OrdreNiveau2"})});
  if (APanneaux) DeclarerReferences({ReferenceParNumero("NumeroPanneauLumineux", APanneaux, false)});
}

uint32_t TXiInfoAfficheePanneauLumineux_Base::InfoAfficheeDe(uint32_t ANumeroPanneau, TypeGenreAffichePanneau AGenre) const {
  return NumeroPar(1, 0, &T::NumeroPanneauLumineux, ANumeroPanneau, &T::GenreAffiche, AGenre);
}

std::vector<uint32_t> TXiInfoAfficheePanneauLumineux_Base::InfosDuNiveau1(uint32_t ANumeroPanneau, int32_t AOrdreNiveau1) const {
  return ListePar(2, 2, &T::NumeroPanneauLumineux, ANumeroPanneau, &T::OrdreNiveau1, AOrdreNiveau1);
}

}  // namespace qv
