// Message digests (MD5, SHA-1, SHA-256) on the process-wide cryptographic context, their
// fixed-length upper-case hexadecimal forms, and base64 (standard and URL-safe).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "core/base/Guid.h"
#include "core/crypto/Cryptographie.h"

namespace qv {

// Values are the historical algorithm identifiers, kept so that stored choices stay valid.
enum class TypeAlgorithmeEmpreinte : uint32_t { Md5 = 0x8003, Sha1 = 0x8004, Sha256 = 0x800C };

// An MD5 digest is held as a 16-byte GUID-sized value, its bytes in memory order.
using TypeEmpreinteMd5 = TGUID;

using TValeurEmpreinteSha1 = std::array<uint8_t, 20>;
struct TypeEmpreinteSha1 {
  TValeurEmpreinteSha1 Valeur{};
  friend bool operator==(const TypeEmpreinteSha1&, const TypeEmpreinteSha1&) = default;
};

using TypeEmpreinteSha256 = std::array<uint8_t, 32>;

// Digest of ALongueur bytes into AEmpreinte, which holds ATailleAttendue bytes; a digest
// of another size raises "La valeur de hachage n'a pas la taille attendue".
void CalculerEmpreinte(TypeAlgorithmeEmpreinte AAlgorithme, const void* ABuffer, size_t ALongueur, void* AEmpreinte,
                       size_t ATailleAttendue);
// Digest of the whole stream, read from its start in blocks of 16 KiB; its position is
// restored afterwards.
void CalculerEmpreinteFlux(TypeAlgorithmeEmpreinte AAlgorithme, std::istream& AFlux, void* AEmpreinte,
                           size_t ATailleAttendue);

TypeEmpreinteMd5 CalculerMd5(const void* ABuffer, size_t ALongueur);
TypeEmpreinteMd5 CalculerMd5Octets(const TypeOctets& AOctets);
TypeEmpreinteMd5 CalculerMd5Chaine(std::string_view AChaine);
TypeEmpreinteMd5 EmpreinteMD5DeFlux(std::istream& AFlux);

TypeEmpreinteSha256 CalculerSha256(const void* ABuffer, size_t ALongueur);
TypeEmpreinteSha256 CalculerSha256Octets(const TypeOctets& AOctets);
TypeEmpreinteSha256 CalculerSha256Chaine(std::string_view AChaine);
TypeEmpreinteSha256 CalculerSha256Flux(std::istream& AFlux);

TypeEmpreinteSha1 CalculerSha1Octets(const TypeOctets& AOctets);
TypeEmpreinteSha1 CalculerSha1Chaine(std::string_view AChaine);

std::string EmpreinteMd5EnChaine(const TypeEmpreinteMd5& AEmpreinte);
std::string EmpreinteSha1EnChaine(const TypeEmpreinteSha1& AEmpreinte);
std::string EmpreinteSha256EnChaine(const TypeEmpreinteSha256& AEmpreinte);

// The digests back from their hexadecimal forms; a text of the wrong length or with a
// character outside "0123456789ABCDEF" raises EConvertError "Valeur héxadécimale incorrecte".
TypeEmpreinteMd5 ChaineEnEmpreinteMd5(std::string_view AChaine);
TypeEmpreinteSha1 ChaineEnEmpreinteSha1(std::string_view AChaine);
TypeEmpreinteSha256 ChaineEnEmpreinteSha256(std::string_view AChaine);

// Standard base64 of the text's bytes in the system's ANSI code page (Windows-1252:
// characters outside it become "?"), padded, on one line.
std::string ChaineEnBase64(std::string_view AChaine);
// URL-safe base64 ("-" and "_"), on one line, without padding.
std::string OctetsEnBase64Url(const TypeOctets& AOctets);

}  // namespace qv
