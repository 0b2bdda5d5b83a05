#pragma once
#include <optional>
#include <string_view>

namespace slab::sheet {

// A grade whose design strength is exactly the value entered: the sheet names
// it so that a reviewer sees which material the strength stands for. The
// strength as converted from its box is compared exactly with the table's
// value, so 11.9 names C25 and 11.90001 names nothing.
struct MaterialGrade {
  std::string_view grade;  // "C25", "Q235"
  double strength;         // N/mm2
};

// Concrete by its compressive design strength fc (GB 50010).
std::optional<std::string_view> ConcreteGrade(double fc);

// Structural steel by its design strength f for plates up to 16 mm thick
// (GB 50017-2017), the range every profiled deck lies in.
std::optional<std::string_view> SteelGrade(double f);

}  // namespace slab::sheet
