#include "placement/constraints/RelationsMatieresEnAttente.h"

#include <algorithm>
#include <typeindex>

#include "base/planning/BaseXiQV.h"

namespace qv {

TRelationsMatieresEnAttente& RelationsMatieresEnAttente(TBaseXiQV& ABaseXi) {
  TObjet* L = nullptr;
  if (ABaseXi.ObjetsParClasse().TryGet_(typeid(TRelationsMatieresEnAttente), L))
    return *static_cast<TRelationsMatieresEnAttente*>(L);
  auto* LNouveau = Creer<TRelationsMatieresEnAttente>();
  ABaseXi.EnregistrerObjet(typeid(TRelationsMatieresEnAttente), LNouveau, true);
  return *LNouveau;
}

std::vector<uint32_t> MatieresLiees(TBaseXiQV& ABaseXi, uint32_t AMatiere, bool AReciproque) {
  std::vector<uint32_t> R;
  for (const auto& [A, B] : RelationsMatieresEnAttente(ABaseXi).Relations) {
    if (A == AMatiere) R.push_back(B);
    if (AReciproque && B == AMatiere) R.push_back(A);
  }
  std::sort(R.begin(), R.end());
  R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

}  // namespace qv
