// Gathering from a product table: the field of each of a list of articles, and a list of
// numbers as a set (ascending, without repeats).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/records/CustomXi.h"

namespace qv {

// The field of each existing article, in the order of the numbers given.
template <class X, class M, class T>
std::vector<M> ChampsDe(const X& ATable, const std::vector<uint32_t>& ANumeros, M T::*AChamp) {
  std::vector<M> L;
  L.reserve(ANumeros.size());
  for (uint32_t N : ANumeros)
    if (const T* A = ATable.ArticleDeNumero(N, mlNil)) L.push_back(A->*AChamp);
  return L;
}

inline std::vector<uint32_t> EnsembleNumeros(std::vector<uint32_t> ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  return ANumeros;
}

}  // namespace qv
