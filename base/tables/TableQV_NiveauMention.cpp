#include "base/tables/TableQV_NiveauMention.h"

QV_TABLE_QV_INSTANCE(qv::TypeNiveauMention)

namespace qv {

TXiNiveauMention_Base::TXiNiveauMention_Base() { DeclarerIndex({IndexUnique<TypeNiveauMention>({"Niveau"})}); }

}  // namespace qv
