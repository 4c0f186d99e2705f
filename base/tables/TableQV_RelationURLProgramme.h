// The web links attached to a programme: one article per link.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

class TXiProgramme;
class TXiURL;

struct TypeRelationURLProgramme {
  uint32_t Ident = 0;
  uint32_t NumeroProgramme = 0;
  uint32_t NumeroURL = 0;
  friend bool operator==(const TypeRelationURLProgramme&, const TypeRelationURLProgramme&) = default;
};
QV_ENREGISTREMENT(TypeRelationURLProgramme, Ident, NumeroProgramme, NumeroURL)
QV_TABLE_QV_EXTERNE(qv::TypeRelationURLProgramme)

class TXiRelationURLProgramme_Base : public TXiTableQV<TypeRelationURLProgramme> {
  QV_CLASSE(TXiRelationURLProgramme_Base, TXiClientServeur_)
  TXiRelationURLProgramme_Base(TXiProgramme* AProgramme, TXiURL* AURL);
  // The links' numbers, ascending.
  std::vector<uint32_t> URLsDuProgramme(uint32_t ANumeroProgramme) const;
};

class TXiRelationURLProgramme : public TXiRelationURLProgramme_Base {
  QV_CLASSE(TXiRelationURLProgramme, TXiRelationURLProgramme_Base)
  using TXiRelationURLProgramme_Base::TXiRelationURLProgramme_Base;
};

}  // namespace qv
