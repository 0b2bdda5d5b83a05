#include "slab_design/key_figures.h"

#include "slab_calc/format_report_line.h"

namespace slabdesign {

// The directives are those of the report lines that print the figures.
const std::array<FigureInfo, kFigureCount> kFigures = {{
    {Figure::ConstructionM, "construction_M", "M", "%0.2F", "kNm"},
    {Figure::ConstructionFWsc, "construction_fWsc", "fWsc", "%0.2f", "kNm"},
    {Figure::ConstructionFWst, "construction_fWst", "fWst", "%0.2f", "kNm"},
    {Figure::ConstructionV, "construction_v", "v", "%0.2f", "mm"},
    {Figure::ConstructionVlim, "construction_vlim", "[v]", "%0.2f", "mm"},
    {Figure::UseM, "use_M", "M", "%0.2F", "kNm"},
    {Figure::UseMu, "use_Mu", "Mu", "%0.2f", "kNm"},
    {Figure::UseS1, "use_s1", "s1", "%0.2f", "MPa"},
    {Figure::UseS2, "use_s2", "s2", "%0.2f", "MPa"},
    {Figure::UseV, "use_v", "v", "%0.2f", "mm"},
    {Figure::UseVlim, "use_vlim", "[v]", "%0.2f", "mm"},
}};

namespace {

double CapacityMu(const slab::UseStageStrength& u) {
  if (u.FirstType() || !u.second_type) return u.Mu;
  return u.second_type->Mu;
}

double Value(Figure f, const slab::SlabResults& r) {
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
      return CapacityMu(r.strength);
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

}  // namespace

std::array<std::string, kFigureCount> FormatKeyFigures(const slab::SlabResults& r, const slab::DecimalSeparator& sep) {
  std::array<std::string, kFigureCount> texts;
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    texts[i] = slab::FormatReportLine(kFigures[i].directive, {Value(kFigures[i].figure, r)}, sep);
  }
  return texts;
}

std::string_view SectionTypeKey(const slab::SlabResults& r) { return r.strength.FirstType() ? "first" : "second"; }

}  // namespace slabdesign
