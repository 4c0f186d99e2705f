// Counting and enumerating the permutations and combinations of small sets of indexes;
// each arrangement is handed to a callback in one array rewritten between calls.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace qv {

using TProcedureArrangement = std::function<void(const std::vector<int32_t>& AArrangement)>;

// n! for n up to 20 (1 for n ≤ 1); beyond, ERangeError.
int64_t Factorielle(int32_t n);
// Ways to choose k among n: 0 when k = 0, n when k = 1. A count beyond 32 bits, or a
// negative argument, raises ERangeError.
int32_t NbCombinaisons(int32_t k, int32_t n);
// Each order of 0..n−1, the last position varying slowest.
void EnumererPermutations(int32_t n, const TProcedureArrangement& AProcedure);
// Each strictly increasing choice of k values among 0..n−1, in lexicographic order.
void EnumererCombinaisons(int32_t k, int32_t n, const TProcedureArrangement& AProcedure);

}  // namespace qv
