// `slabcalc batch` as a user runs it: a schedule with good and bad rows, its
// results held against `slabcalc report` for the same slabs, and files that
// are not CSV.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "slab_csv/csv_reader.h"
#include "support/temp_dir.h"
#include "support/report_lines.h"
#include "csv_rows.h"
#include "run_slabcalc.h"
#include "test_paths.h"

namespace slab::cli {
using namespace slab::testing;
namespace {

using namespace std::string_literals;

// kExpected below is built from kCatalogue, so both paths have to stay defined above it: strings
// at namespace scope in one file are initialised in the order they are written.
const std::string kSchedule = slab::testing::TestData("batch_schedule.csv");
const std::string kCatalogue = slab::testing::TestData("span_catalogue.txt");

// A good row holds no figures of its own: the test runs `report` with report_args and takes the
// expected cells from what that prints. Only error is literal text, and it is compared for every
// row, an empty string meaning that the cell must be empty.
struct ExpectedRow {
  std::string id;
  std::vector<std::string> report_args;  // the same slab for `slabcalc report`; empty for a row that stops
  std::string error;
};

// Kept in the order of the schedule's rows, because the test pairs the two by index before it
// compares ids; a row added to the schedule needs its entry at the same place. The last two
// entries belong together: blanks around a figure are accepted, while a tab after one stops the
// row.
const std::vector<ExpectedRow> kExpected = {
    {"worked", {"--L=2.4", "--Is=100"}, ""},
    {"long", {"--L=6", "--Is=100"}, ""},
    {"B-2, north bay", {"--model=YX75-200-600-1.0", "--catalogue=" + kCatalogue, "--L=3"}, ""},
    {"say \"hi\"", {}, "'abc' is not a valid floating point value."},
    {"unknown", {}, "no model named \"NOPE\" in " + kCatalogue},
    {"design-time", {}, "Floating point division by zero."},
    {"thick", {"--model=YX51-250-750-1.2", "--catalogue=" + kCatalogue, "--L=2.8", "--LIVE=5", "--hc=120"}, ""},
    {"9", {"--L=3.3", "--LIVE=5", "--hc=30", "--Is=300"}, ""},
    {"quoted blank", {"--L=2.4 ", "--Is= 100"}, ""},
    {"tab", {}, "'2.4\t' is not a valid floating point value."},
};

// One batch run is compared with a separate `report` run for each good row, so a change in the
// calculation needs no new numbers here as long as both commands change alike.
TEST(SlabcalcBatchTest, EveryRowAgreesWithItsReportAndBadRowsCarryTheirMessage) {
  const Outcome o = RunSlabcalc({"batch", kSchedule, "--catalogue=" + kCatalogue});
  // The schedule has bad rows, yet the run succeeds with nothing on standard error: a row's
  // failure is told in its error cell only.
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.err, "");
  const auto rows = RowsByColumn(o.out);
  // Has to stop the test, not just note a failure: the loop indexes kExpected by the row number
  // and would run past its end if the batch wrote extra rows.
  ASSERT_EQ(rows.size(), kExpected.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const ExpectedRow& expected = kExpected[r];
    const auto& row = rows[r];
    SCOPED_TRACE(expected.id);
    EXPECT_EQ(row.at("id"), expected.id);
    EXPECT_EQ(row.at("error"), expected.error);
    // A row that stopped must show no partial results. Going through the columns found in the
    // output, not a fixed list, covers a column added later too.
    if (expected.report_args.empty()) {
      for (const auto& [column, cell] : row) {
        if (column != "id" && column != "error") {
          EXPECT_EQ(cell, "") << column;
        }
      }
      continue;
    }
    std::vector<std::string> args = {"report"};
    args.insert(args.end(), expected.report_args.begin(), expected.report_args.end());
    const Outcome report = RunSlabcalc(args);
    ASSERT_EQ(report.status, 0) << report.err;
    const std::vector<std::string> lines = Lines(report.out);
    // Each check appears as a line in the report and as a column in the batch. The line gives the
    // verdict, VerdictText turns it into the word a cell uses, and CheckKey names the column.
    for (const VerdictLines& v : kVerdictLines) {
      EXPECT_EQ(row.at(std::string(slab::design::CheckKey(v.check))),
                slab::design::VerdictText(VerdictInReport(lines, v)))
          << slab::design::CheckKey(v.check);
    }
    for (const FigureLine& f : kFigureLines) {
      // The enumerator's value is the index into kFigures, so the enumeration and that table have
      // to keep the same order.
      const std::string key(slab::design::kFigures[static_cast<std::size_t>(f.figure)].key);
      // Compared as printed text, so a cell rounded differently from the report fails just as a
      // wrong value does.
      EXPECT_EQ(row.at(key), PrintedFigure(lines, f.before, f.after, f.occurrence)) << key;
    }
    EXPECT_EQ(row.at("use_Mu"), PrintedMu(lines));
    // Exactly one such line in the report means "second". None, or more than one, makes the test
    // expect "first".
    EXPECT_EQ(row.at("section"), CountContaining(lines, kSecondTypeLine) == 1 ? "second" : "first");
  }
}

// Also covers options whose value is a separate argument, where the test above joins them with an
// equals sign.
TEST(SlabcalcBatchTest, OutputFileHoldsWhatStandardOutputWould) {
  slab::testing::TempDir dir;
  const std::string file = (dir.path() / "output.csv").string();
  const Outcome to_file = RunSlabcalc({"batch", kSchedule, "--catalogue", kCatalogue, "--output", file});
  EXPECT_EQ(to_file.status, 0) << to_file.err;
  EXPECT_EQ(to_file.out, "");
  // A second run is needed for the comparison, since the first one leaves standard output empty.
  const Outcome to_stdout = RunSlabcalc({"batch", kSchedule, "--catalogue", kCatalogue});
  EXPECT_EQ(Slurp(file), to_stdout.out);
}

TEST(SlabcalcBatchTest, CommaSeparatorReadsAndWritesFigures) {
  slab::testing::TempDir dir;
  const std::string file = (dir.path() / "comma.csv").string();
  // With a decimal comma every fractional figure holds the CSV separator, so 2.4 has to be written
  // as "2,4" in quotes. The stream is a temporary that is closed at the end of the statement, so
  // the file is complete before the program opens it.
  std::ofstream(file) << "id,L,TK,SDL,CONS,LIVE,fc,Is\nA,\"2,4\",\"1,2\",\"1,5\",\"1,5\",\"2,5\",\"11,9\",100\n";
  const Outcome o = RunSlabcalc({"batch", file, "--decimal-separator=,"});
  ASSERT_EQ(o.status, 0) << o.err;
  const auto rows = RowsByColumn(o.out);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("error"), "");
  EXPECT_EQ(rows[0].at("construction_fWsc"), "1,38");
  // Looks at the raw output because RowsByColumn gives the cell without its quotes. Unquoted, 1,38
  // would be read as two fields.
  EXPECT_NE(o.out.find("\"1,38\""), std::string::npos) << "a figure holding the separator is quoted";
}

struct BadFile {
  const char* name;
  // A std::string, not a C string, so that a case can hold a NUL byte.
  std::string content;
  std::string message;  // the end of the last line on standard error
};

TEST(SlabcalcBatchTest, FileThatIsNotABatchStopsWithNothingWritten) {
  const BadFile cases[] = {
      {"UnbalancedQuote", "id,L\na,2.4\nb,\"3\nc,4\n",
       ", line 3: a quoted field is not closed before the end of the file"},
      {"WrongColumnCount", "id,L\na,2.4\nb,3,4\n", ", line 3: 3 fields where the first row has 2"},
      {"UnknownColumn", "id,span\na,2.4\n",
       ", line 1: no column can be named \"span\"; the columns are id, model, B1, "
       "B2, B3, hs, hc, TK, L, SDL, CONS, LIVE, fa, fc, Ec, Is, load_factors, project, "
       "project_number, slab, calculated_by, checked_by, approved_by"},
      // A NUL does not cut the message, and an escape does not reach the
      // terminal.
      {"ControlBytesInAHeaderCell", "id,a\0b\x1b[31m\na,2.4\n"s,
       ", line 1: no column can be named \"a\\x00b\\x1b[31m\"; the columns are id, model, B1, "
       "B2, B3, hs, hc, TK, L, SDL, CONS, LIVE, fa, fc, Ec, Is, load_factors, project, "
       "project_number, slab, calculated_by, checked_by, approved_by"},
  };
  slab::testing::TempDir dir;
  const std::string output = (dir.path() / "not_written.csv").string();
  const std::string file = (dir.path() / "bad.csv").string();
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening the stream empties the file, so nothing of the previous case is left in the shared
    // path.
    std::ofstream(file) << c.content;
    // Clears what a failed earlier case may have written, so that one failure does not spread to
    // the next. Removing a file that is not there is no error.
    std::filesystem::remove(output);
    const Outcome o = RunSlabcalc({"batch", file, "--output=" + output});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "slabcalc: " + file + c.message + "\n");
    EXPECT_FALSE(std::filesystem::exists(output));
  }
  // A catalogue is needed only for rows that name a model.
  const Outcome no_catalogue = RunSlabcalc({"batch", kSchedule, "--catalogue=/nonexistent/SECTION.TXT"});
  EXPECT_EQ(no_catalogue.status, 1);
  EXPECT_EQ(no_catalogue.out, "");
  EXPECT_NE(no_catalogue.err.find("Cannot open file"), std::string::npos) << no_catalogue.err;
  const Outcome usage = RunSlabcalc({"batch"});
  // Status 2 is for a command line that cannot be run, here one without its batch file; status 1,
  // as above, is for a file that fails.
  EXPECT_EQ(usage.status, 2);
}

#ifndef _WIN32
// Links, permissions, a file size limit standing for a full disk and FIFOs,
// as POSIX systems have them.
struct GuardedFile {
  const char* name;
  const char* output;  // in the fixture folder, where in.csv and SECTION.TXT are
  std::string message;
};

// Both files are read once into strings, which serve twice: as the contents of each case's fresh
// folder and as what those files must still hold after the refusal.
TEST(SlabcalcBatchTest, OutputThatIsTheBatchFileOrTheCatalogueIsRefused) {
  const std::string schedule = Slurp(kSchedule), catalogue = Slurp(kCatalogue);
  const GuardedFile cases[] = {
      {"BatchFile", "in.csv", "is the batch file itself; choose another output"},
      {"Catalogue", "SECTION.TXT", "is the catalogue; choose another output"},
      {"LinkToBatchFile", "link.csv", "is the batch file itself; choose another output"},
      {"HardLinkToCatalogue", "hard.txt", "is the catalogue; choose another output"},
  };
  for (const GuardedFile& c : cases) {
    SCOPED_TRACE(c.name);
    slab::testing::TempDir dir;
    dir.Write("in.csv", schedule);
    dir.Write("SECTION.TXT", catalogue);
    // The target of a symbolic link is resolved from the link's own folder, so the bare name is
    // right here. The hard link below is made from the test's working folder and needs the full
    // path.
    std::filesystem::create_symlink("in.csv", dir.path() / "link.csv");
    std::filesystem::create_hard_link(dir.path() / "SECTION.TXT", dir.path() / "hard.txt");
    Launch launch;
    // Running inside the folder lets the cases use bare names. It also makes SECTION.TXT the
    // catalogue without --catalogue, so the guard is tested on a catalogue the program found by
    // itself.
    launch.dir = dir.path().string();
    const Outcome o = RunSlabcalcWith(launch, {"batch", "in.csv", "--output=" + std::string(c.output)});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "slabcalc: --output=" + std::string(c.output) + " " + c.message + "\n");
    // An output opened for writing before the check would already have emptied one of these files.
    EXPECT_EQ(Slurp(launch.dir + "/in.csv"), schedule);
    EXPECT_EQ(Slurp(launch.dir + "/SECTION.TXT"), catalogue);
  }
}

// First a write that fails, then one that succeeds, on the same existing output. The first must
// leave the old bytes, the second must replace them and keep the file's permissions.
TEST(SlabcalcBatchTest, OutputIsReplacedWholeOrNotAtAll) {
  slab::testing::TempDir dir;
  const std::string input = dir.Write("in.csv", Slurp(kSchedule));
  const std::string output = dir.Write("out.csv", "old results\n");
  // Mode 0640 is what the permissions check at the end expects: read and write for the owner, read
  // for the group. It is set with chmod because the mode of a newly created file depends on the
  // umask.
  chmod(output.c_str(), 0640);
  // The file size limit stands for a full disk: the results do not fit.
  Launch full;
  full.file_size_blocks = 1;
  const Outcome failed = RunSlabcalcWith(full, {"batch", input, "--catalogue", kCatalogue, "--output", output});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "Cannot write file \"" + output + "\". File too large.\n");
  EXPECT_EQ(Slurp(output), "old results\n");
  // A temporary file left beside the output would show up as a third name.
  EXPECT_EQ(FolderListing(dir.path()), (std::vector<std::string>{"in.csv", "out.csv"}));

  const Outcome written = RunSlabcalc({"batch", input, "--catalogue", kCatalogue, "--output", output});
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(Slurp(output), RunSlabcalc({"batch", input, "--catalogue", kCatalogue}).out);
  EXPECT_EQ(std::filesystem::status(output).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
  EXPECT_EQ(FolderListing(dir.path()), (std::vector<std::string>{"in.csv", "out.csv"}));
}

// Opening a FIFO that has no writer normally blocks, and /dev/zero never ends, so a program that
// simply opened and read them would hang this test.
TEST(SlabcalcBatchTest, BatchFileMustBeARegularFile) {
  slab::testing::TempDir dir;
  const std::string fifo = (dir.path() / "fifo.csv").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& file : {fifo, std::string("/dev/zero")}) {
    SCOPED_TRACE(file);
    const Outcome o = RunSlabcalc({"batch", file});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "Cannot open file \"" + file + "\". Not a regular file.\n");
  }
}

#endif

// A blank cell keeps the default; quoted, an empty cell is an empty box, as
// in the window and in `slabcalc report --hc=`.
TEST(SlabcalcBatchTest, QuotedEmptyCellIsAnEmptyBox) {
  // Three ways to leave hc empty: nothing between the commas, blanks only, and a pair of quotes.
  // The first two must act as if the column were not there; only the third passes on an empty
  // value.
  slab::testing::TempDir dir;
  const std::string file =
      dir.Write("empty_cells.csv", "id,hc,L,Is\nblank,,2.4,100\nblanks,  ,2.4,100\nquoted,\"\",2.4,100\n");
  const Outcome o = RunSlabcalc({"batch", file});
  ASSERT_EQ(o.status, 0) << o.err;
  const auto rows = RowsByColumn(o.out);
  ASSERT_EQ(rows.size(), 3u);
  const Outcome as_default =
      RunSlabcalc({"batch", dir.Write("default.csv", "id,L,Is\nblank,2.4,100\nblanks,2.4,100\n")});
  const auto defaults = RowsByColumn(as_default.out);
  ASSERT_EQ(defaults.size(), 2u);
  // Whole rows are compared, the id included, which is why the second file repeats the ids blank
  // and blanks.
  EXPECT_EQ(rows[0], defaults[0]);
  EXPECT_EQ(rows[1], defaults[1]);
  // Equal rows could also both have failed; the empty error shows that the default was calculated
  // with.
  EXPECT_EQ(rows[0].at("error"), "");
  EXPECT_EQ(rows[2].at("error"), "'' is not a valid floating point value.");
  EXPECT_EQ(RunSlabcalc({"report", "--hc=", "--L=2.4"}).err, "'' is not a valid floating point value.\n");
}

TEST(SlabcalcBatchTest, MessageQuotesACellWithANulByteWhole) {
  slab::testing::TempDir dir;
  // The s suffix keeps the bytes after the NUL, where a plain literal would end the string at
  // "1.". The escape is just \0, since x is no octal digit, so the cell holds 1. then NUL then x5.
  const std::string file = dir.Write("cell_with_nul.csv", "id,L\na,1.\0x5\n"s);
  const Outcome o = RunSlabcalc({"batch", file});
  ASSERT_EQ(o.status, 0) << o.err;
  const auto rows = RowsByColumn(o.out);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("error"), "'1.\0x5' is not a valid floating point value."s);
}

}  // namespace
}  // namespace slab::cli
