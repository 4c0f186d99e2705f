// GUIDs: 16-byte identifiers of interfaces and services, in their memory layout
// (32-bit, two 16-bit and eight 8-bit parts), shown in registry form "{XXXXXXXX-XXXX-…}".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct TGUID {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  uint8_t D4[8] = {};

  // Parses the registry form; usable at compile time for interface identifiers,
  // where a malformed text stops the build.
  static constexpr TGUID De(std::string_view ATexte);
  // The same at run time: no value for a malformed text.
  static std::optional<TGUID> Lire(std::string_view ATexte);
  // A new random (version 4) GUID, from the system's secret random source.
  static TGUID Nouveau();

  std::string EnChaine() const;
  constexpr bool EstNul() const { return *this == TGUID{}; }

  friend constexpr bool operator==(const TGUID& A, const TGUID& B) {
    if (A.D1 != B.D1 || A.D2 != B.D2 || A.D3 != B.D3) return false;
    for (int I = 0; I < 8; ++I)
      if (A.D4[I] != B.D4[I]) return false;
    return true;
  }
};
static_assert(sizeof(TGUID) == 16);

namespace detail {
constexpr int ValeurHexa(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return -1;
}

// Reads the registry form into AGuid; false when the text is not one.
constexpr bool LireGuid(std::string_view T, TGUID& AGuid) {
  if (T.size() != 38 || T[0] != '{' || T[37] != '}' || T[9] != '-' || T[14] != '-' || T[19] != '-' ||
      T[24] != '-')
    return false;
  uint64_t LParts[5] = {};
  constexpr int Debuts[5] = {1, 10, 15, 20, 25};
  constexpr int Longueurs[5] = {8, 4, 4, 4, 12};
  for (int P = 0; P < 5; ++P)
    for (int I = 0; I < Longueurs[P]; ++I) {
      int V = ValeurHexa(T[Debuts[P] + I]);
      if (V < 0) return false;
      LParts[P] = LParts[P] * 16 + static_cast<uint64_t>(V);
    }
  AGuid.D1 = static_cast<uint32_t>(LParts[0]);
  AGuid.D2 = static_cast<uint16_t>(LParts[1]);
  AGuid.D3 = static_cast<uint16_t>(LParts[2]);
  AGuid.D4[0] = static_cast<uint8_t>(LParts[3] >> 8);
  AGuid.D4[1] = static_cast<uint8_t>(LParts[3]);
  for (int I = 0; I < 6; ++I) AGuid.D4[2 + I] = static_cast<uint8_t>(LParts[4] >> (8 * (5 - I)));
  return true;
}
}  // namespace detail

constexpr TGUID TGUID::De(std::string_view ATexte) {
  TGUID LGuid;
  if (!detail::LireGuid(ATexte, LGuid)) throw "GUID mal formé";
  return LGuid;
}

struct HachageGuid {
  size_t operator()(const TGUID& AGuid) const noexcept {
    uint64_t A = AGuid.D1 | (uint64_t(AGuid.D2) << 32) | (uint64_t(AGuid.D3) << 48);
    uint64_t B = 0;
    for (int I = 0; I < 8; ++I) B = (B << 8) | AGuid.D4[I];
    return std::hash<uint64_t>{}(A ^ (B * 0x9E3779B97F4A7C15ull));
  }
};

}  // namespace qv
