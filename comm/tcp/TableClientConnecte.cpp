#include "comm/tcp/TableClientConnecte.h"

#include <cstring>

namespace qv {

namespace {

template <class T>
int32_t Signe(const T& A, const T& B) {
  return A < B ? -1 : (B < A ? 1 : 0);
}

int32_t ComparerIdents(const TypeClientIP& A, const TypeClientIP& B) { return Signe(A.IdentConnexion, B.IdentConnexion); }

int32_t ComparerSockets(const TypeClientIP& A, const TypeClientIP& B) {
  return Signe(reinterpret_cast<uintptr_t>(A.SocketClient.get()), reinterpret_cast<uintptr_t>(B.SocketClient.get()));
}

int32_t ComparerIdentsServeur(const TypeClientIP& A, const TypeClientIP& B) {
  return Signe(A.IdentConnexionServeur, B.IdentConnexionServeur);
}

int32_t ComparerParents(const TypeClientIP& A, const TypeClientIP& B) {
  return Signe(A.IdentConnexionParent, B.IdentConnexionParent);
}

int32_t ComparerAdresses(const TypeClientIP& A, const TypeClientIP& B) {
  const int L = std::memcmp(&A.Adresse, &B.Adresse, sizeof(A.Adresse));
  return L < 0 ? -1 : (L > 0 ? 1 : 0);
}

using TComparaisonCle = int32_t (*)(const TypeClientIP&, const TypeClientIP&);

// The lookup key, then the tie-breaker of sorting: a search on one key (AN = 1) leaves the
// tie-breaker out.
TIndexComparaison<TypeClientIP>* CreerIndex(TXiClientConnecte* AXi, TComparaisonCle ACle, TComparaisonCle ADepartage,
                                           bool AUnique) {
  TComparateurContenu_ LComparateur = [ACle, ADepartage](const void* A, const void* B, int32_t AN) -> int32_t {
    const auto& LA = *static_cast<const TypeClientIP*>(A);
    const auto& LB = *static_cast<const TypeClientIP*>(B);
    if (const int32_t C = ACle(LA, LB)) return C;
    return ADepartage && AN != 1 ? ADepartage(LA, LB) : 0;
  };
  return Creer<TIndexComparaison<TypeClientIP>>(AXi, std::vector<const TInfoChamp*>{}, std::move(LComparateur), nullptr,
                                               ProcModeIndex(AUnique));
}

// A key record that holds a socket without owning it.
TypeClientIP CleSocket(const TSocketTcp* ASocket) {
  TypeClientIP L;
  L.SocketClient = std::shared_ptr<TSocketTcp>(std::shared_ptr<void>(), const_cast<TSocketTcp*>(ASocket));
  return L;
}

}  // namespace

TXiClientConnecte::TXiClientConnecte()
    : FIndexParIdent(CreerIndex(this, ComparerIdents, nullptr, true)),
      FIndexParSocket(CreerIndex(this, ComparerSockets, ComparerIdents, false)),
      FIndexParIdentServeur(CreerIndex(this, ComparerIdentsServeur, nullptr, false)),
      FIndexParParent(CreerIndex(this, ComparerParents, ComparerIdents, false)),
      FIndexParAdresse(CreerIndex(this, ComparerAdresses, nullptr, false)) {}

bool TXiClientConnecte::Lire(uint32_t ANumero, uint32_t& ARetour, TypeClientIP& AClient) const {
  ARetour = ANumero;
  if (ANumero == 0) return false;
  AClient = Contenu(ANumero);
  return true;
}

uint32_t TXiClientConnecte::NumeroDIdent(int32_t AIdent) const {
  TypeClientIP LCle;
  LCle.IdentConnexion = AIdent;
  return FIndexParIdent->NumeroDeCle(LCle, 1);
}

bool TXiClientConnecte::TrouverDIdent(int32_t AIdent, uint32_t& ANumero, TypeClientIP& AClient) const {
  return Lire(NumeroDIdent(AIdent), ANumero, AClient);
}

bool TXiClientConnecte::TrouverDeSocket(const TSocketTcp* ASocket, uint32_t& ANumero, TypeClientIP& AClient) const {
  return Lire(FIndexParSocket->NumeroDeCle(CleSocket(ASocket), 1), ANumero, AClient);
}

bool TXiClientConnecte::TrouverDIdentServeur(int32_t AIdentConnexionServeur, uint32_t& ANumero, TypeClientIP& AClient) const {
  TypeClientIP LCle;
  LCle.IdentConnexionServeur = AIdentConnexionServeur;
  return Lire(FIndexParIdentServeur->NumeroDeCle(LCle, 1), ANumero, AClient);
}

std::vector<uint32_t> TXiClientConnecte::Enfants(int32_t AIdentConnexion) const {
  TypeClientIP LCle;
  LCle.IdentConnexionParent = AIdentConnexion;
  std::vector<uint32_t> L = FIndexParParent->NumerosDeCle(LCle, 1);
  std::erase_if(L, [&](uint32_t N) { return Contenu(N).IdentConnexion == AIdentConnexion; });
  return L;
}

int32_t TXiClientConnecte::NombreEnfants(int32_t AIdentConnexion) const {
  TypeClientIP LCle;
  LCle.IdentConnexionParent = AIdentConnexion;
  const int32_t L = FIndexParParent->NombreDeCle(LCle, 1);
  // A direct connection is its own parent, not its own child.
  const uint32_t LSoi = NumeroDIdent(AIdentConnexion);
  return LSoi != 0 && Contenu(LSoi).IdentConnexionParent == AIdentConnexion ? L - 1 : L;
}

}  // namespace qv
