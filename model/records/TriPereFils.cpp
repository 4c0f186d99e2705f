#include "model/records/TriPereFils.h"

namespace qv {

std::vector<uint32_t> TTriPereFils::TrierArticles(const std::vector<uint32_t>& ANumerosSources, TypeOrdreTri AOrdre) {
  if (AOrdre != OT_PereFils && AOrdre != OT_FilsPere) return ANumerosSources;
  FSommetOrdonnes.Clear();
  FSommetMarques.assign(ANumerosSources.size(), false);
  const TypeListe<uint32_t> LPositions{std::span<const uint32_t>(ANumerosSources)};
  // Each number is walked from its first position, as children are: a number given twice is
  // taken once.
  for (uint32_t LNumero : ANumerosSources) Visiter(LNumero, LPositions.IndexOf(LNumero), ANumerosSources, LPositions, AOrdre);
  return FSommetOrdonnes.Items();
}

bool TTriPereFils::Prendre(uint32_t ANumero, int32_t APosition, const std::vector<uint32_t>& ANumerosSources) {
  if (APosition < 0 || static_cast<size_t>(APosition) >= FSommetMarques.size()) return false;
  if (FSommetMarques[static_cast<size_t>(APosition)]) return false;
  if (!SommetValide(ANumero, APosition, ANumerosSources)) return false;
  FSommetMarques[static_cast<size_t>(APosition)] = true;
  return true;
}

// A depth-first walk kept on an explicit stack: a forest may be as deep as a table is long.
void TTriPereFils::Visiter(uint32_t ANumero, int32_t APosition, const std::vector<uint32_t>& ANumerosSources,
                           const TypeListe<uint32_t>& APositions, TypeOrdreTri AOrdre) {
  if (!Prendre(ANumero, APosition, ANumerosSources)) return;
  std::vector<TCadre> LPile;
  const auto Entrer = [&](uint32_t N) {
    if (AOrdre == OT_PereFils) FSommetOrdonnes.Append(N);
    LPile.push_back({N, Fils(N), 0});
  };
  Entrer(ANumero);
  while (!LPile.empty()) {
    TCadre& LCadre = LPile.back();
    if (LCadre.Suivant < LCadre.Fils.size()) {
      const uint32_t LFils = LCadre.Fils[LCadre.Suivant++];
      if (Prendre(LFils, APositions.IndexOf(LFils), ANumerosSources)) Entrer(LFils);
      continue;
    }
    if (AOrdre == OT_FilsPere) FSommetOrdonnes.Append(LCadre.Numero);
    LPile.pop_back();
  }
}

}  // namespace qv
