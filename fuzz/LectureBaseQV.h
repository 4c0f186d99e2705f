// The bytes of a fuzz input opened as a planning base file, kept apart from the users base's
// units, whose names the planning's own tables share.
#pragma once

#include <string_view>

namespace qv {
void LireBaseQV(std::string_view AOctets);
}  // namespace qv
