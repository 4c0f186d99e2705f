#include "base/tables/TableQV_RelationURLProgrammeContenu.h"

#include "base/tables/TableQV_ProgrammeContenu.h"
#include "base/tables/TableQV_URL.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationURLProgrammeContenu)

namespace qv {

using T = TypeRelationURLProgrammeContenu;

TXiRelationURLProgrammeContenu_Base::TXiRelationURLProgrammeContenu_Base(TXiProgrammeContenu* AProgrammeContenu, TXiURL* AURL) {
  DeclarerIndex({IndexUnique<T>({"NumeroProgrammeContenu", "NumeroURL"}), IndexNonUnique<T>({"NumeroURL"})});
  std::vector<TypeDeclReference> L;
  if (AProgrammeContenu) L.push_back(ReferenceParNumero("NumeroProgrammeContenu", AProgrammeContenu, false));
  if (AURL) L.push_back(ReferenceParNumero("NumeroURL", AURL, false));
  DeclarerReferences(std::move(L));
}

std::vector<uint32_t> TXiRelationURLProgrammeContenu_Base::URLsDuContenu(uint32_t ANumeroProgrammeContenu) const {
  std::vector<uint32_t> L;
  for (uint32_t N : ListePar(1, 1, &T::NumeroProgrammeContenu, ANumeroProgrammeContenu)) L.push_back(ChampDe(N, &T::NumeroURL));
  return L;
}

}  // namespace qv
