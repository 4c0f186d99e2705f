// On the data server's side: the server that a client object of this program has just found
// of the same version is remembered as the one the update client will ask.
#pragma once

#include "comm/reseau/ClientServeur.h"
#include "web/configuration/StockageConnexionServeurPourMaj.h"

namespace qv {

struct IGestionMemorisationServeurPourMaj : IInterface {
  QV_INTERFACE("{D31BC738-709D-48D2-81F4-B6B3FA9AC091}");
};

// Two versions are the same for the update when their first three numbers are equal and both
// or neither have a fourth number above 127; a version of fewer than three numbers is the
// same as none.
bool VersionsEgalesPourMaj(const TypeVersion& A, const TypeVersion& B);

class TGestionMemorisationServeurPourMaj : public TAvecInterfaces<TObjetInterfacable, IGestionMemorisationServeurPourMaj> {
public:
  // AClient may be nil (nothing is watched); otherwise it outlives this object.
  TGestionMemorisationServeurPourMaj(TVxClient* AClient, TRef<IStockageConnexionServeurPourMaj> AStockage);
  ~TGestionMemorisationServeurPourMaj() override;

private:
  void SurReceptionHostServeurVerifie(const TypeVersion& AVersionClient, const TEnvoiHostServeur& AHostServeur);

  TVxClient* FClient;
  TRef<IStockageConnexionServeurPourMaj> FStockage;
};

}  // namespace qv
