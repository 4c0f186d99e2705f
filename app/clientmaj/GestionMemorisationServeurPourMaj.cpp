#include "app/clientmaj/GestionMemorisationServeurPourMaj.h"

#include <algorithm>

namespace qv {

bool VersionsEgalesPourMaj(const TypeVersion& A, const TypeVersion& B) {
  if (A.Numeros.size() < 3 || B.Numeros.size() < 3) return false;
  if (!std::equal(A.Numeros.begin(), A.Numeros.begin() + 3, B.Numeros.begin())) return false;
  const auto Speciale = [](const TypeVersion& V) { return V.Numeros.size() > 3 && V.Numeros[3] > 127; };
  return Speciale(A) == Speciale(B);
}

TGestionMemorisationServeurPourMaj::TGestionMemorisationServeurPourMaj(TVxClient* AClient, TRef<IStockageConnexionServeurPourMaj> AStockage)
    : TAvecInterfaces(true), FClient(AClient), FStockage(std::move(AStockage)) {
  if (FClient)
    FClient->GetGestionnaireEvenements().GetInvocateur<TEvenementReceptionHostServeurVerifie>()->Abonner(
        TEvenementReceptionHostServeurVerifie{
            TEvenementReceptionHostServeurVerifie::De<&TGestionMemorisationServeurPourMaj::SurReceptionHostServeurVerifie>(this)});
}

TGestionMemorisationServeurPourMaj::~TGestionMemorisationServeurPourMaj() {
  if (FClient)
    FClient->GetGestionnaireEvenements().GetInvocateur<TEvenementReceptionHostServeurVerifie>()->Desabonner(
        TEvenementReceptionHostServeurVerifie{
            TEvenementReceptionHostServeurVerifie::De<&TGestionMemorisationServeurPourMaj::SurReceptionHostServeurVerifie>(this)});
}

void TGestionMemorisationServeurPourMaj::SurReceptionHostServeurVerifie(const TypeVersion& AVersionClient,
                                                                         const TEnvoiHostServeur& AHostServeur) {
  if (FClient->GetActif() && VersionsEgalesPourMaj(AVersionClient, AHostServeur.FVersion))
    FStockage->MemoriserServeur(FClient->GetAdresseDistante(), FClient->GetPortDistant());
}

}  // namespace qv
