#include "slab_csv/csv_reader.h"

#include <csv.h>

#include <memory>

namespace slab::csv {
namespace {

// The parser's callbacks collect here. The text is fed one physical line at
// a time, so `line` is the line being read whenever a callback runs.
struct Collector {
  std::vector<CsvRecord> done;  // complete records not yet handed over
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
  c.done.push_back(std::move(c.current));
  c.current = {};
  c.record_line = 0;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::string ParseErrorText(int code) {
  if (code == CSV_EPARSE) {
    return "malformed quoting: a quote inside an unquoted field, or text after a closing quote "
           "(a quote inside a quoted field is written twice)";
  }
  return csv_strerror(code);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

struct CsvStreamReader::State {
  explicit State(OnRecord r) : on_record(std::move(r)) {
    constexpr unsigned char kOptions = CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL | CSV_EMPTY_IS_NULL;
    if (csv_init(&parser, kOptions) != 0) throw std::bad_alloc();
  }
  ~State() { csv_free(&parser); }

  // One physical line with its break, CR LF, LF or a lone CR, as the parser
  // takes each of them for the end of a record.
  void ParseLine(std::string_view line) {
    // A record starts on the first line that is not blank after the last
    // one ended; a quoted field that spans lines keeps that start.
    if (!IsBlank(line)) c.StartRecordHere();
    if (csv_parse(&parser, line.data(), line.size(), OnField, OnRecordEnd, &c) != line.size()) {
      throw CsvError(c.line, ParseErrorText(csv_error(&parser)));
    }
    ++c.line;
    HandOver();
  }

  void HandOver() {
    for (CsvRecord& r : c.done) {
      if (!fields) fields = r.fields.size();
      if (r.fields.size() != *fields) {
        throw CsvError(r.line,
                       std::to_string(r.fields.size()) + " fields where the first row has " + std::to_string(*fields));
      }
      on_record(std::move(r));
    }
    c.done.clear();
  }

  OnRecord on_record;
  csv_parser parser{};
  Collector c;
  std::string pending;   // the start of a line whose break has not come yet
  bool started = false;  // past a byte order mark, or sure there is none
  std::optional<std::size_t> fields;
};

CsvStreamReader::CsvStreamReader(OnRecord on_record) : state_(std::make_unique<State>(std::move(on_record))) {}
CsvStreamReader::~CsvStreamReader() = default;

void CsvStreamReader::Feed(std::string_view piece) {
  State& s = *state_;
  // Only the new bytes are searched for breaks, and a held CR again, so a
  // line longer than many pieces costs no more than its length.
  std::size_t search = s.pending.size();
  if (search > 0 && s.pending[search - 1] == '\r') --search;
  s.pending.append(piece);
  std::size_t line_start = 0;
  if (!s.started) {
    const std::string_view head = std::string_view(s.pending).substr(0, kByteOrderMark.size());
    if (head.size() < kByteOrderMark.size() && kByteOrderMark.substr(0, head.size()) == head) return;
    if (head == kByteOrderMark) line_start = kByteOrderMark.size();
    s.started = true;
    search = line_start;
  }
  const std::string_view text = s.pending;
  for (;;) {
    const std::size_t brk = text.find_first_of("\r\n", search);
    if (brk == std::string_view::npos) break;
    // A CR at the end of what came so far may be the first half of CR LF.
    if (text[brk] == '\r' && brk + 1 == text.size()) break;
    const std::size_t end = text.compare(brk, 2, "\r\n") == 0 ? brk + 2 : brk + 1;
    s.ParseLine(text.substr(line_start, end - line_start));
    line_start = search = end;
  }
  s.pending.erase(0, line_start);
}

void CsvStreamReader::Finish() {
  State& s = *state_;
  const std::string_view rest = s.pending;
  if (!rest.empty()) s.ParseLine(rest);
  s.pending.clear();
  if (csv_fini(&s.parser, OnField, OnRecordEnd, &s.c) != 0) {
    throw CsvError(s.c.record_line != 0 ? s.c.record_line : s.c.line,
                   "a quoted field is not closed before the end of the file");
  }
  s.HandOver();
}

std::vector<CsvRecord> ReadCsvTable(std::string_view text) {
  std::vector<CsvRecord> records;
  CsvStreamReader reader([&records](CsvRecord&& r) { records.push_back(std::move(r)); });
  reader.Feed(text);
  reader.Finish();
  return records;
}

}  // namespace slab::csv
