// RSA done by the program itself for the files wrapped under its own key pair: fixed-width
// multi-precision integers (32-bit words, least significant first), modular exponentiation,
// and PKCS#1 v1.5 encryption padding (block type 2).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/crypto/Cryptographie.h"

namespace qv {

inline constexpr size_t KMotsRsa2048 = 64;
using TypeEntierRsa2048 = std::array<uint32_t, KMotsRsa2048>;

// AResultat := ABase^AExposant mod AModulo, every operand N words (a zero modulus raises).
void ExponentiationModulaire(const uint32_t* ABase, const uint32_t* AExposant, const uint32_t* AModulo,
                             uint32_t* AResultat, size_t N);

// AChiffre: the N×4-byte big-endian cipher text. A message longer than N×4 - 11 bytes
// raises "Donnée à chiffrer trop grande".
void ChiffrerRsaInterne(const TypeOctets& AMessage, TypeOctets& AChiffre, const uint32_t* AExposant,
                        const uint32_t* AModulo, size_t N);
// False for a cipher text that does not decode to a well-formed padded block.
bool DechiffrerRsaInterne(const TypeOctets& AChiffre, const uint32_t* AExposant, const uint32_t* AModulo, size_t N,
                          TypeOctets& AMessage);

// The N×4 big-endian bytes of a number, and back.
void MotsEnOctetsGrosBoutiste(const uint32_t* AMots, size_t N, uint8_t* AOctets);
void OctetsGrosBoutisteEnMots(const uint8_t* AOctets, size_t N, uint32_t* AMots);

// The program's own key pair.
struct TypeCleRsaInterne {
  TypeEntierRsa2048 Modulo{};
  TypeEntierRsa2048 ExposantPublic{};
  TypeEntierRsa2048 ExposantPrive{};
};

// The RSA-2048 private key of a PEM file; raises when it cannot be read or is not one.
TypeCleRsaInterne ChargerCleRsaInterne(const std::string& ANomFichier);
// A new RSA-2048 private key (PKCS#8 PEM) in a new file of mode 0600; an existing file is
// never replaced (raises).
void GenererFichierCleRsaInterne(const std::string& ANomFichier);

// Setting: a PEM file holding the RSA-2048 private key; empty for the built-in pair.
void DefinirFichierCleRsaInterne(const std::string& ANomFichier);
// The key of the setting, read once per change of the setting; a file that cannot be read
// or is not an RSA-2048 key raises.
TypeCleRsaInterne CleRsaInterne();

}  // namespace qv
