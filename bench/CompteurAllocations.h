// Counts the heap allocations of the calling thread while a pass is measured, for the
// benchmarks that report them (malloc, calloc and realloc; operator new goes through malloc).
#pragma once

#include <cstdint>

namespace qv::bench {

void DebuterComptageAllocations();
// The allocations since DebuterComptageAllocations; counting stops.
int64_t FinirComptageAllocations();

}  // namespace qv::bench
