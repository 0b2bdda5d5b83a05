/*
 * Loads catalogue texts through the CatalogueTest fixture and checks what is left in the records,
 * the list of names, the load's report and the boxes a pick fills. The tests share the fixture's
 * catalogue, load and separator, so a second load in one test works on the records the first one
 * left. Many cases rest on this, since a load that stops half-way leaves old and new values side
 * by side. Two parameterised suites run tables of small files that load and of bad files that stop
 * with a message.
 */
#include "slab_catalogue/deck_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slab_catalogue/display_name.h"
#include "support/catalogue_fixture.h"
#include "support/gb18030_reading.h"

namespace slab::catalogue {
using namespace slab::testing;
namespace {

// The numbers are given in the file's column order, TK, Is, hs, B1, B2, B3, which differs from the
// order of the boxes in Texts. They are compared exactly, with no tolerance.
void ExpectRecord(const slab::catalogue::DeckModel& s, const char* tag, const char* model,
                  std::array<double, 6> tk_is_hs_b1_b2_b3) {
  EXPECT_EQ(s.Tag, tag);
  EXPECT_EQ(s.Model, model);
  const std::array<double, 6> numbers = {s.TK, s.Is, s.hs, s.B1, s.B2, s.B3};
  EXPECT_EQ(numbers, tk_is_hs_b1_b2_b3);
}

TEST_F(CatalogueTest, CompleteLoadListsFromTheSecondLine) {
  Load(kThreeLines);

  EXPECT_EQ(catalogue.LineCount(), 3);
  // One record more than there are lines: the last stays blank, as the check of record 3 shows.
  // ASSERT stops the test before a record that may not exist is read.
  ASSERT_EQ(catalogue.RecordCount(), 4u);
  ExpectRecord(catalogue.Record(0), "0", "YX75-200-600", {1.2, 151.84, 75, 56, 15, 58});
  ExpectRecord(catalogue.Record(2), "2", "YX51-250-750", {1, 52.39, 51, 47.3, 10.2, 135});
  ExpectRecord(catalogue.Record(3), "", "", {0, 0, 0, 0, 0, 0});

  EXPECT_EQ(Listed(), (Names{"YX70-200-600", "YX51-250-750"}));
  // Its names are cleared with the report at once: none is handed over.
  EXPECT_TRUE(load.names_read.empty());
}

TEST_F(CatalogueTest, PickAppliesTheRecordAfterTheEntry) {
  Load(kThreeLines);
  // Texts takes B1, B2, B3, hs, TK, Is. Entry 0 of the list is record 1, because record 0 is not
  // listed, so a pick reads the record at entry + 1.
  EXPECT_EQ(Picked(0), Texts("61", "14", "50", "70", "0.8", "76.57"));
  EXPECT_EQ(Picked(1), Texts("47.3", "10.2", "135", "51", "1", "52.39"));
  // With nothing selected the entry is -1, and -1 + 1 gives record 0, the line the list leaves
  // out.
  EXPECT_EQ(Picked(-1), Texts("56", "15", "58", "75", "1.2", "151.84"));
}

// One file that loads without error. The field selected is the list entry to pick, -1 for none,
// and section_count is the number of lines, one less than the number of records.
struct SmallFile {
  const char* name;
  std::string text;
  Names list;
  int selected;
  int section_count;
  DeckBoxes boxes;
  friend void PrintTo(const SmallFile& c, std::ostream* os) { *os << c.name; }
};

class SmallFiles : public CatalogueTest, public ::testing::WithParamInterface<SmallFile> {};

TEST_P(SmallFiles, LoadAsTheFirstLoadOfTheRun) {
  const SmallFile& f = GetParam();
  Load(f.text);
  EXPECT_EQ(Listed(), f.list);
  EXPECT_EQ(catalogue.LineCount(), f.section_count);
  EXPECT_EQ(catalogue.RecordCount(), static_cast<std::size_t>(f.section_count) + 1);
  EXPECT_EQ(Picked(f.selected), f.boxes);
}

using namespace std::string_literals;
// The s suffix keeps the bytes after an embedded NUL. Without it NulFirst would become an empty
// string and test the same thing as Empty.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, SmallFiles,
    ::testing::Values(
        // Line 0 is never listed, yet with the list empty it is what gets applied.
        SmallFile{"OneLine", "t,A,1,2,3,4,5,6", {}, -1, 1, Texts("4", "5", "6", "3", "1", "2")},
        SmallFile{"TwoLines", "t,A,1,2,3,4,5,6\r\nt,B,7,8,9,10,11,12\r\n", {"B"}, 0, 2,
                  Texts("10", "11", "12", "9", "7", "8")},
        SmallFile{"Empty", "", {}, -1, 0, Texts("0", "0", "0", "0", "0", "0")},
        SmallFile{"NulFirst", "\0t,A,1,2,3,4,5,6\nt,B,7,8,9,10,11,12"s, {}, -1, 0,
                  Texts("0", "0", "0", "0", "0", "0")},
        SmallFile{"CrOnlyAndNulLater", "t,A,1,2,3,4,5,6\rt,B,7,8,9,10,11,12\r\0t,C,x"s, {"B"}, 0, 2,
                  Texts("10", "11", "12", "9", "7", "8")}),
    [](const ::testing::TestParamInfo<SmallFile>& info) { return std::string(info.param.name); });

// An empty file has no lines but still leaves 0 + 1 records. Going from four records to one keeps
// record 0 as the earlier load wrote it, so a pick with no selection applies that load's first
// line.
TEST_F(CatalogueTest, EmptyFileAfterAnEarlierLoadReappliesItsFirstLine) {
  Load(kThreeLines);
  Load("");
  EXPECT_EQ(catalogue.LineCount(), 0);
  ASSERT_EQ(catalogue.RecordCount(), 1u);
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(Picked(-1), Texts("56", "15", "58", "75", "1.2", "151.84"));
}

TEST_F(CatalogueTest, BlanksTrimmedExtraColumnsIgnoredNamesListedAsTheyAre) {
  std::string forty_one = "t,X41,1,2,3,4,5,6";
  // Eight columns are there already and c8 to c40 add 33, which makes 41, one more than the forty
  // that SplitFields keeps.
  for (int i = 8; i < 41; ++i) forty_one += ",c" + std::to_string(i);
  Load("head,H,1,1,1,1,1,1\n"
       " t1 \t,\t YX 75 A \t, 0.8 ,\t1.5E2\t,1e1,4,5,1.23456789012345678\n"
       "t2,YX 75 A,1,2,3,4,5,6,extra,,more\n"
       "t3, ,1,2,3,4,5,6\n" +  // not ",,": that makes ",1" the next column
       forty_one + "\n");
  EXPECT_EQ(Listed(), (Names{"YX 75 A", "YX 75 A", "", "X41"}));
  // The columns 0.8, 1.5E2 and 1e1 are TK, Is and hs, so they come back as the last, sixth and
  // fourth texts: "0.8", "150" and "10". B3 is cut to 15 significant digits.
  EXPECT_EQ(Picked(0), Texts("4", "5", "1.23456789012346", "10", "0.8", "150"));
  EXPECT_EQ(Picked(3), Texts("4", "5", "6", "3", "1", "2"));
}

TEST_F(CatalogueTest, NumbersFollowTheRegionalSeparator) {
  // Set before the load, because the separator governs how the columns are read as well as how the
  // boxes are written.
  separator = slab::calc::DecimalSeparator(",");
  Load("t,A,1,2,3,4,5,6\nt,B,7,8,9,10,11,12\n");
  EXPECT_EQ(Picked(0), Texts("10", "11", "12", "9", "7", "8"));
  // With a comma for a separator a fraction cannot be written at all.
  EXPECT_EQ(LoadError("t,A,1,2,3,4,5,6\nt,B,0.8,8,9,10,11,12\n"), "'0.8' is not a valid floating point value");
}

// A failed load after a complete one: what stays, what is new.
TEST_F(CatalogueTest, FailedLoadKeepsTheRecordsRead) {
  Load(kThreeLines);

  EXPECT_EQ(LoadError("n0,N0,2,3,4,5,6,7\nn1,N1,1.1,2.2,bad,4,5,6\nn2,N2,1,1,1,1,1,1\nn3,N3,1,1,1,1,1,1\n"),
            "'bad' is not a valid floating point value");

  // All four lines are counted although reading stops in the second, so the records are resized to
  // 4 + 1 for the whole file, not for the part that was read.
  EXPECT_EQ(catalogue.LineCount(), 4);
  ASSERT_EQ(catalogue.RecordCount(), 5u);
  ExpectRecord(catalogue.Record(0), "n0", "N0", {2, 3, 4, 5, 6, 7});
  // The failing record: name and the numbers before "bad" are new, the rest
  // are the earlier load's.
  ExpectRecord(catalogue.Record(1), "n1", "N1", {1.1, 2.2, 70, 61, 14, 50});
  // The load never reached this line, so record 2 is still the earlier one. Record 3 was the blank
  // extra record then, and record 4 is new and zero.
  ExpectRecord(catalogue.Record(2), "2", "YX51-250-750", {1, 52.39, 51, 47.3, 10.2, 135});
  ExpectRecord(catalogue.Record(3), "", "", {0, 0, 0, 0, 0, 0});
  ExpectRecord(catalogue.Record(4), "", "", {0, 0, 0, 0, 0, 0});

  // A complete load clears these names; a failed one leaves them. N1 is among them because a
  // line's name is stored before its numbers are read.
  EXPECT_EQ(load.names_read, (Names{"N0", "N1"}));

  // The window's list is stale but a pick reads the records as they now are.
  EXPECT_EQ(Picked(0), Texts("61", "14", "50", "70", "1.1", "2.2"));
}

TEST_F(CatalogueTest, PickPastTheShrunkRecordsIsIgnored) {
  Load(kThreeLines);
  // This one-line file shrinks the records to two before "x" stops it, while the list still shows
  // the two entries of the first load.
  EXPECT_EQ(LoadError("t,A,x,2,3,4,5,6"), "'x' is not a valid floating point value");
  ASSERT_EQ(catalogue.RecordCount(), 2u);
  EXPECT_EQ(Picked(1), DeckBoxes{});  // record 2 is gone
  EXPECT_EQ(Picked(0), Texts("61", "14", "50", "70", "0.8", "76.57"));  // record 1 was kept by the resize
  // Entry -2 would mean record -1, so it fills no box either.
  EXPECT_EQ(Picked(-2), DeckBoxes{});
}

TEST_F(CatalogueTest, LoadAfterAFailedOneStartsAfresh) {
  Load(kThreeLines);
  // The blank second line makes this load fail and leaves names in the report, which the complete
  // load after it must not carry over.
  LoadError("t,A,1,2,3,4,5,6\n\n");
  Load("t,A,1,2,3,4,5,6\nt,B,7,8,9,10,11,12\n");
  EXPECT_EQ(catalogue.LineCount(), 2);
  EXPECT_EQ(catalogue.RecordCount(), 3u);
  EXPECT_TRUE(load.names_read.empty());
  EXPECT_EQ(Listed(), (Names{"B"}));
  EXPECT_EQ(Picked(0), Texts("10", "11", "12", "9", "7", "8"));
}

// One file that stops the load. The report includes the name from the failing line itself, and
// section_count covers the whole file: ColumnTitles stops in its first line yet counts 2.
struct BadFile {
  const char* name;
  std::string text;
  const char* message;
  Names report;  // the names the report shows when the load stops
  int section_count;
  bool reads_gb18030 = false;  // a name or column is read as GB18030
  friend void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }
};

class BadFiles : public CatalogueTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFiles, StopWithTheMessageAndTheNamesReadSoFar) {
  const BadFile& f = GetParam();
  if (f.reads_gb18030 && !slab::testing::SystemReadsGb18030()) GTEST_SKIP() << slab::testing::kNoGb18030;
  // A complete load comes first, so that the report and line count checked below must come from
  // the failing load and not from a fresh catalogue.
  Load(kThreeLines);
  EXPECT_EQ(LoadError(f.text), f.message);
  EXPECT_EQ(load.names_read, f.report);
  EXPECT_EQ(catalogue.LineCount(), f.section_count);
}

// Missing columns read as empty, so SevenColumns fails on '' at its eighth. In
// DoubledCommaAfterName the second comma becomes part of the next column, which gives ',0.8'.
// 1e309 lies just past the largest double, about 1.8e308, and is reported as an overflow, not as
// bad text.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, BadFiles,
    ::testing::Values(
        BadFile{"ColumnTitles",
                "Tag,Model,TK,Is,hs,B1,B2,B3\nt,A,1,2,3,4,5,6\n",
                "'TK' is not a valid floating point value",
                {"Model"},
                2},
        BadFile{"BlankLine",
                "t,A,1,2,3,4,5,6\n\nt,B,1,2,3,4,5,6\n",
                "'' is not a valid floating point value",
                {"A", ""},
                3},
        BadFile{"BlankLastLine",
                "t,A,1,2,3,4,5,6\nt,B,1,2,3,4,5,6\n\n",
                "'' is not a valid floating point value",
                {"A", "B", ""},
                3},
        BadFile{"SpacesOnlyLine", "t,A,1,2,3,4,5,6\n  \t \n", "'' is not a valid floating point value", {"A", ""}, 2},
        BadFile{"SevenColumns", "t,A,1,2,3,4,5", "'' is not a valid floating point value", {"A"}, 1},
        BadFile{"DoubledCommaAfterName", "t,A,,0.8,2,3,4,5,6", "',0.8' is not a valid floating point value", {"A"}, 1},
        BadFile{"EmptyColumn", "t,A,1,2,3, ,5,6", "'' is not a valid floating point value", {"A"}, 1},
        BadFile{"ThousandsSeparator", "t,A,1,2,3,4,5,1 000", "'1 000' is not a valid floating point value", {"A"}, 1},
        BadFile{"PastTheDoubleRange", "t,A,1,1e309,3,4,5,6", "Floating point overflow", {"A"}, 1},
        BadFile{"PastTheExtendedRange", "t,A,1,2,3,4,5,-1e5000", "Floating point overflow", {"A"}, 1},
        // A catalogue saved on Chinese Windows: name and column read as GB18030.
        BadFile{"Gb18030",
                "t,\xBF\xAA\xBF\xDA,1,\xD6\xD0,3,4,5,6",
                "'中' is not a valid floating point value",
                {"开口"},
                1,
                true}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST_F(CatalogueTest, NamesKeepTheirBytesInRecordsAndList) {
  const std::string gb = "YX75 \xBF\xAA\xBF\xDA";  // "开口" in GB18030
  Load("t,H,1,1,1,1,1,1\nt," + gb + ",1,2,3,4,5,6\nt,YX75 开口,1,2,3,4,5,6\n");
  EXPECT_EQ(catalogue.Record(1).Model, gb);
  EXPECT_EQ(Listed(), (Names{gb, "YX75 开口"}));
  // The checks above compare bytes only and run on every system; just the last one needs GB18030
  // to be readable.
  if (!slab::testing::SystemReadsGb18030()) GTEST_SKIP() << slab::testing::kNoGb18030;
  EXPECT_EQ(slab::catalogue::DisplayName(Listed()[0]), slab::catalogue::DisplayName(Listed()[1]));
}

}  // namespace
}  // namespace slab::catalogue
