// Saved inputs go out as a one-row batch schedule and come back exactly as
// typed; a file that is not one is refused with a message that says why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "slab_sheet/saved_inputs.h"
#include "sheet_files.h"
#include "slab_calc/slab_error.h"
#include "slab_design/input_rows.h"

namespace {

using namespace slab::testing;
using slab::sheet::SavedInputs;

SavedInputs Awkward() {
  SavedInputs s{slab::calc::kDesignTimeTexts, "YX75-200-600, \"B\"", slab::calc::kDefaultLoadFactors, {}};
  s.texts[0] = " 56 ";   // blanks kept
  s.texts[4] = "";       // an empty box
  s.texts[6] = "2,4";    // a comma separator
  s.texts[13] = "1e2";
  return s;
}

// What the row gives, each box it leaves alone holding "(kept)".
SavedInputs Given(const slab::design::BatchRow& row) {
  slab::calc::BoxTexts kept;
  kept.fill("(kept)");
  return {slab::design::RowTexts(row, kept), row.model, slab::calc::kDefaultLoadFactors, {}};
}

TEST(SavedInputsTest, RoundTripKeepsTextsAsTyped) {
  const std::string path = TempPath("slab one.csv");
  slab::sheet::SaveInputs(path, Awkward());
  EXPECT_EQ(Given(slab::sheet::OpenInputs(path)), Awkward());
  const std::string text = slab::testing::ReadFile(path);
  EXPECT_EQ(text.substr(0, text.find('\n')), "id,model,B1,B2,B3,hs,hc,TK,L,SDL,CONS,LIVE,fa,fc,Ec,Is");
  EXPECT_EQ(text.substr(text.find('\n') + 1),
            "slab one,\"YX75-200-600, \"\"B\"\"\",\" 56 \",15,58,75,\"\",1.2,\"2,4\",1.5,1.5,2.5,215,11.9,28000,1e2\n");
}

// The load factors and the title block travel with the inputs, as columns
// only a file that needs them has; the batch reads the factors and passes
// over the title.
TEST(SavedInputsTest, LoadFactorsAndTitleBlockComeBack) {
  SavedInputs s{slab::calc::kDesignTimeTexts, "YX75-200-600", slab::calc::kDefaultLoadFactors, {}};
  s.texts[slab::calc::Index(slab::calc::Input::Is)] = "100";
  s.factors = slab::calc::LoadFactors::kGb55001;
  s.title.project = "某办公楼, 二期";
  s.title.slab = "3F B-2";
  s.title.checked_by = "李工";
  const std::string path = TempPath("titled.csv");
  slab::sheet::SaveInputs(path, s);
  const std::string text = slab::testing::ReadFile(path);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "id,model,B1,B2,B3,hs,hc,TK,L,SDL,CONS,LIVE,fa,fc,Ec,Is,load_factors,project,slab,checked_by");
  const slab::design::BatchRow row = slab::sheet::OpenInputs(path);
  EXPECT_EQ(row.load_factors, "gb55001");
  EXPECT_EQ(row.title, s.title);
  EXPECT_EQ(slab::design::RowLoadFactors(row, slab::calc::LoadFactors::kGb50009), slab::calc::LoadFactors::kGb55001);
  // The row's factors decide its results: s2 as the in-force factors give it.
  const slab::design::SlabOutcome outcome = slab::design::EvaluateBatchRow(
      row, slab::calc::kDesignTimeTexts, slab::calc::DecimalSeparator(), slab::calc::LoadFactors::kGb50009);
  ASSERT_TRUE(outcome.results) << outcome.error;
  EXPECT_EQ(outcome.results->input.factors, slab::calc::LoadFactors::kGb55001);
}

// The file is a batch schedule: read as `slabcalc batch` reads it, the empty
// box stops the calculation with the window's own message, not with the
// design-time text in its place.
TEST(SavedInputsTest, AnEmptyBoxStopsTheBatchAsItStopsTheWindow) {
  SavedInputs s{slab::calc::kDesignTimeTexts, "", slab::calc::kDefaultLoadFactors, {}};
  s.texts[slab::calc::Index(slab::calc::Input::hc)] = "";
  const std::vector<slab::design::BatchRow> rows = slab::design::ReadInputRows(slab::sheet::SavedInputsCsv(s, "slab"));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(slab::design::EvaluateBatchRow(rows[0], slab::calc::kDesignTimeTexts, slab::calc::DecimalSeparator()).error,
            "'' is not a valid floating point value.");
}

// Columns in any order and letter case; a missing column and a blank cell
// give nothing, a quoted empty cell an empty box.
TEST(SavedInputsTest, ReadsColumnsAsTheBatchDoes) {
  const SavedInputs s = Given(slab::sheet::ReadSavedInputs(
      "IS,Ec,fc,fa,LIVE,CONS,SDL,L,TK,hc,hs,B3,B1,MODEL\n100,28000,11.9,215,2.5,1.5,1.5,,1.2,\"\",75,58,56,\n",
      "f.csv"));
  SavedInputs expected{slab::calc::kDesignTimeTexts, "", slab::calc::kDefaultLoadFactors, {}};
  expected.texts[slab::calc::Index(slab::calc::Input::Is)] = "100";
  expected.texts[slab::calc::Index(slab::calc::Input::hc)] = "";
  expected.texts[slab::calc::Index(slab::calc::Input::B2)] = "(kept)";
  expected.texts[slab::calc::Index(slab::calc::Input::L)] = "(kept)";
  EXPECT_EQ(s, expected);
}

struct BadFile {
  const char* name;
  const char* text;
  const char* why;
};

void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

class SavedInputsRefusedTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(SavedInputsRefusedTest, SaysWhy) {
  const BadFile& b = GetParam();
  try {
    slab::sheet::ReadSavedInputs(b.text, "x.csv");
    FAIL() << "read";
  } catch (const slab::calc::SlabError& e) {
    EXPECT_EQ(e.message(), std::string("The file \"x.csv\" holds no slab inputs: ") + b.why);
  }
}

const std::string kHeader = "id,model,B1,B2,B3,hs,hc,TK,L,SDL,CONS,LIVE,fa,fc,Ec,Is\n";
const std::string kRow = "a,,56,15,58,75,80,1.2,2.4,1.5,1.5,2.5,215,11.9,28000,100\n";
const std::string kTwoRows = kHeader + kRow + kRow;
const std::string kHeaderOnly = kHeader;
// Reading stops at the second row: what follows it is never read, so a
// large file that is no saved inputs is refused at once.
const std::string kTwoRowsThenAnything = kTwoRows + "\"never closed";
const std::string kStrayQuote = kHeader + "a,\"x,56,15,58,75,80,1.2,2.4,1.5,1.5,2.5,215,11.9,28000,100\n";
const std::string kShortRow = kHeader + "a,,56\n";
const std::string kColumnTwice =
    kHeader.substr(0, kHeader.size() - 1) + ",hC\n" + kRow.substr(0, kRow.size() - 1) + ",90\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedInputsRefusedTest,
    ::testing::Values(
        BadFile{"Empty", "", "it is empty"},
        BadFile{"UnknownColumn", "id,model,B9\na,,56\n",
                "line 1: no column can be named \"B9\"; the columns are id, model, B1, B2, B3, hs, hc, "
                "TK, L, SDL, CONS, LIVE, fa, fc, Ec, Is, load_factors, project, "
                "project_number, slab, calculated_by, checked_by, approved_by"},
        BadFile{"ColumnTwice", kColumnTwice.c_str(), "line 1: the column \"hC\" is named twice"},
        BadFile{"NoRow", kHeaderOnly.c_str(), "it holds 0 rows of inputs; it must hold one"},
        BadFile{"TwoRows", kTwoRows.c_str(), "it holds more than one row of inputs; it must hold one"},
        BadFile{"TwoRowsThenAnything", kTwoRowsThenAnything.c_str(),
                "it holds more than one row of inputs; it must hold one"},
        BadFile{"Malformed", kStrayQuote.c_str(),
                "it is not well-formed CSV (line 2: a quoted field is not closed before the end of the file)"},
        BadFile{"RaggedRow", kShortRow.c_str(),
                "it is not well-formed CSV (line 2: 3 fields where the first row has 16)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder or a FIFO is no file of inputs: refused with the system's reason,
// never read (a FIFO with no writer would block the window for good).
TEST(SavedInputsTest, WhatCannotBeOpenedSaysWhy) {
  const std::string fifo = TempPath("inputs.fifo");
  std::filesystem::remove(fifo);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = TempPath("");
  const struct {
    const char* name;
    std::string path;
    std::string reason;
  } cases[] = {
      {"Missing", TempPath("no such file.csv"), "No such file or directory"},
      {"Folder", folder, "Is a directory"},
      {"Fifo", fifo, "Not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      slab::sheet::OpenInputs(c.path);
      ADD_FAILURE() << "no error";
    } catch (const slab::calc::SlabError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + c.path + "\". " + c.reason);
    }
  }
  std::filesystem::remove(fifo);
}

TEST(SavedInputsTest, MissingFileAndUnwritablePlace) {
  EXPECT_THROW(slab::sheet::OpenInputs(TempPath("no such file.csv")), slab::calc::SlabError);
  const std::string dir = TempPath("saved_inputs_dir");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir + "/taken.csv");
  EXPECT_THROW(slab::sheet::SaveInputs(dir + "/taken.csv", Awkward()), slab::calc::SlabError);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

}  // namespace
