/*
 * Gathers everything a calculation sheet shows into one Sheet, for the writers to lay out.
 * MakeSheet runs the calculation on the request's texts, then derives the summary, the overall
 * verdict and the chart from its results. Input rows and sketch keep the texts as entered, so the
 * sheet shows what was typed and not a reformatted number.
 */
#include "calc_sheet/sheet.h"

#include "slab_calc/calculate_slab.h"
#include "slab_calc/input_labels.h"
#include "slab_calc/input_units.h"
#include "slab_calc/report.h"

namespace sheet {
namespace {

std::vector<InputRow> InputRows(const slab::BoxTexts& texts) {
  std::vector<InputRow> rows;
  for (std::size_t i = 0; i < slab::kInputCount; ++i) {
    const auto input = static_cast<slab::Input>(i);
    const slab::InputName& l = slab::kInputNames[i];
    rows.push_back({input, slab::LabelText(input), std::string(l.name), std::string(slab::kInputSymbols[i]),
                    std::string(slab::InputUnit(input)), texts[i]});
  }
  return rows;
}

SectionSketch Sketch(const slab::SlabInput& in, const slab::BoxTexts& texts) {
  auto text = [&texts](slab::Input i) { return texts[slab::Index(i)]; };
  using slab::Input;
  // Filled by position: the six numbers, then their six texts in the same order, which must stay
  // that of SectionSketch's members.
  return {in.B1,          in.B2,          in.B3,          in.hs,          in.hc,          in.TK,
          text(Input::B1), text(Input::B2), text(Input::B3), text(Input::hs), text(Input::hc), text(Input::TK)};
}

}  // namespace

std::string Sheet::Footer(int page, int pages) const {
  return program + " " + version + ", 第 " + std::to_string(page) + " 页 共 " + std::to_string(pages) + " 页";
}

Sheet MakeSheet(const SheetRequest& request) {
  // CalculateSlab fills this while it calculates; its lines are copied into the sheet at the end.
  slab::StringListReport report;
  const slab::SlabResults results = slab::CalculateSlab(request.texts, report, request.separator);
  Sheet s;
  s.model = request.model;
  s.date = request.date;
  s.program = request.program;
  s.version = request.version;
  s.inputs = InputRows(request.texts);
  s.sketch = Sketch(results.input, request.texts);
  s.summary = SummarizeVerdicts(results, request.separator);
  // Reads the summary, so it must follow the line that fills it.
  s.overall = Overall(s.summary);
  s.chart = MakeSpanChart(request.texts, request.separator, results);
  s.report = report.lines();
  return s;
}

}  // namespace sheet
