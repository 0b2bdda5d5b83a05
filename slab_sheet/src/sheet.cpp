#include "slab_sheet/sheet.h"

#include "number_text.h"
#include "sheet_units.h"
#include "slab_calc/calculate_slab.h"
#include "slab_calc/input_labels.h"
#include "slab_calc/input_units.h"
#include "slab_calc/report.h"
#include "slab_sheet/sheet_basis.h"
#include "slab_sheet/shown_text.h"

namespace slab::sheet {
namespace {

using slab::calc::Input;

// The window's labels name B1 to B3 alike and fa by the yield strength its
// 215 is not; the sheet a reviewer reads names what each one measures, as
// the window's picture shows it.
std::string SheetName(Input input) {
  switch (input) {
    case Input::B1:
      return "压型钢板上翼缘宽度";
    case Input::B2:
      return "压型钢板腹板水平投影宽度";
    case Input::B3:
      return "压型钢板下翼缘宽度";
    case Input::fa:
      return "压型钢板强度设计值";
    default:
      return std::string(slab::calc::kInputNames[slab::calc::Index(input)].name);
  }
}

std::vector<InputRow> InputRows(const slab::calc::BoxTexts& texts) {
  std::vector<InputRow> rows;
  for (std::size_t i = 0; i < slab::calc::kInputCount; ++i) {
    const auto input = static_cast<Input>(i);
    rows.push_back({input, slab::calc::LabelText(input), SheetName(input), std::string(slab::calc::kInputSymbols[i]),
                    SheetUnit(slab::calc::InputUnit(input)), texts[i]});
  }
  return rows;
}

SectionSketch Sketch(const slab::calc::SlabResults& r, const slab::calc::BoxTexts& texts,
                     const slab::calc::DecimalSeparator& sep) {
  auto text = [&texts](Input i) { return texts[slab::calc::Index(i)]; };
  const slab::calc::SlabInput& in = r.input;
  return {in.B1,           in.B2,           in.B3,           in.hs,           in.hc,           in.TK,
          text(Input::B1), text(Input::B2), text(Input::B3), text(Input::hs), text(Input::hc), text(Input::TK),
          NumberText(r.section.h, sep)};
}

// The box texts as the sheet shows them, wherever it quotes them: the
// calculation reads them as typed.
slab::calc::BoxTexts ShownTexts(const slab::calc::BoxTexts& texts) {
  slab::calc::BoxTexts shown;
  for (std::size_t i = 0; i < texts.size(); ++i) shown[i] = ShownText(texts[i]);
  return shown;
}

// The names a user typed or a catalogue gave, and the report's lines, as a
// page can show them.
void MakeShowable(Sheet& s) {
  s.model = ShownText(s.model);
  for (const slab::design::TitleField& field : slab::design::kTitleFields) {
    s.title.*field.member = ShownText(s.title.*field.member);
  }
  for (std::string& line : s.report) line = ShownText(line, kWholeText);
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
  s.title = request.title;
  s.factors = request.factors;
  // No text can stop a writer short or run off the page.
  const slab::calc::BoxTexts shown = ShownTexts(request.texts);
  s.basis = BasisItems(results, shown, request.separator);
  s.span_text = Trimmed(shown[slab::calc::Index(Input::L)]);
  s.inputs = InputRows(shown);
  s.sketch = Sketch(results, shown, request.separator);
  s.section_type = SectionTypeText(results);
  s.report = report.lines();
  const bool second_type_notice = HasSecondTypeNotice(s.report);
  if (second_type_notice) s.notice = kSecondTypeNotice;
  s.summary = SummarizeVerdicts(results, request.separator);
  s.overall = Overall(s.summary, second_type_notice);
  s.chart = MakeSpanChart(request.texts, request.separator, results);
  MakeShowable(s);
  return s;
}

}  // namespace slab::sheet
