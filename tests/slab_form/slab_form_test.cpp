// The window's behaviour, driven through a fake view with no toolkit:
// start-up with and without a catalogue, Calculate, Load, picking a model,
// the banner, the error box and the regional symbol.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "slab_catalogue/deck_catalogue.h"
#include "support/system_reasons.h"
#include "support/temp_dir.h"
#include "fake_preferences.h"
#include "fake_view.h"
#include "support/line_search.h"
#include "slab_calc/calculate_slab.h"
#include "slab_calc/report.h"
#include "slab_form/form_layout.h"
#include "slab_form/slab_form.h"

namespace {

using slab::testing::FakeView;
using slab::testing::kThreeLineCatalogue;
using slab::calc::Input;

// GoogleTest builds a new fixture for each test, so every test begins with design-time box texts,
// no remembered settings and no catalogue file. The form gets the view, catalogue and preferences
// from here, and a test checks results by reading the fake view's fields.
class SlabFormTest : public ::testing::Test {
 protected:
  // The form is given this path, and the error texts quote it, so it has to name the same file
  // that WriteCatalogue writes.
  std::string CataloguePath() const { return (dir_.path() / "SECTION.TXT").string(); }
  // Call it before Start to have a model list at start-up, or between Start and LoadCatalogue to
  // change what the next load reads.
  void WriteCatalogue(const std::string& bytes) { dir_.Write("SECTION.TXT", bytes); }

  // The window created and shown, as the toolkit runs them.
  slab::form::SlabForm& Start(const slab::calc::DecimalSeparator& sep = {}) {
    // A second call replaces the form, and references to the earlier one dangle. The view,
    // catalogue and preferences stay, so a second Start stands for the next run of the program
    // with the settings remembered.
    form_ = std::make_unique<slab::form::SlabForm>(view_, catalogue_, sep, preferences_, CataloguePath());
    // Each of these two steps ends up loading the catalogue once: without a file, start-up shows
    // two error boxes, and with one the list is handed over twice.
    form_->Created();
    form_->AboutToShow();
    return *form_;
  }

  // The report the calculation writes for the texts the boxes hold, as the
  // report area shows it.
  std::string CoreReport(const slab::calc::DecimalSeparator& sep = {},
                         slab::calc::LoadFactors factors = slab::calc::kDefaultLoadFactors) const {
    // Calculates straight from the texts now in the boxes, without the form. Call it while the
    // boxes still hold what Calculate read, and with the same separator and factors, or the two
    // reports differ for reasons unrelated to the form.
    slab::calc::StringListReport report;
    slab::calc::CalculateSlab(view_.boxes, report, sep, factors);
    std::string text = report.Text();
    // The report must hold at least one character here, as pop_back on an empty string is
    // undefined.
    text.pop_back();  // the area holds no break after its last row
    return text;
  }

  slab::testing::TempDir dir_;
  FakeView view_;
  slab::testing::FakePreferences preferences_;
  slab::catalogue::DeckCatalogue catalogue_;
  // Declared last and so destroyed first, while the view, catalogue and preferences it was given
  // still exist.
  std::unique_ptr<slab::form::SlabForm> form_;
};

TEST_F(SlabFormTest, StartWithoutCatalogueShowsTwoBoxesAndDesignTimeTexts) {
  // Set before Start because the fake checks its allowance as each box appears. The allowance is
  // only an upper limit; the size check below proves that both boxes came.
  view_.ExpectErrorBoxes(2);
  Start();
  const std::string expected =
      "Cannot open file \"" + CataloguePath() + "\". " + slab::testing::MissingFileReason() + ".";
  ASSERT_EQ(view_.error_boxes.size(), 2u);
  for (const FakeView::Box& box : view_.error_boxes) {
    EXPECT_EQ(box.caption, slab::form::kApplicationTitle);
    EXPECT_EQ(box.text, expected);
  }
  EXPECT_EQ(view_.boxes, slab::calc::kDesignTimeTexts);
  EXPECT_TRUE(view_.models.empty());
  EXPECT_EQ(view_.selected, -1);
  EXPECT_EQ(view_.report, "");
  EXPECT_TRUE(view_.report_has_focus);
}

TEST_F(SlabFormTest, StartWithCatalogueAppliesFirstListedModel) {
  WriteCatalogue(kThreeLineCatalogue);
  Start();
  EXPECT_TRUE(view_.error_boxes.empty());
  EXPECT_EQ(view_.models, (std::vector<std::string>{"YX75-200-600", "YX51-250-750"}));
  EXPECT_EQ(view_.selected, 0);
  // The record 1.2, 151.84, 75, 56, 15, 58 lands out of file order: 56, 15, 58 and 75 come first,
  // 1.2 is sixth and 151.84 last. The other eight texts are not in the record.
  const slab::calc::BoxTexts expected = {"56", "15", "58", "75", "80", "1.2", "2.4",
                                   "1.5", "1.5", "2.5", "215", "11.9", "28000", "151.84"};
  EXPECT_EQ(view_.boxes, expected);
  EXPECT_EQ(view_.report, "");
  EXPECT_TRUE(view_.report_has_focus);
}

TEST_F(SlabFormTest, CalculateWritesTheCoreReport) {
  WriteCatalogue(kThreeLineCatalogue);
  Start().Calculate();
  EXPECT_TRUE(view_.error_boxes.empty());
  EXPECT_EQ(view_.report, CoreReport());
  // Comparing with CoreReport alone would pass if both reports stopped early, so the closing row
  // is pinned as well.
  EXPECT_TRUE(view_.report.ends_with("\nv<[v], 使用阶段挠度满足规范要求"));
}

TEST_F(SlabFormTest, TypedReportIsReplacedByTheNextCalculation) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& form = Start();
  view_.report = "typed by the user";
  form.Calculate();
  EXPECT_EQ(view_.report, CoreReport());
}

TEST_F(SlabFormTest, LetterInABoxShowsOneBoxAndKeepsTheReport) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& form = Start();
  form.Calculate();
  const std::string before = view_.report;
  // The second character is the letter o, not a zero, so the text cannot be read as a number and
  // the message quotes it whole.
  view_.boxes[slab::calc::Index(Input::hc)] = "8o";
  view_.ExpectErrorBoxes(1);
  form.Calculate();
  // ASSERT stops the test here if no box came, as indexing the empty vector below would be
  // undefined.
  ASSERT_EQ(view_.error_boxes.size(), 1u);
  EXPECT_EQ(view_.error_boxes[0].caption, slab::form::kApplicationTitle);
  EXPECT_EQ(view_.error_boxes[0].text, "'8o' is not a valid floating point value.");
  // A text that cannot be read leaves the old report whole, unlike a fault met midway through the
  // calculation, which leaves the rows written up to then.
  EXPECT_EQ(view_.report, before);
}

TEST_F(SlabFormTest, FaultInTheUseStageShowsTheLinesWrittenBehindTheBox) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& form = Start();
  view_.boxes[slab::calc::Index(Input::TK)] = "0";  // no steel: the cracked section has no depth
  view_.ExpectErrorBoxes(1);
  form.Calculate();
  ASSERT_EQ(view_.error_boxes.size(), 1u);
  EXPECT_EQ(view_.error_boxes[0].text, "Floating point division by zero.");
  // The report is up to date before the box appears, and stays so.
  ASSERT_EQ(view_.report_behind_boxes.size(), 1u);
  // The fake copies the report while the box is being shown, so equality with the final report
  // means nothing was added or removed afterwards.
  EXPECT_EQ(view_.report_behind_boxes[0], view_.report);
  EXPECT_TRUE(view_.report.starts_with("压型钢板组合楼板计算\n"));
  EXPECT_TRUE(view_.report.ends_with("\n"));  // its last row is the empty line before the use stage
  EXPECT_EQ(view_.report.find("使用阶段计算"), std::string::npos);
}

TEST_F(SlabFormTest, LoadAfterCalculationEmptiesReportAndReappliesFirstModel) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& form = Start();
  // Pick only moves the fake's selection and tells the form nothing, so ApplyPickedModel has to
  // follow, as it would from the list's event.
  view_.Pick(1);
  form.ApplyPickedModel();
  view_.boxes[slab::calc::Index(Input::B1)] = "70";
  form.Calculate();
  // Without this check the empty report expected after the load would prove nothing.
  ASSERT_FALSE(view_.report.empty());
  form.LoadCatalogue();
  EXPECT_EQ(view_.report, "");
  EXPECT_EQ(view_.selected, 0);
  // Neither the typed 70 nor the second model's 40.5 survives, which shows that the first model
  // was written again and not merely selected.
  EXPECT_EQ(view_.boxes[slab::calc::Index(Input::B1)], "56");
  EXPECT_EQ(view_.boxes[slab::calc::Index(Input::Is)], "151.84");
  EXPECT_TRUE(view_.error_boxes.empty());
}

TEST_F(SlabFormTest, PickingAModelWritesItsSixNumbersOnly) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& form = Start();
  // This box is not among a model's six numbers, so 3.3 must still be there after the pick.
  view_.boxes[slab::calc::Index(Input::L)] = "3.3";
  view_.report = "typed by the user";
  view_.Pick(1);
  form.ApplyPickedModel();
  const slab::calc::BoxTexts expected = {"40.5", "27", "135", "51", "80", "0.8", "3.3",
                                   "1.5", "1.5", "2.5", "215", "11.9", "28000", "39.45"};
  EXPECT_EQ(view_.boxes, expected);
  EXPECT_EQ(view_.report, "typed by the user");
}

TEST_F(SlabFormTest, FailedLoadShowsTheNamesReadSoFarAndKeepsListAndBoxes) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& form = Start();
  form.Calculate();
  const std::string report = view_.report;
  const slab::calc::BoxTexts boxes = view_.boxes;
  // Reading stops at the x in the second line. The names of the first two lines have been read by
  // then, while the third line's name is never reached and must not show in the report.
  WriteCatalogue("0,首行,9,99,99,9,9,9\n1,新型号,1.2,x,75,60,15,58\n2,YX51-250-750,0.8,39.45,51,40.5,27,135\n");
  view_.ExpectErrorBoxes(1);
  form.LoadCatalogue();
  ASSERT_EQ(view_.error_boxes.size(), 1u);
  EXPECT_EQ(view_.error_boxes[0].text, "'x' is not a valid floating point value.");
  // The names follow the report's earlier text, row by row.
  EXPECT_EQ(view_.report_behind_boxes[0], report + "\n首行\n新型号");
  // The list is replaced only by a load that succeeds, so the new name from the broken file is not
  // offered.
  EXPECT_EQ(view_.models, (std::vector<std::string>{"YX75-200-600", "YX51-250-750"}));
  EXPECT_EQ(view_.selected, 0);
  EXPECT_EQ(view_.boxes, boxes);
}

TEST_F(SlabFormTest, CatalogueThatCannotBeOpenedLaterChangesNothing) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& form = Start();
  form.Calculate();
  const std::string report = view_.report;
  const slab::calc::BoxTexts boxes = view_.boxes;
  // With the file gone the load fails before any name is read, so here the report gains no rows,
  // unlike a load that fails on a bad number.
  std::filesystem::remove(CataloguePath());
  view_.ExpectErrorBoxes(1);
  form.LoadCatalogue();
  ASSERT_EQ(view_.error_boxes.size(), 1u);
  EXPECT_EQ(view_.error_boxes[0].text,
            "Cannot open file \"" + CataloguePath() + "\". " + slab::testing::MissingFileReason() + ".");
  EXPECT_EQ(view_.report, report);
  EXPECT_EQ(view_.models, (std::vector<std::string>{"YX75-200-600", "YX51-250-750"}));
  EXPECT_EQ(view_.selected, 0);
  EXPECT_EQ(view_.boxes, boxes);
}

// The list still offers the earlier load's models; one whose record the
// failed load dropped writes nothing and raises no error.
TEST_F(SlabFormTest, PickPastTheRecordsAFailedLoadKeptChangesNothing) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& form = Start();
  // The very first line fails on its x, so this load completes no record of its own.
  WriteCatalogue("0,短,x,1,1,1,1,1\n");
  view_.ExpectErrorBoxes(1);
  form.LoadCatalogue();
  const slab::calc::BoxTexts boxes = view_.boxes;
  view_.Pick(1);
  form.ApplyPickedModel();
  EXPECT_EQ(view_.boxes, boxes);
  // Overwriting the box first makes the 56 below proof of a fresh write and not a leftover from
  // start-up.
  view_.boxes[slab::calc::Index(Input::B1)] = "typed";
  view_.Pick(0);  // record 1 is the earlier load's, kept
  form.ApplyPickedModel();
  EXPECT_EQ(view_.boxes[slab::calc::Index(Input::B1)], "56");
  // The single box is the failed load's own; neither pick added another.
  EXPECT_EQ(view_.error_boxes.size(), 1u);
}

TEST_F(SlabFormTest, LoadHandsTheListAndTheReportOverInOneCallEach) {
  std::string text = "0,首行,9,99,99,9,9,9\n";
  for (int i = 1; i <= 2000; ++i) text += std::to_string(i) + ",M" + std::to_string(i) + ",1.2,151.84,75,56,15,58\n";
  WriteCatalogue(text);
  auto& form = Start();
  // The list is cleared before each load fills it, or the two start-up loads would leave 4000
  // names.
  EXPECT_EQ(view_.models.size(), 2000u);
  EXPECT_EQ(view_.model_hand_overs, 2);  // one per load
  EXPECT_EQ(view_.report_hand_overs, 0);  // the names were cleared before they were shown
  form.Calculate();
  EXPECT_EQ(view_.report_hand_overs, 1);
}

TEST_F(SlabFormTest, BannerOpensTheMakersPageAndChangesNothing) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& form = Start();
  form.Calculate();
  const slab::calc::BoxTexts boxes = view_.boxes;
  const std::string report = view_.report;
  form.OpenMakerPage();
  EXPECT_EQ(view_.maker_pages_opened, 1);
  EXPECT_EQ(view_.boxes, boxes);
  EXPECT_EQ(view_.report, report);
  EXPECT_EQ(view_.selected, 0);
  EXPECT_TRUE(view_.error_boxes.empty());
}

TEST_F(SlabFormTest, RegionalSymbolServesEveryLaterReadingAndWriting) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& form = Start();
  const slab::calc::DecimalSeparator comma(",");
  form.RegionalSettingsChanged(comma);
  EXPECT_EQ(form.separator(), comma);
  // These seven boxes hold texts with a decimal point, which a comma reading would reject. The
  // other seven hold whole numbers such as 56 and 28000 and read the same under either symbol.
  for (auto& [input, text] : std::initializer_list<std::pair<Input, const char*>>{
           {Input::TK, "1,2"}, {Input::L, "2,4"}, {Input::CONS, "1,5"}, {Input::SDL, "1,5"},
           {Input::LIVE, "2,5"}, {Input::fc, "11,9"}, {Input::Is, "151,84"}}) {
    view_.boxes[slab::calc::Index(input)] = text;
  }
  form.Calculate();
  EXPECT_TRUE(view_.error_boxes.empty());
  EXPECT_EQ(view_.report, CoreReport(comma));
  EXPECT_NE(view_.report.find("楼板跨度 L=2,400 (m)"), std::string::npos);
  // A catalogue read with a comma symbol holds whole numbers only.
  view_.ExpectErrorBoxes(1);
  form.LoadCatalogue();
  ASSERT_EQ(view_.error_boxes.size(), 1u);
  EXPECT_EQ(view_.error_boxes[0].text, "'1.2' is not a valid floating point value.");
}

// The report's lines, as the report area holds them.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  // The piece after the last break is kept even when empty, so "a\n" gives two lines and an empty
  // text gives one.
  lines.push_back(text.substr(start));
  return lines;
}

// The menu's choice is Calculate's from the next click on, and the next form
// (the next run) starts with it. The first model's construction stage:
// g1k = (0.145 + 2.684) kN/m2 * 0.20 m = 0.566 kN/m and q1k = 1.5 * 0.20 =
// 0.30 kN/m, so 1.2 * 0.566 = 0.68 and 1.3 * 0.566 = 0.74, 1.5 * 0.30 = 0.45.
TEST_F(SlabFormTest, ChosenLoadFactorsCalculateFromTheNextClickAndAreRemembered) {
  using slab::testing::LineStartingWith;
  WriteCatalogue(kThreeLineCatalogue);
  auto& form = Start();
  form.Calculate();
  EXPECT_EQ(form.load_factors(), slab::calc::LoadFactors::kGb50009);
  EXPECT_EQ(view_.report, CoreReport());
  EXPECT_EQ(LineStartingWith(Lines(view_.report), "g1="), "g1=1.2*g1k=0.68 kN/m");

  form.ChooseLoadFactors(slab::calc::LoadFactors::kGb55001);
  // The boxes have not changed, so the report must still equal the one calculated with the default
  // factors.
  EXPECT_EQ(view_.report, CoreReport()) << "choosing recalculated";
  // Comparing the whole map also shows that no other key was written.
  EXPECT_EQ(preferences_.stored, (std::map<std::string, std::string>{{"load_factors", "gb55001"}}));
  form.Calculate();
  EXPECT_EQ(view_.report, CoreReport({}, slab::calc::LoadFactors::kGb55001));
  const std::vector<std::string> lines = Lines(view_.report);
  EXPECT_EQ(LineStartingWith(lines, "g1="), "g1=1.3*g1k=0.74 kN/m");
  EXPECT_EQ(LineStartingWith(lines, "q1="), "q1=1.5*q1k=0.45 kN/m");

  // Assigning in place keeps the object that the forms refer to, while the texts, list, report and
  // counters start afresh.
  view_ = FakeView();
  Start().Calculate();
  // Read through form_, since the local reference names the form that Start has just destroyed.
  EXPECT_EQ(form_->load_factors(), slab::calc::LoadFactors::kGb55001);
  EXPECT_EQ(LineStartingWith(Lines(view_.report), "g1="), "g1=1.3*g1k=0.74 kN/m");
}

// What another version or a hand left under the key: a set's key in any
// letter case, anything else is the default.
TEST_F(SlabFormTest, ARememberedTextThatNamesNoSetGivesTheDefault) {
  WriteCatalogue(kThreeLineCatalogue);
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    slab::calc::LoadFactors factors;
  };
  using slab::calc::LoadFactors;
  // Letter case is ignored but a leading blank is not trimmed, so " gb55001" falls back to the
  // default.
  const Case cases[] = {
      {"None", std::nullopt, LoadFactors::kGb50009},     {"Gb55001", "gb55001", LoadFactors::kGb55001},
      {"UpperCase", "GB55001", LoadFactors::kGb55001},   {"Gb50009", "gb50009", LoadFactors::kGb50009},
      {"Empty", "", LoadFactors::kGb50009},              {"Blank", " gb55001", LoadFactors::kGb50009},
      {"OtherCode", "gb50068", LoadFactors::kGb50009},   {"Number", "1", LoadFactors::kGb50009},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    preferences_.stored.clear();
    // For nullopt the key stays absent, so Load itself returns nothing, which differs from a key
    // stored with a text that names no set.
    if (c.stored) preferences_.stored["load_factors"] = *c.stored;
    view_ = FakeView();
    Start().Calculate();
    EXPECT_EQ(form_->load_factors(), c.factors);
    // Shows that the remembered set reaches the calculation and is not just reported by
    // load_factors.
    EXPECT_EQ(view_.report, CoreReport({}, c.factors));
  }
}

}  // namespace
