#include "base/tables/TableQV_ConfigurationEDI.h"

#include "base/tables/TableQV_Etablissement.h"

namespace qv {

void TXiConfigurationEDI::DeclarerReferencements() {
  TXiConfigurationEDICP::DeclarerReferencements();
  if (FEtablissements) DeclarerReferencement("NumeroEtablissement", FEtablissements, false);
}

}  // namespace qv
