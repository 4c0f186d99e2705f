#include "base/tables/TableQV_Appreciation.h"

#include "base/tables/TableQV_CalendrierNotation.h"
#include "base/tables/TableQV_Eleve.h"
#include "base/tables/TableQV_PeriodeNotation.h"
#include "base/tables/TableQV_ServiceNotation.h"

QV_TABLE_QV_INSTANCE(qv::TypeAppreciation)

namespace qv {

using T = TypeAppreciation;

TXiAppreciation_Base::TXiAppreciation_Base(TXiCalendrierNotation* ACalendriers, TXiEleve* AEleves, TXiPeriodeNotation* APeriodes,
                                           TXiServiceNotation* AServices) {
  DeclarerIndex({IndexUnique<T>({"NumeroEleve", "NumeroServiceNotation", "NumeroPeriodeNotation", "NumeroCalendrierNotation"}),
                 IndexNonUnique<T>({"NumeroServiceNotation", "NumeroPeriodeNotation", "NumeroCalendrierNotation"}),
                 IndexNonUnique<T>({"NumeroCalendrierNotation"}), IndexNonUnique<T>({"NumeroPeriodeNotation"})});
  std::vector<TypeDeclReference> L;
  if (ACalendriers) L.push_back(ReferenceParNumero("NumeroCalendrierNotation", ACalendriers, true));
  if (AEleves) L.push_back(ReferenceParNumero("NumeroEleve", AEleves, false));
  if (APeriodes) L.push_back(ReferenceParNumero("NumeroPeriodeNotation", APeriodes, true));
  if (AServices) L.push_back(ReferenceParNumero("NumeroServiceNotation", AServices, false));
  DeclarerReferences(std::move(L));
}

uint32_t TXiAppreciation_Base::AppreciationDe(uint32_t ANumeroEleve, uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                                              uint32_t ANumeroCalendrierNotation) const {
  return NumeroPar(1, 0, &T::NumeroEleve, ANumeroEleve, &T::NumeroServiceNotation, ANumeroServiceNotation, &T::NumeroPeriodeNotation,
                   ANumeroPeriodeNotation, &T::NumeroCalendrierNotation, ANumeroCalendrierNotation);
}

std::vector<uint32_t> TXiAppreciation_Base::AppreciationsDeLEleve(uint32_t ANumeroEleve) const {
  return ListePar(1, 1, &T::NumeroEleve, ANumeroEleve);
}

std::vector<uint32_t> TXiAppreciation_Base::AppreciationsDuService(uint32_t ANumeroServiceNotation) const {
  return ListePar(2, 1, &T::NumeroServiceNotation, ANumeroServiceNotation);
}

std::vector<uint32_t> TXiAppreciation_Base::AppreciationsDuCalendrier(uint32_t ANumeroCalendrierNotation) const {
  return ListePar(3, 1, &T::NumeroCalendrierNotation, ANumeroCalendrierNotation);
}

std::vector<uint32_t> TXiAppreciation_Base::AppreciationsDeLaPeriode(uint32_t ANumeroPeriodeNotation) const {
  return ListePar(4, 1, &T::NumeroPeriodeNotation, ANumeroPeriodeNotation);
}

void TXiAppreciation::InitialiserArticle(T& ARecord) const {
  TXiAppreciation_Base::InitialiserArticle(ARecord);
  ARecord.Intitule.clear();
}

std::vector<uint32_t> TXiAppreciation::AppreciationsDesServicesSurPeriode(std::span<const uint32_t> AServices,
                                                                          uint32_t ANumeroPeriodeNotation) const {
  std::vector<uint32_t> L;
  for (uint32_t S : AServices) {
    const std::vector<uint32_t> LDuService = ListePar(2, 2, &T::NumeroServiceNotation, S, &T::NumeroPeriodeNotation, ANumeroPeriodeNotation);
    L.insert(L.end(), LDuService.begin(), LDuService.end());
  }
  return L;
}

bool TXiAppreciation::EstAppreciationVide(const T& AArticle) const {
  T LDefaut;
  InitialiserArticle(LDefaut);
  return AArticle.Intitule == LDefaut.Intitule;
}

}  // namespace qv
