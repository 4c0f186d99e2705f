#include "core/base/Flux.h"

#include <algorithm>
#include <cstring>

namespace qv {

int64_t TFluxMemoire::Lire(void* ATampon, int64_t ACompte) {
  const int64_t N = std::clamp<int64_t>(Taille() - FPosition, 0, std::max<int64_t>(ACompte, 0));
  if (N > 0) std::memcpy(ATampon, FOctets.data() + FPosition, static_cast<size_t>(N));
  FPosition += N;
  return N;
}

int64_t TFluxMemoire::Ecrire(const void* ATampon, int64_t ACompte) {
  if (ACompte <= 0) return 0;
  const auto LFin = static_cast<size_t>(FPosition + ACompte);
  if (LFin > FOctets.size()) FOctets.resize(LFin);
  std::memcpy(FOctets.data() + FPosition, ATampon, static_cast<size_t>(ACompte));
  FPosition += ACompte;
  return ACompte;
}

void TFluxMemoire::SetTaille(int64_t ATaille) {
  FOctets.resize(static_cast<size_t>(std::max<int64_t>(ATaille, 0)));
  FPosition = std::min(FPosition, Taille());
}

void TFluxMemoire::AjusterCapacite(int64_t ATaille) {
  if (ATaille > 0) FOctets.reserve(static_cast<size_t>(ATaille));
}

}  // namespace qv
