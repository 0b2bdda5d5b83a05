// CSV reading and writing for the batch and the span table: quoting both
// ways, the lines errors name, and the batch file's header.
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "slab_csv/csv_reader.h"
#include "slab_csv/csv_writer.h"
#include "slab_design/input_rows.h"

namespace slab::cli {
namespace {

using namespace std::string_literals;

using slab::csv::CsvError;
using slab::csv::CsvLine;
using slab::csv::ReadCsvTable;

// Commas, quotes, line breaks and blanks at either end call for quotes, and an inner quote is
// doubled. Empty fields and Chinese text stay bare. A number with a decimal comma, such as 3,45,
// would otherwise split into two cells.
TEST(CsvWriterTest, QuotesOnlyWhatNeedsQuoting) {
  EXPECT_EQ(slab::csv::CsvLine({"A1", "3.45", "", "压型钢板"}), "A1,3.45,,压型钢板\n");
  EXPECT_EQ(slab::csv::CsvLine({"3,45"}), "\"3,45\"\n");
  EXPECT_EQ(slab::csv::CsvLine({"say \"hi\""}), "\"say \"\"hi\"\"\"\n");
  EXPECT_EQ(slab::csv::CsvLine({"two\nlines", " padded", "tab\t"}), "\"two\nlines\",\" padded\",\"tab\t\"\n");
}

TEST(CsvTest, WhatIsWrittenReadsBackUnchanged) {
  const std::vector<std::string> fields = {"plain",
                                           "a,b",
                                           "\"quoted\"",
                                           "x\"y",
                                           "line\r\nbreak",
                                           " lead",
                                           "trail ",
                                           "",
                                           "'abc' is not a valid floating point value.",
                                           "型号,\"甲\""};
  const std::string text = slab::csv::CsvLine(fields) + slab::csv::CsvLine(fields);
  const std::vector<slab::csv::CsvRecord> records = slab::csv::ReadCsvTable(text);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].fields, fields);
  EXPECT_EQ(records[1].fields, fields);
  EXPECT_EQ(records[0].line, 1);
  EXPECT_EQ(records[1].line, 3);  // the first record's field holds a line break
}

TEST(CsvReaderTest, ReadsWhatSpreadsheetsWrite) {
  // A byte order mark, CRLF line ends, a blank line, blanks around unquoted
  // fields, a last line without its line end.
  const std::string text = "\xEF\xBB\xBFid,L\r\n A , 2.4 \r\n\r\n\"B\",\" 3 \"\r\n\"C\nD\",4";
  const std::vector<slab::csv::CsvRecord> records = slab::csv::ReadCsvTable(text);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].fields, (std::vector<std::string>{"id", "L"}));
  EXPECT_EQ(records[1].fields, (std::vector<std::string>{"A", "2.4"}));
  EXPECT_EQ(records[2].fields, (std::vector<std::string>{"B", " 3 "}));
  EXPECT_EQ(records[3].fields, (std::vector<std::string>{"C\nD", "4"}));
  EXPECT_EQ(records[2].line, 4);
  EXPECT_EQ(records[3].line, 5);
}

// One faulty input: the name labels the trace, line is where the error must point, and says is a
// fragment its message must contain.
struct Malformed {
  const char* name;
  std::string text;
  int line;
  const char* says;
};

TEST(CsvReaderTest, MalformedFileNamesTheLine) {
  const Malformed cases[] = {
      {"UnclosedQuoteRunsToTheEnd", "id,L\n1,2.4\n2,\"3\n3,4\n", 3, "not closed"},
      {"QuoteInsideUnquotedField", "id,L\n1,2\"4\n", 2, "malformed quoting"},
      {"TextAfterClosingQuote", "id,L\n\n1,\"2.4\"x\n", 3, "malformed quoting"},
      {"TooManyFields", "id,L\n1,2.4\n2,3,4\n", 3, "3 fields where the first row has 2"},
      {"TooFewFields", "id,L\n1,2.4\n2\n", 3, "1 fields where the first row has 2"},
      {"CountAfterAMultiLineField", "id,L\n\"a\nb\",1\n2\n", 4, "1 fields"},
  };
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      slab::csv::ReadCsvTable(c.text);
      // A non-fatal failure, so the remaining cases still run.
      ADD_FAILURE() << "read without an error";
    } catch (const slab::csv::CsvError& e) {
      EXPECT_EQ(e.line(), c.line);
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      // A search from the back limited to position 0 tests for a prefix: the message must begin
      // with its line number.
      EXPECT_EQ(std::string(e.what()).rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << e.what();
    }
  }
}

// Columns are found by header name whatever their case, and an input without a column, such as hc,
// stays unset. The second data row has an empty id cell and takes its line number, 3, as id; that
// its L is also 3 is a coincidence.
TEST(BatchRowsTest, HeaderNamesColumnsInAnyOrderAndCase) {
  const std::vector<slab::design::BatchRow> rows =
      slab::design::ReadInputRows("live,Model,ID,is,L\n3,YX-1,first,100,2.4\n,,,,3\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].id, "first");
  EXPECT_EQ(rows[0].model, "YX-1");
  EXPECT_EQ(rows[0].inputs[slab::calc::Index(slab::calc::Input::LIVE)], "3");
  EXPECT_EQ(rows[0].inputs[slab::calc::Index(slab::calc::Input::Is)], "100");
  EXPECT_FALSE(rows[0].inputs[slab::calc::Index(slab::calc::Input::hc)]);
  // Empty cells give nothing; a row without an id is known by its line.
  EXPECT_EQ(rows[1].id, "3");
  EXPECT_EQ(rows[1].model, "");
  EXPECT_FALSE(rows[1].inputs[slab::calc::Index(slab::calc::Input::LIVE)]);
  EXPECT_EQ(rows[1].inputs[slab::calc::Index(slab::calc::Input::L)], "3");
}

// A cell left blank, blanks alone included, gives nothing; quoted, the same
// text is given as it stands, so "" is an empty box.
TEST(BatchRowsTest, QuotedEmptyCellIsGivenABlankOneIsNot) {
  // In header order the cells are a quoted empty text, nothing at all, two bare blanks and two
  // quoted blanks; only the first and the last count as given.
  const std::vector<slab::design::BatchRow> rows = slab::design::ReadInputRows("hc,L,LIVE,Is\n\"\",,  ,\"  \"\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].inputs[slab::calc::Index(slab::calc::Input::hc)], "");
  EXPECT_FALSE(rows[0].inputs[slab::calc::Index(slab::calc::Input::L)]);
  EXPECT_FALSE(rows[0].inputs[slab::calc::Index(slab::calc::Input::LIVE)]);
  EXPECT_EQ(rows[0].inputs[slab::calc::Index(slab::calc::Input::Is)], "  ");
}

// The field text alone cannot tell an empty cell from an absent one, as both read as empty; the
// quotes carry the difference and the given flags bring it back. The writer therefore takes
// optional cells here, where a missing value is written bare.
TEST(CsvTest, GivenEmptyCellsAreQuotedAndReadBackGiven) {
  const std::string line = slab::csv::CsvLineOfCells({"", std::nullopt, " x", "y"});
  EXPECT_EQ(line, "\"\",,\" x\",y\n");
  // The second record is typed by hand: its second cell holds only blanks and a tab, so it is not
  // given, while the quoted empty third cell is.
  const std::vector<slab::csv::CsvRecord> records = slab::csv::ReadCsvTable(line + ", \t ,\"\",a\n");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].fields, (std::vector<std::string>{"", "", " x", "y"}));
  EXPECT_EQ(records[0].given, (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(records[1].given, (std::vector<bool>{false, false, true, true}));
}

TEST(BatchRowsTest, BadHeaderIsAnErrorOnItsLine) {
  const Malformed cases[] = {
      {"UnknownColumn", "\n\nid,span\n1,2\n", 3, "no column can be named \"span\""},
      {"ColumnTwice", "L,hc,l\n1,2,3\n", 1, "\"l\" is named twice"},
      {"EmptyFile", "\n \n", 1, "empty"},
  };
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      slab::design::ReadInputRows(c.text);
      ADD_FAILURE() << "read without an error";
    } catch (const slab::csv::CsvError& e) {
      EXPECT_EQ(e.line(), c.line);
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(CsvTest, ControlBytesAreQuotedAndReadBackWhole) {
  // The s suffix keeps the whole literal; a plain C string would end at the NUL byte inside it and
  // the test would lose what follows.
  const std::vector<std::string> fields = {"'1.\0x5'"s, "\x1b[31mred", "A\tB", "bell\x07"};
  const std::string line = slab::csv::CsvLine(fields);
  EXPECT_EQ(line, "\"'1.\0x5'\",\"\x1b[31mred\",\"A\tB\",\"bell\x07\"\n"s);
  const std::vector<slab::csv::CsvRecord> records = slab::csv::ReadCsvTable(line);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fields, fields);
}

TEST(CsvTest, EveryKindOfLineBreakCountsALine) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> record_lines;
  };
  const Case cases[] = {
      {"CrOnly", "id,L\ra,1\rb,2\r", {1, 2, 3}},
      {"Mixed", "id,L\r\na,1\nb,2\rc,3", {1, 2, 3, 4}},
      {"LfCrIsTwo", "id,L\n\ra,1\n", {1, 3}},
      {"QuotedBreaks", "id,L\r\"x\ry\",1\rb,2\r", {1, 2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> lines;
    for (const slab::csv::CsvRecord& r : slab::csv::ReadCsvTable(c.text)) lines.push_back(r.line);
    EXPECT_EQ(lines, c.record_lines);
  }
  // Errors and default row ids must count lines the same way as records do, so both are checked
  // with CR alone.
  try {
    slab::csv::ReadCsvTable("id,L\ra,1\rb,2,3\r");
    ADD_FAILURE() << "no error";
  } catch (const slab::csv::CsvError& e) {
    EXPECT_EQ(e.line(), 3);
  }
  const std::vector<slab::design::BatchRow> rows = slab::design::ReadInputRows("L\r2.4\r3\r");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].id, "3");
}

// What the whole text gives, records or the error's line and text.
std::string Outcome(const std::function<void(const slab::csv::CsvStreamReader::OnRecord&)>& read) {
  std::string out;
  try {
    read([&out](slab::csv::CsvRecord&& r) {
      out += std::to_string(r.line) + ":";
      for (std::size_t i = 0; i < r.fields.size(); ++i) out += (r.given[i] ? "[" : "(") + r.fields[i] + "]";
      out += "\n";
    });
  } catch (const slab::csv::CsvError& e) {
    out += "error " + e.message();
  }
  return out;
}

// Fed in pieces of any size, split inside a CR LF, a quoted field or a
// byte order mark, the stream gives the records and errors of the whole
// text, each record as soon as its line has ended.
TEST(CsvStreamReaderTest, AnySplitReadsAsTheWholeText) {
  // Two of the texts begin like a byte order mark without completing it, so the reader cannot
  // decide from the first bytes alone.
  const std::string texts[] = {
      "\xEF\xBB\xBFid,L\r\n A , 2.4 \r\n\r\n\"B\",\" 3 \"\r\n\"C\nD\",4",
      "id,L\ra,1\rb,2\r",
      "id,L\n\ra,1\n,\"\"\n",
      "id,L\r\"x\ry\",1\rb,2\r",
      "\xEF\xBB,x\n",
      "\xEF",
      "id,L\n1,2.4\n2,\"3\n3,4\n",
      "id,L\n\n1,\"2.4\"x\n",
      "id,L\n1,2.4\n2,3,4\n",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    auto in_pieces = [&text](std::size_t size) {
      return Outcome([&](const auto& on_record) {
        slab::csv::CsvStreamReader reader(on_record);
        for (std::size_t at = 0; at < text.size(); at += size) reader.Feed(std::string_view(text).substr(at, size));
        // The end of input completes a last record without a line end and reveals a quote left
        // open.
        reader.Finish();
      });
    };
    // The text fed in one piece is the reference for every smaller piece size. A text of one byte
    // has no smaller size and is only read whole.
    const std::string whole = in_pieces(text.size());
    for (std::size_t size = 1; size < text.size(); ++size) EXPECT_EQ(in_pieces(size), whole) << "pieces of " << size;
  }
  int handed = 0;
  slab::csv::CsvStreamReader reader([&handed](slab::csv::CsvRecord&&) { ++handed; });
  // The header counts as a record, so two are handed over here while the third is still open.
  reader.Feed("id,L\na,1\nb,");
  EXPECT_EQ(handed, 2) << "a record is handed over when its line ends";
  reader.Feed("2\r");
  EXPECT_EQ(handed, 2) << "a CR may still be the start of CR LF";
  reader.Feed("\n");
  EXPECT_EQ(handed, 3);
}

}  // namespace
}  // namespace slab::cli
