#include "slab_sheet/sheet.h"

#include "slab_calc/calculate_slab.h"
#include "slab_calc/input_labels.h"
#include "slab_calc/input_units.h"
#include "slab_calc/report.h"

namespace slab::sheet {
namespace {

std::vector<InputRow> InputRows(const slab::calc::BoxTexts& texts) {
  std::vector<InputRow> rows;
  for (std::size_t i = 0; i < slab::calc::kInputCount; ++i) {
    const auto input = static_cast<slab::calc::Input>(i);
    const slab::calc::InputName& l = slab::calc::kInputNames[i];
    rows.push_back({input, slab::calc::LabelText(input), std::string(l.name), std::string(slab::calc::kInputSymbols[i]),
                    std::string(slab::calc::InputUnit(input)), texts[i]});
  }
  return rows;
}

SectionSketch Sketch(const slab::calc::SlabInput& in, const slab::calc::BoxTexts& texts) {
  auto text = [&texts](slab::calc::Input i) { return texts[slab::calc::Index(i)]; };
  using slab::calc::Input;
  return {in.B1,          in.B2,          in.B3,          in.hs,          in.hc,          in.TK,
          text(Input::B1), text(Input::B2), text(Input::B3), text(Input::hs), text(Input::hc), text(Input::TK)};
}

}  // namespace

std::string Sheet::Footer(int page, int pages) const {
  return program + " " + version + ", 第 " + std::to_string(page) + " 页 共 " + std::to_string(pages) + " 页";
}

Sheet MakeSheet(const SheetRequest& request) {
  slab::calc::StringListReport report;
  const slab::calc::SlabResults results =
      slab::calc::CalculateSlab(request.texts, report, request.separator, request.factors);
  Sheet s;
  s.model = request.model;
  s.date = request.date;
  s.program = request.program;
  s.version = request.version;
  s.inputs = InputRows(request.texts);
  s.sketch = Sketch(results.input, request.texts);
  s.summary = SummarizeVerdicts(results, request.separator);
  s.overall = Overall(s.summary);
  s.chart = MakeSpanChart(request.texts, request.separator, results);
  s.report = report.lines();
  return s;
}

}  // namespace slab::sheet
