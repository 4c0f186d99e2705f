#include "core/base/vocabulary/Sauvegarde.h"

namespace qv {

namespace {
constexpr std::string_view CTextesOrigineConstruction[] = {"NouvelleBase", "Autre"};
}

// Linear from the hint: costs nothing when successive searches ask for neighbours.
bool TypeOffsetsDArticle::ChercherIdentProche(uint32_t AIdent, int32_t& AIndice) const {
  const auto N = static_cast<int32_t>(Offsets.size());
  if (AIndice >= N) AIndice = N - 1;
  if (AIndice < 0) AIndice = 0;
  if (N == 0) return false;
  const auto Ident = [&](int32_t I) { return Offsets[static_cast<size_t>(I)].Ident; };
  if (AIdent == Ident(AIndice)) return true;
  if (AIdent > Ident(AIndice)) {
    while (++AIndice < N) {
      if (Ident(AIndice) == AIdent) return true;
      if (Ident(AIndice) > AIdent) return false;
    }
    return false;
  }
  while (AIndice > 0) {
    if (Ident(AIndice - 1) < AIdent) return false;
    if (Ident(--AIndice) == AIdent) return true;
  }
  return false;
}

std::string OrigineConstructionEnChaine(TypeOrigineConstruction AValeur) {
  return TexteDeValeur(AValeur, CTextesOrigineConstruction);
}

std::string RepertoireDuGestionnaire(IGestionnaireRepertoire* AGestionnaire, const std::string& ATexte) {
  return AGestionnaire ? AGestionnaire->Repertoire(ATexte) : std::string();
}

}  // namespace qv
