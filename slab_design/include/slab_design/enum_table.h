#pragma once
#include <array>
#include <cstddef>

namespace slab::design {

// True when row i of a table describes enumerator i and the last row the
// last enumerator: such a table can be indexed by the enum, and its size is
// the enum's count.
template <typename Row, std::size_t N, typename Enum>
constexpr bool RowsInEnumOrder(const std::array<Row, N>& rows, Enum Row::*key, Enum last) {
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(rows[i].*key) != i) return false;
  }
  return N > 0 && rows[N - 1].*key == last;
}

}  // namespace slab::design
