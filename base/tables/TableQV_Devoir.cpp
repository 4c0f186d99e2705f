#include "base/tables/TableQV_Devoir.h"

#include <cmath>

#include "base/tables/ChampsTableQV.h"
#include "base/tables/TableQV_GenreNotation.h"
#include "base/tables/TableQV_ServiceNotation.h"
#include "core/base/EnsembleTrie.h"
#include "core/base/Horodatage.h"

QV_TABLE_QV_INSTANCE(qv::TypeDevoir)

namespace qv {

using T = TypeDevoir;

TXiDevoir_Base::TXiDevoir_Base(TXiGenreNotation* AGenresNotation, TXiServiceNotation* AServicesNotation) {
  DeclarerIndex({IndexNonUnique<T>({"NumeroServiceNotation", "DateDevoir"}), IndexNonUnique<T>({"DateDevoir"}),
                 IndexNonUnique<T>({"NumeroGenreNotation"})});
  std::vector<TypeDeclReference> L;
  if (AGenresNotation) L.push_back(ReferenceParNumero("NumeroGenreNotation", AGenresNotation, false));
  if (AServicesNotation) L.push_back(ReferenceParNumero("NumeroServiceNotation", AServicesNotation, false));
  DeclarerReferences(std::move(L));
}

std::vector<uint32_t> TXiDevoir_Base::ListeParServiceEtGenreNotation(uint32_t AService, uint32_t AGenre) const {
  const std::vector<uint32_t> LDuService = ListeParServiceNotation(AService);
  const TypeEnsemble<uint32_t> LService{std::span<const uint32_t>(LDuService)};
  std::vector<uint32_t> L;
  for (uint32_t N : ListeParGenreNotation(AGenre))
    if (LService.Contains(N)) L.push_back(N);
  return EnsembleNumeros(std::move(L));
}

void TXiDevoir::InitialiserArticle(T& ARecord) const {
  TXiDevoir_Base::InitialiserArticle(ARecord);
  ARecord.GenreFacultatif = GDF_Obligatoire;
  ARecord.RamenerSur20 = true;
}

bool TXiDevoir::EstPublie(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L && std::trunc(Maintenant()) >= std::trunc(L->DatePublication);
}

}  // namespace qv
