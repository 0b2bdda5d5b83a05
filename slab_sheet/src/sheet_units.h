#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace slab::sheet {

// A unit as the sheet's tables print it: the report's plain-text kNm, kN/m2
// and cm4/m typeset as kN·m, kN/m² and cm⁴/m; any other as it is.
inline std::string SheetUnit(std::string_view unit) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kTypeset = {
      {{"kNm", "kN·m"}, {"kN/m2", "kN/m²"}, {"cm4/m", "cm⁴/m"}}};
  for (const auto& [plain, typeset] : kTypeset) {
    if (unit == plain) return std::string(typeset);
  }
  return std::string(unit);
}

}  // namespace slab::sheet
