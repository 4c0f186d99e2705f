#include "app/server/ServeursDonneesServeur.h"

namespace qv {

TInfosServeurDonneesEnCoursContexte::TInfosServeurDonneesEnCoursContexte(TRef<IServeursDonneesUtilisateurs> AUtilisateurs,
                                                                         const std::string& AContexte)
    : TAvecInterfaces(true), FUtilisateurs(std::move(AUtilisateurs)), FGuid(TGUID::Lire(AContexte)) {}

uint32_t TInfosServeurDonneesEnCoursContexte::NumeroServeurDonnees() {
  return FGuid ? FUtilisateurs->NumeroServeurDonneesDeGUID(*FGuid) : 0;
}

uint32_t TInfosServeurDonneesEnCoursContexte::IdentServeurDonnees() {
  TypeServeurDonnees L;
  const uint32_t N = NumeroServeurDonnees();
  return N != 0 && FUtilisateurs->LireServeurDonnees(N, L) ? L.Ident : 0;
}

}  // namespace qv
