// `slabcalc span` and `slabcalc span-table` as a user runs them: what they
// print, that the two and the report agree, and their exit statuses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "slab_csv/csv_reader.h"
#include "support/report_lines.h"
#include "run_slabcalc.h"
#include "test_paths.h"
#include "support/line_search.h"

namespace slab::cli {
using namespace slab::testing;
namespace {

using nlohmann::json;

// Drives slabcalc by argument lists through RunSlabcalc, whose Outcome carries the status, the
// output and the error text. JSON output of `span` goes through SpanJson, which adds the
// subcommand and the format, while text output is split into lines and matched by prefix or
// position. Few expectations are typed in. Most come from a second run that must give the same
// answer, such as a report at the span found, the deck entered by hand, or a `span` run for one
// table cell. The catalogue named here feeds the model and table runs.
const std::string kCatalogue = slab::testing::TestData("span_catalogue.txt");

// Takes the options without the subcommand, by value so that it can add to them. A failed status
// is recorded but does not stop the test.
json SpanJson(std::vector<std::string> args) {
  args.insert(args.begin(), "span");
  args.push_back("--format=json");
  const Outcome o = RunSlabcalc(args);
  EXPECT_EQ(o.status, 0) << o.err;
  // With exceptions off, output that is not JSON comes back as a discarded value, so the caller's
  // own checks fail instead of the parse throwing.
  return json::parse(o.out, nullptr, false);
}

// Only Is is given, so the other inputs keep the program's starting values. The limit printed at
// the end follows from the span found: 2590 mm / 180 = 14.39 mm.
TEST(SlabcalcSpanTest, WorkedExamplePrintsSpanGoverningCheckAndFigures) {
  const Outcome o = RunSlabcalc({"span", "--Is=100"});
  ASSERT_EQ(o.status, 0) << o.err;
  const std::vector<std::string> lines = Lines(o.out);
  EXPECT_EQ(slab::testing::LineStartingWith(lines, "最长跨度 longest span:"), "最长跨度 longest span: L=2.59 m");
  // The governing check is the one that fails a hundredth of a metre beyond the answer. The deck
  // stress grows with L squared: 184.31 MPa at 2.40 m in the worked example becomes 214.65 at 2.59
  // m, which passes, and 216.31 at 2.60 m, which does not.
  EXPECT_EQ(slab::testing::LineStartingWith(lines, "控制验算 governing check:"),
            "控制验算 governing check: 使用阶段压型钢板应力 use-stage stress in the deck (L=2.60 m 不满足 fails)");
  EXPECT_EQ(slab::testing::LineStartingWith(lines, "截面类型 section:"), "截面类型 section: 第一类截面 first type");
  EXPECT_EQ(slab::testing::LineStartingWith(lines, "  施工阶段 construction stage:"),
            "  施工阶段 construction stage: M=0.92 kNm, fWsc=1.38 kNm, fWst=0.98 kNm, v=12.31 mm, [v]=14.39 mm");
}

// The figures at the span found are those of the report at that span.
TEST(SlabcalcSpanTest, JsonFiguresAreTheReportsAtTheSpan) {
  const json j = SpanJson({"--Is=100", "--LIVE=4"});
  ASSERT_TRUE(j.is_object());
  // Fatal, because reading a null span as a double below would throw.
  ASSERT_TRUE(j["span"].is_number());
  const std::string span_text = j["span_text"];
  EXPECT_DOUBLE_EQ(j["span"].get<double>(), std::stod(span_text));
  EXPECT_EQ(j["error"], nullptr);
  // The span goes to the report as the text `span` wrote, so both runs start from the same typed
  // input.
  const Outcome report = RunSlabcalc({"report", "--Is=100", "--LIVE=4", "--L=" + span_text});
  const std::vector<std::string> lines = Lines(report.out);
  // An empty result means the report has no failing verdict at this span.
  EXPECT_EQ(FirstStarredVerdict(lines), "");
  // Figures are compared as printed text, so rounding and digits must agree too. The text before
  // and after a figure, with its occurrence, picks it out where the report repeats a label.
  for (const FigureLine& f : kFigureLines) {
    const std::string key(slab::design::kFigures[static_cast<std::size_t>(f.figure)].key);
    EXPECT_EQ(j["figures"][key], PrintedFigure(lines, f.before, f.after, f.occurrence)) << key;
  }
  EXPECT_EQ(j["figures"]["use_Mu"], PrintedMu(lines));
  // One step further the report must fail, and its first starred verdict must be that of the check
  // named as governing.
  const Outcome beyond =
      RunSlabcalc({"report", "--Is=100", "--LIVE=4", "--L=" + j["governing_span_text"].get<std::string>()});
  const std::size_t check = static_cast<std::size_t>(slab::design::Check::DeckStress);
  EXPECT_EQ(j["governing"], slab::design::CheckKey(kVerdictLines[check].check));
  EXPECT_NE(FirstStarredVerdict(Lines(beyond.out)).find(kVerdictLines[check].fail), std::string::npos);
}

// With fa at 0 the deck has no bending capacity, so the small moment at 0.01 m, the shortest span
// searched, already fails. That span is then the governing one, and there is no passing span to
// give figures for.
TEST(SlabcalcSpanTest, NoPassingSpanIsAnAnswerNotAnError) {
  const Outcome text = RunSlabcalc({"span", "--Is=100", "--fa=0"});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(Lines(text.out).at(0), "最长跨度 longest span: 无 none, no span from 0.01 m to 30.00 m passes every check");
  const json j = SpanJson({"--Is=100", "--fa=0"});
  EXPECT_EQ(j["span"], nullptr);
  EXPECT_EQ(j["span_text"], nullptr);
  EXPECT_EQ(j["governing"], "construction_top_fibre");
  EXPECT_EQ(j["governing_span_text"], "0.01");
  EXPECT_EQ(j["figures"], nullptr);
}

// Negative loads turn the moments and deflections negative, which lets the 30.00 m end of the
// search pass. No check fails beyond it, so the governing span is null.
TEST(SlabcalcSpanTest, SearchLimitGovernsWhenTheLongestSpanPasses) {
  const json j = SpanJson({"--Is=100", "--fa=-10", "--CONS=-10", "--SDL=-10", "--LIVE=-10"});
  EXPECT_EQ(j["span"], 30.0);
  EXPECT_EQ(j["span_text"], "30.00");
  EXPECT_EQ(j["governing"], "search_limit");
  EXPECT_EQ(j["governing_span_text"], nullptr);
}

// At 4.75 m the huge loads overflow the calculation. The last span that could be calculated is
// still the answer: SpanJson expects status 0, and the message goes into the error field instead
// of to the error output.
TEST(SlabcalcSpanTest, CalculationStoppingBeyondTheSpanGoverns) {
  const std::vector<std::string> args = {"--Is=100", "--fa=-10", "--CONS=-1e306", "--SDL=-1e306", "--LIVE=-1e306"};
  const json j = SpanJson(args);
  EXPECT_EQ(j["span_text"], "4.74");
  EXPECT_EQ(j["governing"], "calculation_error");
  EXPECT_EQ(j["governing_span_text"], "4.75");
  EXPECT_EQ(j["error"], "Floating point overflow.");
  std::vector<std::string> text_args = {"span"};
  text_args.insert(text_args.end(), args.begin(), args.end());
  EXPECT_EQ(Lines(RunSlabcalc(text_args).out).at(1),
            "控制验算 governing check: 计算出错 calculation error: Floating point overflow. (L=4.75 m)");
}

TEST(SlabcalcSpanTest, ModelFillsTheDeckAsTheReportDoes) {
  const json by_model = SpanJson({"--model=YX51-250-750-1.2", "--catalogue=" + kCatalogue, "--LIVE=3"});
  const json by_hand =
      SpanJson({"--B1=47.3", "--B2=10.2", "--B3=135", "--hs=51", "--TK=1.2", "--Is=65.56", "--LIVE=3"});
  // Compares the whole objects, so output that named the model would break this test.
  EXPECT_EQ(by_model, by_hand);
  // Two runs that both found no span could be equal as well; this rules that out.
  EXPECT_TRUE(by_model["span"].is_number());
}

TEST(SlabcalcSpanTest, CommaSeparatorWritesTheSpanAsTyped) {
  const json j =
      SpanJson({"--decimal-separator=,", "--TK=1,2", "--SDL=1,5", "--CONS=1,5", "--LIVE=2,5", "--fc=11,9", "--Is=100"});
  // The JSON number keeps its point whatever the separator; the text fields follow the separator.
  EXPECT_EQ(j["span"], 2.59);
  EXPECT_EQ(j["span_text"], "2,59");
  EXPECT_EQ(j["figures"]["use_s2"], "214,65");
}

// Status 1 is for a well-formed request that meets a fault, status 2 for a request that makes no
// sense.
TEST(SlabcalcSpanTest, ExitStatuses) {
  const Outcome never = RunSlabcalc({"span"});  // Is is 0 in the window at first
  EXPECT_EQ(never.status, 1);
  EXPECT_EQ(never.out, "");
  EXPECT_EQ(never.err, "Floating point division by zero.\n");
  // In order: L given although it is the result, csv asked of `span`, an unknown model, a table
  // without --vary, L as the varied input, a value that is no number, an input both varied and
  // fixed, and an unknown input name.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"span", "--Is=100", "--L=3"},
           {"span", "--Is=100", "--format=csv"},
           {"span", "--model=NOPE", "--catalogue=" + kCatalogue},
           {"span-table", "--Is=100", "--catalogue=" + kCatalogue},
           {"span-table", "--vary=L:3,4", "--catalogue=" + kCatalogue},
           {"span-table", "--vary=LIVE:2,x", "--catalogue=" + kCatalogue},
           {"span-table", "--vary=LIVE:2", "--LIVE=3", "--catalogue=" + kCatalogue},
           {"span-table", "--vary=depth:2", "--catalogue=" + kCatalogue},
       }) {
    SCOPED_TRACE(args.back());
    const Outcome o = RunSlabcalc(args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err, "");
  }
  const Outcome no_catalogue = RunSlabcalc({"span-table", "--vary=LIVE:2", "--catalogue=/nonexistent/SECTION.TXT"});
  EXPECT_EQ(no_catalogue.status, 1);
  // 1e400 is written correctly but exceeds the double range, so it counts as a fault and not as a
  // usage error. The message names the option it came from.
  const Outcome overflow = RunSlabcalc({"span-table", "--vary=live:2,1e400", "--catalogue=" + kCatalogue});
  EXPECT_EQ(overflow.status, 1);
  EXPECT_EQ(overflow.out, "");
  EXPECT_EQ(overflow.err, "--vary: Floating point overflow.\n");
}

// Every cell of the table is what `span` finds for that model and value.
TEST(SlabcalcSpanTableTest, JsonCellsAreWhatSpanFinds) {
  const Outcome o = RunSlabcalc({"span-table", "--catalogue=" + kCatalogue, "--vary=LIVE:2,3.5,5", "--format=json"});
  ASSERT_EQ(o.status, 0) << o.err;
  const json table = json::parse(o.out);
  EXPECT_EQ(table["vary"], "LIVE");
  // The models in the order the table must list them. The last name has quotes and Chinese
  // characters, so it also tests JSON escaping.
  const std::vector<std::string> models = {"YX75-200-600-1.0", "YX51-250-750-1.2", "闭口板 \"B65\""};
  const std::vector<std::string> values = {"2", "3.5", "5"};
  // Fatal, since the loops below index the rows by this count of 3 * 3 = 9.
  ASSERT_EQ(table["rows"].size(), models.size() * values.size());
  std::size_t r = 0;
  for (const std::string& model : models) {
    for (const std::string& value : values) {
      // Rows run through the values of one model before the next model: the second model with the
      // value 5 is row 1 * 3 + 2 = 5.
      json row = table["rows"][r++];
      SCOPED_TRACE(model + " " + value);
      EXPECT_EQ(row["model"], model);
      EXPECT_EQ(row["value"], value);
      json span = SpanJson({"--model=" + model, "--catalogue=" + kCatalogue, "--LIVE=" + value});
      for (const char* key : {"span", "span_text", "governing", "governing_span_text", "error"}) {
        EXPECT_EQ(row[key], span[key]) << key;
      }
    }
  }
}

// A deck input given as an option wins over every model's, as with --model.
TEST(SlabcalcSpanTableTest, DeckOptionOverridesEveryModel) {
  const Outcome o =
      RunSlabcalc({"span-table", "--catalogue=" + kCatalogue, "--Is=40", "--vary=LIVE:2.5", "--format=json"});
  ASSERT_EQ(o.status, 0) << o.err;
  const json row = json::parse(o.out)["rows"][0];
  EXPECT_EQ(row["model"], "YX75-200-600-1.0");
  const json own_is = SpanJson({"--model=YX75-200-600-1.0", "--catalogue=" + kCatalogue, "--LIVE=2.5"});
  const json given_is = SpanJson({"--model=YX75-200-600-1.0", "--catalogue=" + kCatalogue, "--LIVE=2.5", "--Is=40"});
  // Is has to change the answer for this model, or the comparison after it could not tell which Is
  // was used.
  ASSERT_NE(own_is["span"], given_is["span"]);
  EXPECT_EQ(row["span"], given_is["span"]);
}

TEST(SlabcalcSpanTableTest, CsvQuotesWhatNeedsIt) {
  // A semicolon separates values here, though the decimal separator is a point.
  const Outcome o = RunSlabcalc({"span-table", "--catalogue=" + kCatalogue, "--vary=hc:80;100", "--format=csv"});
  ASSERT_EQ(o.status, 0) << o.err;
  const std::vector<slab::csv::CsvRecord> records = slab::csv::ReadCsvTable(o.out);
  // The heading and 3 models * 2 values. Records 5 and 6 are therefore the third model's.
  ASSERT_EQ(records.size(), 7u);
  EXPECT_EQ(records[0].fields,
            (std::vector<std::string>{"model", "hc", "span", "governing", "governing_zh", "governing_span", "error"}));
  EXPECT_EQ(records[5].fields[0], "闭口板 \"B65\"");
  EXPECT_EQ(records[5].fields[1], "80");
  EXPECT_EQ(records[6].fields[1], "100");
  // Looks at the raw output, because the reader has already undone the doubled quotes in the
  // fields above.
  EXPECT_NE(o.out.find("\"闭口板 \"\"B65\"\"\""), std::string::npos);
}

TEST(SlabcalcSpanTableTest, TextHasBothHeadingsAndOneLinePerCell) {
  const Outcome o = RunSlabcalc({"span-table", "--catalogue=" + kCatalogue, "--vary=hc:80,100"});
  ASSERT_EQ(o.status, 0) << o.err;
  const std::vector<std::string> lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 3u + 6u);
  // The two headings, the rule, then the rows.
  EXPECT_EQ(slab::testing::PositionOf(lines, slab::testing::LineStartingWith(lines, "型号")), 0u);
  EXPECT_EQ(slab::testing::PositionOf(lines, slab::testing::LineStartingWith(lines, "model")), 1u);
  EXPECT_NE(slab::testing::LineStartingWith(lines, "model").find("(mm)"), std::string::npos);
  EXPECT_EQ(slab::testing::PositionOf(lines, slab::testing::LineStartingWith(lines, "----")), 2u);
  // The longest model name has 16 columns and sets the width of the first column, so only the gap
  // of two blanks stands before the value.
  EXPECT_EQ(slab::testing::PositionOf(lines, slab::testing::LineStartingWith(lines, "YX75-200-600-1.0  80 ")), 3u);
}

}  // namespace
}  // namespace slab::cli
