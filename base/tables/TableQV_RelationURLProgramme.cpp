#include "base/tables/TableQV_RelationURLProgramme.h"

#include "base/tables/TableQV_Programme.h"
#include "base/tables/TableQV_URL.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationURLProgramme)

namespace qv {

using T = TypeRelationURLProgramme;

TXiRelationURLProgramme_Base::TXiRelationURLProgramme_Base(TXiProgramme* AProgramme, TXiURL* AURL) {
  DeclarerIndex({IndexUnique<T>({"NumeroProgramme", "NumeroURL"}), IndexNonUnique<T>({"NumeroURL"})});
  std::vector<TypeDeclReference> L;
  if (AProgramme) L.push_back(ReferenceParNumero("NumeroProgramme", AProgramme, false));
  if (AURL) L.push_back(ReferenceParNumero("NumeroURL", AURL, false));
  DeclarerReferences(std::move(L));
}

std::vector<uint32_t> TXiRelationURLProgramme_Base::URLsDuProgramme(uint32_t ANumeroProgramme) const {
  std::vector<uint32_t> L;
  for (uint32_t N : ListePar(1, 1, &T::NumeroProgramme, ANumeroProgramme)) L.push_back(ChampDe(N, &T::NumeroURL));
  return L;
}

}  // namespace qv
