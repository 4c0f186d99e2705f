#include "users/base/BaseXiUTI.h"

#include "users/base/TableUTI_Utilisateur.h"

namespace qv {

TBaseXiUTI::TBaseXiUTI() : TBaseXi(0) {}

void TBaseXiUTI::CreerTables() { EnregistrerTable(FUtilisateurs = Creer<TXiUtilisateur>()); }

}  // namespace qv
