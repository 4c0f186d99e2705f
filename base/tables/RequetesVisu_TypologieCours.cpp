#include "base/tables/RequetesVisu_TypologieCours.h"

namespace qv {

std::string TRequetesVisuTypologieCours::LibelleTypologie(uint32_t ANumero, bool AVideSiAucune) const {
  const TypeTypologieCours* L = FTypologies->ArticleDeNumero(ANumero, mlNil);
  if (!L) return {};
  if (!FTypologies->EstTypologieAucune(ANumero)) return L->Nom;
  return AVideSiAucune ? std::string() : TXiTypologieCours::NomTypologieAucune();
}

uint32_t TRequetesVisuTypologieCours::CouleurTypologie(uint32_t ANumero) const {
  const TypeTypologieCours* L = FTypologies->ArticleDeNumero(ANumero, mlNil);
  return L ? L->Couleur : CouleurFaceBouton;
}

}  // namespace qv
