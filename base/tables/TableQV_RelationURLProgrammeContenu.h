// The web links attached to a item of a programme's content: one article per link.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

class TXiProgrammeContenu;
class TXiURL;

struct TypeRelationURLProgrammeContenu {
  uint32_t Ident = 0;
  uint32_t NumeroProgrammeContenu = 0;
  uint32_t NumeroURL = 0;
  friend bool operator==(const TypeRelationURLProgrammeContenu&, const TypeRelationURLProgrammeContenu&) = default;
};
QV_ENREGISTREMENT(TypeRelationURLProgrammeContenu, Ident, NumeroProgrammeContenu, NumeroURL)
QV_TABLE_QV_EXTERNE(qv::TypeRelationURLProgrammeContenu)

class TXiRelationURLProgrammeContenu_Base : public TXiTableQV<TypeRelationURLProgrammeContenu> {
  QV_CLASSE(TXiRelationURLProgrammeContenu_Base, TXiClientServeur_)
  TXiRelationURLProgrammeContenu_Base(TXiProgrammeContenu* AProgrammeContenu, TXiURL* AURL);
  // The links' numbers, ascending.
  std::vector<uint32_t> URLsDuContenu(uint32_t ANumeroProgrammeContenu) const;
};

class TXiRelationURLProgrammeContenu : public TXiRelationURLProgrammeContenu_Base {
  QV_CLASSE(TXiRelationURLProgrammeContenu, TXiRelationURLProgrammeContenu_Base)
  using TXiRelationURLProgrammeContenu_Base::TXiRelationURLProgrammeContenu_Base;
};

}  // namespace qv
