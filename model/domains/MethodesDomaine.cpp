#include "model/domains/MethodesDomaine.h"

#include <algorithm>

namespace qv {

namespace {
constexpr uint32_t KDernierBit = 63;
}  // namespace

void TMethodesDomaine::SupprimerLesCycles(uint32_t ADebut, uint32_t AFin, TypeDomaine& ADomaine) {
  if (AFin < ADebut || ADebut > KDernierBit) return;
  for (uint32_t C = ADebut; C <= std::min(AFin, KDernierBit); ++C) ADomaine.EnleverCycle(static_cast<uint8_t>(C));
}

TypeDomaine TMethodesDomaine::PremiersCycles(const TypeDomaine& ADomaine, int32_t ANombreCycles) {
  TypeDomaine LResultat;
  for (uint32_t C = 0; C <= KDernierBit && ANombreCycles > 0; ++C) {
    if (!ADomaine.Contient(static_cast<uint8_t>(C))) continue;
    LResultat.AjouterCycle(static_cast<uint8_t>(C));
    --ANombreCycles;
  }
  return LResultat;
}

TypeDomaine TMethodesIntegerParCycle::DomaineDepassantSeuil(const TypeIntegerParCycle& AValeurs, int32_t ASeuil,
                                                           const TypeDomaine& ADomaine) {
  TypeDomaine LResultat;
  for (int C = KPremierCycle; C <= KDernierCycle; ++C)
    if (ADomaine.Contient(static_cast<uint8_t>(C)) && AValeurs[C - 1] > ASeuil) LResultat.AjouterCycle(static_cast<uint8_t>(C));
  return LResultat;
}

}  // namespace qv
