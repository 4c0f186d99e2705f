// Random numbers. EntierAleatoire and what builds on it draw identifiers, orders and
// permutations that are not secret; anything secret (tokens, keys, salts, passwords)
// takes its bytes from the system's cryptographic source instead. Also the keyed 16-bit
// generator that makes the keystream of the 16-bit scrambler.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qv {

// The process generator (seeded from the clock on first use), advanced once: its new seed.
int32_t EntierAleatoire();
// A value in 0..N−1 from the process generator (0 when N ≤ 0).
int32_t Aleatoire(int32_t N);
// 0..N−1 in random order.
std::vector<int32_t> PermutationAleatoire(int32_t N);

class TRandomObjet {
public:
  // A value in 1..AMaxElement outside AInterdits; ERangeError when none is left.
  static uint32_t GetCardinal(uint32_t AMaxElement, std::span<const uint32_t> AInterdits);
};

// From the system's cryptographic source (getrandom).
void OctetsAleatoiresSecrets(std::span<uint8_t> AOctets);
// Uniform in 0..ABorne−1 (ABorne ≥ 1), from the cryptographic source.
uint32_t EntierAleatoireSecret(uint32_t ABorne);

struct TypeGenerateur16 {
  uint16_t W[6] = {};
  uint16_t Table[146] = {};
};
// The starting words w0, w1, w3, w4. Every value scrambled with them depends on them:
// other words make the values written earlier unreadable.
using TypeDepartGenerateur16 = std::array<uint16_t, 4>;
inline constexpr TypeDepartGenerateur16 KDepartGenerateur16 = {0x5A3C, 0x9E37, 0x7F4A, 0xC15D};
// AClef must hold at least one byte (else EArgumentInvalide).
void InitialiserGenerateur16(TypeGenerateur16& AGenerateur, std::span<const uint8_t> AClef,
                             const TypeDepartGenerateur16& ADepart = KDepartGenerateur16);
uint16_t SuivantGenerateur16(TypeGenerateur16& AGenerateur);

}  // namespace qv
