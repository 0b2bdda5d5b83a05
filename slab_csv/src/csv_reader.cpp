#include "slab_csv/csv_reader.h"

#include <csv.h>

#include <memory>

namespace slab::csv {
namespace {

// The parser's callbacks collect here. The text is fed one physical line at
// a time, so `line` is the line being read whenever a callback runs.
struct Collector {
  std::vector<CsvRecord> records;
  CsvRecord current;
  int line = 1;
  int record_line = 0;  // 0 between records

  void StartRecordHere() {
    if (record_line == 0) record_line = line;
  }
};

void OnField(void* data, std::size_t length, void* collector) {
  auto& c = *static_cast<Collector*>(collector);
  c.StartRecordHere();
  // With CSV_EMPTY_IS_NULL the parser passes no data for an unquoted empty
  // field only.
  c.current.fields.emplace_back(data != nullptr ? static_cast<const char*>(data) : "", length);
  c.current.given.push_back(data != nullptr);
}

void OnRecordEnd(int, void* collector) {
  auto& c = *static_cast<Collector*>(collector);
  c.current.line = c.record_line;
  c.records.push_back(std::move(c.current));
  c.current = {};
  c.record_line = 0;
}

// Just past the break ending the line that starts at `pos`: CR LF, LF or a
// lone CR, as the parser takes each of them for the end of a record.
std::size_t EndOfLine(std::string_view text, std::size_t pos) {
  const std::size_t brk = text.find_first_of("\r\n", pos);
  if (brk == std::string_view::npos) return text.size();
  return text.compare(brk, 2, "\r\n") == 0 ? brk + 2 : brk + 1;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::string ParseErrorText(int code) {
  if (code == CSV_EPARSE) {
    return "malformed quoting: a quote inside an unquoted field, or text after a closing quote "
           "(a quote inside a quoted field is written twice)";
  }
  return csv_strerror(code);
}

void CheckFieldCounts(const std::vector<CsvRecord>& records) {
  if (records.empty()) return;
  const std::size_t expected = records.front().fields.size();
  for (const CsvRecord& r : records) {
    if (r.fields.size() != expected) {
      throw CsvError(r.line,
                     std::to_string(r.fields.size()) + " fields where the first row has " + std::to_string(expected));
    }
  }
}

}  // namespace

std::vector<CsvRecord> ReadCsvTable(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());

  csv_parser parser;
  constexpr unsigned char kOptions = CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL | CSV_EMPTY_IS_NULL;
  if (csv_init(&parser, kOptions) != 0) throw std::bad_alloc();
  const std::unique_ptr<csv_parser, void (*)(csv_parser*)> release(&parser, csv_free);
  Collector c;
  for (std::size_t pos = 0; pos < text.size(); ++c.line) {
    const std::size_t end = EndOfLine(text, pos);
    const std::string_view line = text.substr(pos, end - pos);
    // A record starts on the first line that is not blank after the last
    // one ended; a quoted field that spans lines keeps that start.
    if (!IsBlank(line)) c.StartRecordHere();
    if (csv_parse(&parser, line.data(), line.size(), OnField, OnRecordEnd, &c) != line.size()) {
      throw CsvError(c.line, ParseErrorText(csv_error(&parser)));
    }
    pos = end;
  }
  if (csv_fini(&parser, OnField, OnRecordEnd, &c) != 0) {
    throw CsvError(c.record_line != 0 ? c.record_line : c.line,
                   "a quoted field is not closed before the end of the file");
  }
  CheckFieldCounts(c.records);
  return c.records;
}

}  // namespace slab::csv
