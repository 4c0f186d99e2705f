// Compression and decompression of a whole byte array in one call, in raw deflate, zlib or
// gzip framing (zlib underneath). Decompression writes into a bounded output, so that a
// small input cannot make the process allocate without limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/base/Enumeration.h"

namespace qv {

// The window bits given to zlib: -15, 15, 31, and 47 (zlib or gzip recognised from the
// header, decompression only).
QV_ENUMERATION(TypeFormatCompression, FC_Deflate, FC_Zlib, FC_GZip, FC_Auto)

inline constexpr size_t KTailleMaxDecompression = size_t{512} << 20;

// Replaces the array by its compressed form (level 1 unless given; -1 is zlib's default);
// raises "Erreur de compression.".
void CompresserOctets(std::vector<uint8_t>& AOctets, TypeFormatCompression AFormat, int ANiveau = 1);
// Replaces the array by its decompressed form. Corrupt, truncated or empty input, another
// framing, or an output past ATailleMax raises "Erreur de Decompression." (an output past
// ATailleMax raises AMessageTropGrand instead when one is given) and leaves the array as it was.
void DecompresserOctets(std::vector<uint8_t>& AOctets, TypeFormatCompression AFormat,
                        size_t ATailleMax = KTailleMaxDecompression, const char* AMessageTropGrand = nullptr);

}  // namespace qv
