#include "placement/product/Modifiants.h"

#include "base/planning/BaseXiQV.h"
#include "base/tables/TableQV_CopieUtilisateur.h"

namespace qv {

TypeModifiant ModifiantUtilisateurConnecte(TBaseXiQV& ABaseXi) {
  return TypeModifiant::Create(dmUtilisateur, CopieConnecteeOuAucune(ABaseXi.Table<TXiCopieUtilisateur>()));
}

}  // namespace qv
