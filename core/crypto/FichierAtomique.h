// Whole-file writes that a reader or a crash never sees half done: the bytes go to a
// temporary file beside the target, which is flushed and then renamed over it.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace qv {

// 0 on success, else the errno of the failed step (the target is then untouched).
int EcrireFichierAtomique(const std::string& ANom, const void* AOctets, size_t ATaille, mode_t AMode);

}  // namespace qv
