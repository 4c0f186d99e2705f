#include "base/requetes/Requetes_Calendrier.h"

#include "base/tables/TableQV_Periode.h"
#include "core/base/EnsembleTrie.h"

namespace qv {

uint32_t TRequetesCalendrier::NombrePeriodes(uint32_t ANumeroCalendrier, bool AToutes) const {
  uint32_t LNombre = 0;
  for (uint32_t N : FTablePeriode->Numeros()) {
    const TypePeriode* L = FTablePeriode->ArticleDeNumero(N, mlNil);
    if (!L || L->NumeroCalendrier != ANumeroCalendrier) continue;
    if (AToutes || !L->Domaine.EstVide()) ++LNombre;
  }
  return LNombre;
}

std::vector<uint32_t> TRequetesCalendrier::PeriodesDuCalendrier(uint32_t ANumeroCalendrier) const {
  const std::vector<uint32_t> L = FTablePeriode->ListeParCalendrier(ANumeroCalendrier);
  return TypeEnsemble<uint32_t>(std::span<const uint32_t>(L)).Items();
}

bool TRequetesCalendrier::MemesPeriodes(uint32_t ANumeroCalendrier1, uint32_t ANumeroCalendrier2) const {
  const std::vector<uint32_t> L1 = PeriodesDuCalendrier(ANumeroCalendrier1);
  const std::vector<uint32_t> L2 = FTablePeriode->ListeParCalendrier(ANumeroCalendrier2);
  if (L1.size() != L2.size()) return false;
  for (uint32_t P1 : L1) {
    const TypePeriode& LPeriode1 = FTablePeriode->ArticleExistant(P1);
    // An order of the first calendar that the second lacks: not the same periods.
    const TypePeriode* LPeriode2 =
        FTablePeriode->ArticleDeNumero(FTablePeriode->PeriodeDOrdre(ANumeroCalendrier2, LPeriode1.Ordre), mlNil);
    if (!LPeriode2 || TypeDomaine::Comparer(LPeriode1.Domaine, LPeriode2->Domaine) != 0) return false;
  }
  return true;
}

}  // namespace qv
