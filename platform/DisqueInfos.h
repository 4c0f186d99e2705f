// Whether the disk a path lies on can take a file now: checked before a copy of a base is
// written, so that a missing or read-only target is refused with a message instead of
// failing half-way.
#pragma once

#include <string>

namespace qv {

// True when the nearest existing folder of AChemin is writable; else AMessage says why.
bool LeDisqueEstPret(const std::string& AChemin, std::string* AMessage);

}  // namespace qv
