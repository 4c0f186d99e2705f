#include "users/base/BaseXiUTI.h"

#include "users/base/TableUTI_Utilisateur.h"

namespace qv {

TBaseXiUTI::TBaseXiUTI() : TBaseXiAvecSession(0, nullptr, nullptr) {}

void TBaseXiUTI::CreerTables() { EnregistrerTable(FUtilisateurs = Creer<TXiUtilisateur>()); }

}  // namespace qv
