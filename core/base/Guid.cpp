#include "core/base/Guid.h"

#include <fmt/format.h>

#include <span>

#include "core/base/Aleatoire.h"

namespace qv {

std::optional<TGUID> TGUID::Lire(std::string_view ATexte) {
  TGUID LGuid;
  if (!detail::LireGuid(ATexte, LGuid)) return std::nullopt;
  return LGuid;
}

TGUID TGUID::Nouveau() {
  TGUID LGuid;
  OctetsAleatoiresSecrets(std::span<uint8_t>(reinterpret_cast<uint8_t*>(&LGuid), sizeof(LGuid)));
  LGuid.D3 = static_cast<uint16_t>((LGuid.D3 & 0x0FFF) | 0x4000);
  LGuid.D4[0] = static_cast<uint8_t>((LGuid.D4[0] & 0x3F) | 0x80);
  return LGuid;
}

std::string TGUID::EnChaine() const {
  return fmt::format("{{{:08X}-{:04X}-{:04X}-{:02X}{:02X}-{:02X}{:02X}{:02X}{:02X}{:02X}{:02X}}}", D1, D2, D3,
                     D4[0], D4[1], D4[2], D4[3], D4[4], D4[5], D4[6], D4[7]);
}

}  // namespace qv
