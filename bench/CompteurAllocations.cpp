// The allocation counter of the benchmarks: the C allocator's entry points wrapped.
#include "bench/CompteurAllocations.h"

#include <cstddef>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
}

namespace {
thread_local bool GCompter = false;
thread_local int64_t GAllocations = 0;
}  // namespace

extern "C" {
void* malloc(size_t ATaille) noexcept {
  if (GCompter) ++GAllocations;
  return __libc_malloc(ATaille);
}
void* calloc(size_t ANombre, size_t ATaille) noexcept {
  if (GCompter) ++GAllocations;
  return __libc_calloc(ANombre, ATaille);
}
void* realloc(void* AAncien, size_t ATaille) noexcept {
  if (GCompter) ++GAllocations;
  return __libc_realloc(AAncien, ATaille);
}
void free(void* A) noexcept { __libc_free(A); }
}

namespace qv::bench {

void DebuterComptageAllocations() {
  GAllocations = 0;
  GCompter = true;
}

int64_t FinirComptageAllocations() {
  GCompter = false;
  return GAllocations;
}

}  // namespace qv::bench
