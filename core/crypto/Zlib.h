// zlib streams (RFC 1950) of whole buffers, as the secured formats store their content.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/crypto/Cryptographie.h"

namespace qv {

// Default compression level.
TypeOctets CompresserZlib(const void* ADonnees, size_t ATaille);
// Raises EReadError for a malformed or truncated stream, or one inflating past ATailleMax.
TypeOctets DecompresserZlib(const void* ADonnees, size_t ATaille, size_t ATailleMax);

}  // namespace qv
