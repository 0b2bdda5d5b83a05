/*
 * Finds the grade name that goes with a design strength by looking the number up in a fixed table.
 * The two public functions share GradeOf and differ only in the table they pass. A strength that
 * is in no row gives an empty result, which the caller has to handle.
 */
#include "slab_sheet/material_grades.h"

#include <array>

namespace slab::sheet {
namespace {

constexpr std::array<MaterialGrade, 9> kConcrete = {{{"C20", 9.6},
                                                     {"C25", 11.9},
                                                     {"C30", 14.3},
                                                     {"C35", 16.7},
                                                     {"C40", 19.1},
                                                     {"C45", 21.1},
                                                     {"C50", 23.1},
                                                     {"C55", 25.3},
                                                     {"C60", 27.5}}};

constexpr std::array<MaterialGrade, 5> kSteel = {
    {{"Q235", 215}, {"Q355", 305}, {"Q390", 345}, {"Q420", 375}, {"Q460", 410}}};

// The comparison is exact, with no tolerance and no nearest match: in kConcrete 14.3 gives C30 and
// 14.2 gives nothing. No strength occurs twice within a table, so the order of the rows does not
// affect the result.
template <std::size_t N>
std::optional<std::string_view> GradeOf(const std::array<MaterialGrade, N>& table, double strength) {
  for (const MaterialGrade& g : table) {
    if (g.strength == strength) return g.grade;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> ConcreteGrade(double fc) { return GradeOf(kConcrete, fc); }

std::optional<std::string_view> SteelGrade(double f) { return GradeOf(kSteel, f); }

}  // namespace slab::sheet
