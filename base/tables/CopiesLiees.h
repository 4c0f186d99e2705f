// Among copies of the same name, the first linked to an original, else the last one.
#pragma once

#include <cstdint>
#include <vector>

namespace qv {

template <class X>
uint32_t CopiePreferee(const X& ATable, const std::vector<uint32_t>& ANumeros) {
  uint32_t LDerniere = 0;
  for (uint32_t N : ANumeros) {
    if (ATable.ChampDe(N, &X::TypeEnregistrement::NoOriginal) != 0) return N;
    LDerniere = N;
  }
  return LDerniere;
}

}  // namespace qv
