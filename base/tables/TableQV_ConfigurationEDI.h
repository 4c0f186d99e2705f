// The product's form of the shared table of configured exchanges: each row is bound to an
// establishment of the base.
#pragma once

#include "CommunProduits/tables/TableCP_ConfigurationEDI.h"

namespace qv {

class TXiEtablissement;

class TXiConfigurationEDI : public TXiConfigurationEDICP {
  QV_CLASSE(TXiConfigurationEDI, TXiConfigurationEDICP)
  explicit TXiConfigurationEDI(TXiEtablissement* AEtablissements) : FEtablissements(AEtablissements) {}
  void DeclarerReferencements() override;
  TXiEtablissement* Etablissements() const { return FEtablissements; }

private:
  TXiEtablissement* FEtablissements;  // not owned
};

}  // namespace qv
