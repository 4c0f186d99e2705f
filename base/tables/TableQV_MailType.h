// The planning's mail types: the shared table, looked up by a category of the enumeration.
#pragma once

#include <cstdint>
#include <vector>

#include "CommunProduits/tables/TableCP_MailType.h"
#include "app/files/EnumerationsPartagees.h"

namespace qv {

class TXiMailType : public TXiMailTypeCP {
  QV_CLASSE(TXiMailType, TXiMailTypeCP)
  // ERangeError "Valeur hors limites" for a value outside the enumeration.
  std::vector<uint32_t> MailsTypesDeCategorie(TypeCategorieModeleMail ACategorie) const {
    return ListeParCategorie(CategorieModeleMailEnEntier(ACategorie));
  }
};

}  // namespace qv
