#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "slab_sheet/span_chart.h"
#include "slab_design/title_block.h"
#include "slab_sheet/verdict_summary.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/load_factors.h"
#include "slab_calc/slab_input.h"

namespace slab::sheet {

// What a sheet is made from: the boxes as typed and the settings of the run.
struct SheetRequest {
  slab::calc::BoxTexts texts;
  slab::calc::DecimalSeparator separator;
  std::string model;    // the applied deck model; empty when none is
  std::string date;     // "2026-12-14"
  std::string program;  // "comb_slab"
  std::string version;  // "1.0.0"
  slab::calc::LoadFactors factors = slab::calc::kDefaultLoadFactors;
  slab::design::TitleBlock title;
};

// One input box: its label's parts and the text exactly as typed. The sheet
// names some boxes more precisely than the window's labels do.
struct InputRow {
  slab::calc::Input input;
  std::string label;  // "压型钢板宽度B1(mm)", the window's
  std::string name;   // "压型钢板上翼缘宽度"
  std::string symbol; // "B1"
  std::string unit;   // "mm", "kN/m²"
  std::string text;
};

// The deck's pitch and the concrete on it, in mm, with the texts that label
// the dimensions.
struct SectionSketch {
  double B1 = 0, B2 = 0, B3 = 0, hs = 0, hc = 0, TK = 0;
  std::string B1_text, B2_text, B3_text, hs_text, hc_text, TK_text;
  std::string h_text;  // the total depth hc + hs, worked out
};

inline constexpr const char* kSheetTitle = "压型钢板组合楼板计算书";

// Everything a calculation sheet shows, in its order; the writers only lay
// it out.
struct Sheet {
  std::string model, date, program, version;
  slab::design::TitleBlock title;
  slab::calc::LoadFactors factors = slab::calc::kDefaultLoadFactors;
  std::vector<std::string> basis;  // 计算依据, one item each
  std::string span_text;           // the typed L, as the diagram names it
  std::vector<InputRow> inputs;
  SectionSketch sketch;
  std::string section_type;  // "使用阶段截面类型：第一类截面（…）"
  std::string notice;        // what the report's second-type ★★★ means; empty when it has none
  std::vector<SummaryRow> summary;
  OverallVerdict overall;
  SpanChart chart;
  std::vector<std::string> report;

  // "comb_slab 1.0.0, 第 1 页 共 3 页"
  std::string Footer(int page, int pages) const;
};

// Runs the calculation afresh on the texts. Throws slab::calc::SlabError with the
// message Calculate would show (a text that is no number, a fault), and then
// there is no sheet.
Sheet MakeSheet(const SheetRequest& request);

}  // namespace slab::sheet
