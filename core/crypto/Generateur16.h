// The keyed 16-bit generator whose values are the keystream of the program's scrambler
// (ChiffrementXor16.h). Its four starting words are a setting (ParametresCles).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qv {

struct TypeGenerateur16 {
  uint16_t W[6] = {};
  std::array<uint16_t, 146> Table{};
};

// ALongueur must be at least 1.
void InitialiserGenerateur16(TypeGenerateur16& AGenerateur, const uint8_t* ACle, size_t ALongueur);
uint16_t SuivantGenerateur16(TypeGenerateur16& AGenerateur);

}  // namespace qv
