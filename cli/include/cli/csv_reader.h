#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace slabcli {

struct CsvRecord {
  int line = 0;  // the line the record starts on, counted from 1
  std::vector<std::string> fields;
};

// A file that is not well-formed CSV, with the line that shows it.
class CsvError : public std::runtime_error {
 public:
  CsvError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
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
// unquoted field loses the blanks and tabs around it; quote it to keep them.
std::vector<CsvRecord> ReadCsvTable(std::string_view text);

}  // namespace slabcli
