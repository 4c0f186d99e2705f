#include "core/base/Flux.h"

#include <algorithm>
#include <cstring>

namespace qv {

void TFluxMemoire::EcrireAuMilieu(const uint8_t* AOctets, int64_t ACompte) {
  const auto LFin = static_cast<size_t>(FPosition + ACompte);
  if (LFin > FOctets.size()) FOctets.resize(LFin);
  std::memcpy(FOctets.data() + FPosition, AOctets, static_cast<size_t>(ACompte));
}

void TFluxMemoire::SetTaille(int64_t ATaille) {
  FOctets.resize(static_cast<size_t>(std::max<int64_t>(ATaille, 0)));
  FPosition = std::min(FPosition, Taille());
}

void TFluxMemoire::AjusterCapacite(int64_t ATaille) {
  if (ATaille > 0) FOctets.reserve(static_cast<size_t>(ATaille));
}

}  // namespace qv
