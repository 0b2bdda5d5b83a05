/*
 * Maps figures to the doubles stored in the results, for the checks to compare and for the key
 * figures to print. Both uses go through FigureValue, so a printed figure and the judged one come
 * from the same stored number.
 */
#include "slab_design/key_figures.h"

#include "slab_calc/format_report_line.h"

namespace slab::design {

std::optional<double> GoverningResistance(const slab::calc::UseStageStrength& u) {
  if (u.FirstType()) return u.Mu;
  if (u.second_type) return u.second_type->Mu;
  return std::nullopt;
}

double FigureValue(Figure f, const slab::calc::SlabResults& r) {
  switch (f) {
    case Figure::ConstructionM:
      return r.construction.M;
    case Figure::ConstructionFWsc:
      return r.construction.fWsc;
    case Figure::ConstructionFWst:
      return r.construction.fWst;
    case Figure::ConstructionV:
      return r.construction.v;
    case Figure::ConstructionVlim:
      return r.construction.vlim;
    case Figure::UseM:
      return r.strength.M;
    case Figure::UseMu:
      // The fallback gives printing a number even when no resistance governs; LimitValue avoids it
      // by asking GoverningResistance itself.
      return GoverningResistance(r.strength).value_or(r.strength.Mu);
    case Figure::UseS1:
      return r.strength.s1;
    case Figure::UseS2:
      return r.strength.s2;
    case Figure::UseV:
      return r.deflection.v;
    case Figure::UseVlim:
      return r.deflection.vlim;
  }
  return 0;
}

std::array<std::string, kFigureCount> FormatKeyFigures(const slab::calc::SlabResults& r,
                                                       const slab::calc::DecimalSeparator& sep) {
  std::array<std::string, kFigureCount> texts;
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    // Text i belongs to kFigures[i], so the order of that table is the order of the result.
    texts[i] = slab::calc::FormatReportLine(kFigures[i].directive, {FigureValue(kFigures[i].figure, r)}, sep);
  }
  return texts;
}

std::string_view SectionTypeKey(const slab::calc::SlabResults& r) {
  // This also says "second" when second_type is empty and no resistance governs.
  return r.strength.FirstType() ? "first" : "second";
}

}  // namespace slab::design
