#include "slab_calc/format_report_line.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "slab_calc/number_digits.h"

namespace slab::calc {
namespace {

constexpr int kMaxDigits = 18;

// The digit string D of a value (d1 first, at most 18 digits, possibly
// shortened by rounding) with its exponent X: value = 0.D x 10^X.
struct Digits {
  char d[kMaxDigits + 1];
  int count = 0;  // 0: the value is written as zero
  int exponent = 1;
  bool negative = false;
};

void WriteNineDigits(char* out, std::uint32_t x) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  for (int i = 7; i >= 1; i -= 2) {
    const std::uint32_t pair = x % 100;
    x /= 100;
    out[i] = kPairs[2 * pair];
    out[i + 1] = kPairs[2 * pair + 1];
  }
  out[0] = static_cast<char>('0' + x);
}

Digits ToDigits(Extended v) {
  Digits r;
  if (v == 0) return r;
  const DecimalDigits dd = SignificantDigits18(v);
  // Two halves of nine digits keep the divisions in 32 bits.
  WriteNineDigits(r.d, static_cast<std::uint32_t>(dd.digits / 1000000000));
  WriteNineDigits(r.d + 9, static_cast<std::uint32_t>(dd.digits % 1000000000));
  r.count = kMaxDigits;
  r.exponent = dd.exponent;
  r.negative = v < 0;
  return r;
}

// Shortens D to `keep` digits, rounding half away from zero on the digit
// string: only digit keep+1 decides.
void RoundTo(Digits& r, int keep) {
  if (keep >= r.count) return;
  if (keep < 0) {
    r.count = 0;
    return;
  }
  const bool up = r.d[keep] >= '5';
  r.count = keep;
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && r.d[i] == '9') --i;
  if (i < 0) {  // the carry ran out of the string: 9.99.. becomes 1 x 10^(X+1)
    r.d[0] = '1';
    r.count = 1;
    ++r.exponent;
    return;
  }
  ++r.d[i];
  r.count = i + 1;
}

// Digits first .. first+n-1 of D, with "0" past its end.
void AppendDigits(std::string& out, const Digits& r, int first, int n) {
  const int available = std::clamp(r.count - first, 0, n);
  if (available > 0) out.append(r.d + first, static_cast<std::size_t>(available));
  if (n > available) out.append(static_cast<std::size_t>(n - available), '0');
}

void AppendExponent(std::string& out, int e, int min_width, bool plus) {
  if (e < 0) out += '-';
  else if (plus) out += '+';
  char digits[12];
  int n = 0;
  for (unsigned x = static_cast<unsigned>(e < 0 ? -e : e); n == 0 || x != 0; x /= 10) digits[n++] = char('0' + x % 10);
  if (n < min_width) out.append(static_cast<std::size_t>(min_width - n), '0');
  while (n > 0) out += digits[--n];
}

// |v| >= 10^18 in a fixed directive: d1[.rest]E<X-1>.
void AppendLargeFixed(std::string& out, Digits r, int decimals, std::string_view sep) {
  while (r.count > 1 && r.d[r.count - 1] == '0') --r.count;
  if (r.negative) out += '-';
  out += r.d[0];
  if (r.count > 1) {
    out += sep;
    out.append(r.d + 1, r.d + r.count);
  }
  out += 'E';
  AppendExponent(out, r.exponent - 1, decimals > 1 ? decimals : 1, false);
}

void AppendFixed(std::string& out, Extended v, int decimals, std::string_view sep) {
  Digits r = ToDigits(v);
  if (r.count > 0 && r.exponent > kMaxDigits) {
    AppendLargeFixed(out, r, decimals, sep);
    return;
  }
  if (r.count > 0) RoundTo(r, r.exponent + decimals);
  if (r.count > 0 && r.negative) out += '-';
  const int x = r.count > 0 ? r.exponent : 1;
  if (x <= 0) {
    out += '0';
  } else {
    AppendDigits(out, r, 0, x);
  }
  if (decimals == 0) return;
  out += sep;
  // Between the point and d1 stand -X zeros, then the digits after the integer part.
  const int zeros = std::min(x < 0 ? -x : 0, decimals);
  out.append(static_cast<std::size_t>(zeros), '0');
  AppendDigits(out, r, std::max(x, 0), decimals - zeros);
}

void AppendScientific(std::string& out, Extended v, int precision, std::string_view sep) {
  Digits r = ToDigits(v);
  if (r.count > 0) RoundTo(r, precision);
  if (r.count > 0 && r.negative) out += '-';
  AppendDigits(out, r, 0, 1);
  out += sep;
  AppendDigits(out, r, 1, precision - 1);
  out += 'E';
  AppendExponent(out, r.count > 0 ? r.exponent - 1 : 0, 3, true);
}

void AppendNumber(std::string& out, Extended v, char conversion, int precision, std::string_view sep) {
  using std::isinf;
  using std::isnan;
  if (isnan(v)) {
    out += "NAN";
  } else if (isinf(v)) {
    out += v < 0 ? "-INF" : "INF";
  } else if (conversion == 'f' || conversion == 'F') {
    AppendFixed(out, v, precision, sep);
  } else {
    AppendScientific(out, v, precision, sep);
  }
}

bool IsConversion(char c) { return c == 'f' || c == 'F' || c == 'e' || c == 'E'; }

}  // namespace

void AppendReportLine(std::string& out, std::string_view tmpl, std::span<const Extended> numbers,
                      const DecimalSeparator& separator) {
  std::size_t next = 0;
  std::size_t i = 0;
  while (i < tmpl.size()) {
    const std::size_t percent = tmpl.find('%', i);
    out.append(tmpl.substr(i, percent == std::string_view::npos ? std::string_view::npos : percent - i));
    if (percent == std::string_view::npos) break;
    // Every directive of the report is "%0.<digit><letter>".
    if (percent + 4 >= tmpl.size()) throw std::logic_error("report template ends inside a directive");
    const char width = tmpl[percent + 1], point = tmpl[percent + 2], digit = tmpl[percent + 3],
               letter = tmpl[percent + 4];
    if (width != '0' || point != '.' || digit < '0' || digit > '9' || !IsConversion(letter)) {
      throw std::logic_error("unsupported directive in report template");
    }
    if (next >= numbers.size()) throw std::logic_error("report template has more directives than numbers");
    AppendNumber(out, numbers[next++], letter, digit - '0', separator.text());
    i = percent + 5;
  }
  if (next != numbers.size()) throw std::logic_error("report template has fewer directives than numbers");
}

std::string FormatReportLine(std::string_view tmpl, std::span<const Extended> numbers,
                             const DecimalSeparator& separator) {
  std::string out;
  out.reserve(tmpl.size() + 16 * numbers.size());
  AppendReportLine(out, tmpl, numbers, separator);
  return out;
}

}  // namespace slab::calc
