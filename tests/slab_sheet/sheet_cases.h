/*
 * Pairs the inputs of a calculation with the strings its sheet must and must not hold.
 * ContentRequest turns a case into the request for MakeSheet, with date, program name and version
 * fixed so that the output does not follow the clock. SheetContentCases builds the table on its
 * first call and returns the same one afterwards, so a case added there runs through each
 * parameterised test drawn from the table.
 */
#pragma once
// The sheets both writers are read back for: each names what its text must
// show (title block, basis, grades, summary) and what it must not, so the
// HTML parser and pdftotext check one table.
#include <string>
#include <vector>

#include "slab_calc/load_factors.h"
#include "slab_design/title_block.h"
#include "slab_sheet/sheet.h"
#include "slab_sheet/title_rows.h"
#include "slab_sheet/verdict_summary.h"
#include "support/slab_test_support.h"

namespace slab::testing {

// Filled by position in the table below, so a new field belongs at the end; put elsewhere, it
// would shift the values of the cases.
struct SheetContentCase {
  const char* name;
  slab::calc::BoxTexts texts;
  // Must fit the decimals in texts: "2,4" needs "," here.
  const char* separator = ".";
  slab::calc::LoadFactors factors = slab::calc::LoadFactors::kGb50009;
  slab::design::TitleBlock title;
  std::string model;
  // Looked for as plain substrings, so spacing and full-width punctuation must match exactly.
  std::vector<std::string> shown;
  // A short piece rules out more: "（C" bars a concrete grade in brackets whatever its number.
  std::vector<std::string> absent;
};

inline void PrintTo(const SheetContentCase& c, std::ostream* os) { *os << c.name; }

inline const slab::design::TitleBlock kFullTitle = {"滨江花园3#楼", "2026-017", "3F B-12", "张工", "李工", "王工"};

// The title block test repeats this date as a literal, so the two must change together.
inline slab::sheet::SheetRequest ContentRequest(const SheetContentCase& c) {
  return {c.texts,     slab::calc::DecimalSeparator(c.separator), c.model, "2026-01-02", "comb_slab", "1.0.0",
          c.factors, c.title};
}

inline const std::vector<SheetContentCase>& SheetContentCases() {
  using slab::calc::Input;
  // A second-type section brings a notice but no failure, so the passing conclusion is expected
  // with that remark appended.
  const std::string kSecondTypeConclusion =
      std::string("结论：各项验算均满足设计要求") + slab::sheet::kNoticeIsNoFailure;
  // The expected figures follow from the texts: hc = 20 with hs = 75 gives h = 95 mm. Typed
  // spelling survives while grades go by value: 3.05e2 is quoted as typed yet names Q355, the
  // grade for 305. Under a comma separator the sum 80,5 + 75 must print as 155,5, so 155.5 is
  // ruled out there.
  static const std::vector<SheetContentCase> cases = {
      {"Gb50009FirstType",
       WorkedExampleTexts(),
       ".",
       slab::calc::LoadFactors::kGb50009,
       kFullTitle,
       "YX75-200-600",
       {"滨江花园3#楼", "2026-017", "3F B-12", "张工", "李工", "王工", "YX75-200-600", "1.2/1.4（GB 50009-2012）",
        "一、计算依据", "简支", "不设临时支撑", "永久荷载 γG = 1.2，可变荷载 γQ = 1.4，按 GB 50009-2012《建筑结构荷载规范》",
        "fc = 11.9 N/mm²（C25，GB 50010-2010《混凝土结构设计规范》）", "fa = 215 N/mm²（Q235，GB 50017-2017",
        "[v] = min(L/180, 20 mm)", "[v] = L/360", "h = hc + hs = 80 + 75 = 155 mm", "B = 2B1 + 2B2 + B3 = 200 mm",
        "L = 2.4 m", "计算简图", "使用阶段截面类型：第一类截面", "M = 0.79 kN·m", "kN/m²", "cm⁴/m",
        "压型钢板强度设计值", "压型钢板上翼缘宽度", "压型钢板腹板水平投影宽度", "压型钢板下翼缘宽度", "符号说明",
        "结论：各项验算均满足设计要求", "g1=1.2*g1k="},
       {"第二类", "用户自定义截面", "GB 55001", "钢板屈服强度"}},
      {"Gb55001",
       WorkedExampleTexts(),
       ".",
       slab::calc::LoadFactors::kGb55001,
       kFullTitle,
       "YX75-200-600",
       {"1.3/1.5（GB 55001-2021）", "永久荷载 γG = 1.3，可变荷载 γQ = 1.5，按 GB 55001-2021《工程结构通用规范》",
        "g1=1.3*g1k=", "q1=1.5*q1k="},
       {"GB 50009", "g1=1.2*g1k="}},
      {"SecondType",
       With(WorkedExampleTexts(), {{Input::hc, "20"}, {Input::TK, "3"}}),
       ".",
       slab::calc::LoadFactors::kGb50009,
       kFullTitle,
       "",
       {"使用阶段截面类型：第二类截面", slab::sheet::kSecondTypeNotice, kSecondTypeConclusion,
        "h = hc + hs = 20 + 75 = 95 mm", "应按第二类截面进行验算★★★"},
       {"第一类截面"}},
      {"Failing",
       With(WorkedExampleTexts(), {{Input::L, "6"}}),
       ".",
       slab::calc::LoadFactors::kGb50009,
       kFullTitle,
       "YX75-200-600",
       {"结论：不满足设计要求★★★（施工阶段压型钢板顶面强度", "L = 6 m", "使用阶段截面类型：第一类截面"},
       {"各项验算均满足设计要求", "第二类"}},
      {"CommaSeparator",
       With(WorkedExampleTexts(), {{Input::hc, "80,5"}, {Input::TK, "1,2"}, {Input::L, "2,4"}, {Input::SDL, "1,5"},
                                   {Input::CONS, "1,5"}, {Input::LIVE, "2,5"}, {Input::fc, "11,9"}}),
       ",",
       slab::calc::LoadFactors::kGb50009,
       kFullTitle,
       "YX75-200-600",
       {"fc = 11,9 N/mm²（C25，", "h = hc + hs = 80,5 + 75 = 155,5 mm", "L = 2,4 m", "TK = 1,2 mm"},
       {"155.5"}},
      // Every field left out: a line to write on in each, and in the footer.
      {"EmptyTitleFields",
       WorkedExampleTexts(),
       ".",
       slab::calc::LoadFactors::kGb50009,
       {},
       "YX75-200-600",
       {std::string("工程名称：") + slab::sheet::kSignLine + "　楼板编号/部位：" + slab::sheet::kSignLine, "2026-01-02"},
       {"张工", "滨江花园"}},
      {"UserDefinedSection",
       With(WorkedExampleTexts(), {{Input::fc, "14.3"}, {Input::fa, "3.05e2"}}),
       ".",
       slab::calc::LoadFactors::kGb50009,
       kFullTitle,
       "",
       {"用户自定义截面", "fc = 14.3 N/mm²（C30，", "fa = 3.05e2 N/mm²（Q355，"},
       {"YX75"}},
      // Strengths that are no grade's design value are quoted alone.
      {"NoGrade",
       With(WorkedExampleTexts(), {{Input::fc, "11.90001"}, {Input::fa, "235"}}),
       ".",
       slab::calc::LoadFactors::kGb50009,
       kFullTitle,
       "YX75-200-600",
       {"fc = 11.90001 N/mm²，弹性模量", "fa = 235 N/mm²，厚度"},
       {"（C", "（Q"}},
  };
  return cases;
}

}  // namespace slab::testing
