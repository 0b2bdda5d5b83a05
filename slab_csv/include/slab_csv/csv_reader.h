#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "slab_calc/slab_error.h"

namespace slab::csv {

struct CsvRecord {
  int line = 0;  // the line the record starts on, counted from 1
  std::vector<std::string> fields;
  // Per field, false for an empty field written without quotes, a cell left
  // blank, which gives no value; a quoted empty field ("") gives the empty
  // text, as quotes keep blanks.
  std::vector<bool> given;
};

// A file that is not well-formed CSV, with the line that shows it. A user
// error like any other; its own type lets a reader say which file it was.
class CsvError : public slab::calc::SlabError {
 public:
  CsvError(int line, const std::string& what)
      : slab::calc::SlabError("line " + std::to_string(line) + ": " + what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Reads CSV text (RFC 4180: commas, double quotes around a field holding a
// comma, quote or line break, a quote in it doubled; CRLF, LF or CR line
// ends, each counted as one line).
// Strict: a stray quote, or a quoted field that is never closed, is an error,
// and so is a record whose field count differs from the first record's.
// Blank lines are skipped, a leading UTF-8 byte order mark is ignored, and an
// unquoted field loses the blanks and tabs around it; quote it to keep them
// (a field of blanks alone is then empty, and not given).
std::vector<CsvRecord> ReadCsvTable(std::string_view text);

// The same reading, record by record, for files too large to hold: the text
// is fed in pieces of any size (a line or a field may be split between
// them), and each record is handed over as soon as it is complete, so what
// is held at once is the line being read. Errors are those of ReadCsvTable,
// thrown from the Feed or Finish that meets them.
class CsvStreamReader {
 public:
  using OnRecord = std::function<void(CsvRecord&&)>;
  explicit CsvStreamReader(OnRecord on_record);
  ~CsvStreamReader();
  CsvStreamReader(const CsvStreamReader&) = delete;
  CsvStreamReader& operator=(const CsvStreamReader&) = delete;

  void Feed(std::string_view piece);
  // After the last piece: the last record, or the unclosed quote.
  void Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace slab::csv
