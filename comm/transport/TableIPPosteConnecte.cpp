#include "comm/transport/TableIPPosteConnecte.h"

#include <algorithm>

namespace qv {

namespace {

template <class T>
int32_t Signe(const T& A, const T& B) {
  return A < B ? -1 : (B < A ? 1 : 0);
}

int32_t ComparerAdresses(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B) {
  int LRelation = 0;
  ComparaisonAdresseIP(A.IP, B.IP, LRelation);
  return LRelation;
}

int32_t ComparerPostes(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B) {
  return Signe(A.IdentifiantMachine, B.IdentifiantMachine);
}

int32_t ComparerDernierEvenement(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B) {
  return Signe(A.TickcountDernierEvenement, B.TickcountDernierEvenement);
}

int32_t ComparerBlackListe(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B) {
  return Signe(A.EnBlackListe, B.EnBlackListe);
}

int32_t ComparerSuspensions(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B) {
  return Signe(A.NombreSuspension, B.NombreSuspension);
}

using TComparaisonCle = int32_t (*)(const TypeIPPosteConnecte&, const TypeIPPosteConnecte&);

// The keys in order; a search asking for AN keys stops after the AN-th.
TComparateurContenu_ ComparateurCles(std::vector<TComparaisonCle> ACles) {
  return [ACles = std::move(ACles)](const void* A, const void* B, int32_t AN) -> int32_t {
    const auto& LA = *static_cast<const TypeIPPosteConnecte*>(A);
    const auto& LB = *static_cast<const TypeIPPosteConnecte*>(B);
    const size_t LNombre = AN > 0 ? std::min(static_cast<size_t>(AN), ACles.size()) : ACles.size();
    for (size_t I = 0; I < LNombre; ++I)
      if (const int32_t C = ACles[I](LA, LB)) return C;
    return 0;
  };
}

TIndexComparaison<TypeIPPosteConnecte>* CreerIndex(TXiIPPosteConnecte* AXi, std::vector<TComparaisonCle> ACles,
                                                   bool AUnique) {
  return Creer<TIndexComparaison<TypeIPPosteConnecte>>(AXi, std::vector<const TInfoChamp*>{},
                                                      ComparateurCles(std::move(ACles)), nullptr,
                                                      ProcModeIndex(AUnique));
}

}  // namespace

TXiIPPosteConnecte::TXiIPPosteConnecte()
    : FIndexParAdresse(CreerIndex(this, {ComparerAdresses, ComparerPostes}, true)),
      FIndexParDernierEvenement(CreerIndex(this, {ComparerDernierEvenement, ComparerAdresses, ComparerPostes}, false)),
      FIndexParBlackListe(CreerIndex(this, {ComparerBlackListe, ComparerAdresses, ComparerPostes}, false)),
      FIndexParSuspensions(CreerIndex(this, {ComparerSuspensions, ComparerAdresses, ComparerPostes}, false)) {}

std::vector<TypeIPPosteConnecte> TXiIPPosteConnecte::VersTableau() const {
  std::vector<TypeIPPosteConnecte> L;
  for (uint32_t LNumero : FIndexParAdresse->Numeros()) L.push_back(Contenu(LNumero).Copie());
  return L;
}

}  // namespace qv
