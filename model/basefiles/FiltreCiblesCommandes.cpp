#include "model/basefiles/FiltreCiblesCommandes.h"

#include <algorithm>
#include <cstring>

namespace qv {

namespace {

// Any total order does: the list is only searched by bisection.
bool Avant(const TGUID& A, const TGUID& B) { return std::memcmp(&A, &B, sizeof(TGUID)) < 0; }

}  // namespace

std::vector<TGUID>::const_iterator TypeCiblesCommandes::Position(const TGUID& AId) const {
  return std::lower_bound(FIds.begin(), FIds.end(), AId, Avant);
}

void TypeCiblesCommandes::Ajouter(const TGUID& AId) {
  if (AId.EstNul()) return;
  const auto L = Position(AId);
  if (L != FIds.end() && *L == AId) return;
  FIds.insert(L, AId);
}

void TypeCiblesCommandes::Retirer(const TGUID& AId) {
  const auto L = Position(AId);
  if (L != FIds.end() && *L == AId) FIds.erase(L);
}

bool TypeCiblesCommandes::Contient(const TGUID& AId) const {
  const auto L = Position(AId);
  return L != FIds.end() && *L == AId;
}

void TFiltreCiblesCommandesModification::SurEnvoiNotification(IInterlocuteur*, const TGUID& AId, int32_t AFlags, bool& ALivrer) {
  if (ALivrer && (static_cast<uint32_t>(AFlags) & KMessageCommandesModification) != 0 && !FCibles.Contient(AId)) ALivrer = false;
}

}  // namespace qv
