#include "slab_calc/format_report_line.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "slab_calc/number_digits.h"

namespace slab {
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

Digits ToDigits(long double v) {
  Digits r;
  if (v == 0) return r;
  const DecimalDigits dd = SignificantDigits18(v);
  std::uint64_t x = dd.digits;
  for (int i = kMaxDigits - 1; i >= 0; --i) {
    r.d[i] = static_cast<char>('0' + x % 10);
    x /= 10;
  }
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

char DigitAt(const Digits& r, int i) { return i >= 0 && i < r.count ? r.d[i] : '0'; }

void AppendExponent(std::string& out, int e, int min_width, bool plus) {
  if (e < 0) out += '-';
  else if (plus) out += '+';
  const std::string digits = std::to_string(e < 0 ? -e : e);
  if (static_cast<int>(digits.size()) < min_width) out.append(min_width - digits.size(), '0');
  out += digits;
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

void AppendFixed(std::string& out, long double v, int decimals, std::string_view sep) {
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
    for (int i = 0; i < x; ++i) out += DigitAt(r, i);
  }
  if (decimals == 0) return;
  out += sep;
  for (int i = 0; i < decimals; ++i) out += DigitAt(r, x + i);
}

void AppendScientific(std::string& out, long double v, int precision, std::string_view sep) {
  Digits r = ToDigits(v);
  if (r.count > 0) RoundTo(r, precision);
  if (r.count > 0 && r.negative) out += '-';
  out += DigitAt(r, 0);
  out += sep;
  for (int i = 1; i < precision; ++i) out += DigitAt(r, i);
  out += 'E';
  AppendExponent(out, r.count > 0 ? r.exponent - 1 : 0, 3, true);
}

void AppendNumber(std::string& out, long double v, char conversion, int precision, std::string_view sep) {
  if (std::isnan(v)) {
    out += "NAN";
  } else if (std::isinf(v)) {
    out += v < 0 ? "-INF" : "INF";
  } else if (conversion == 'f' || conversion == 'F') {
    AppendFixed(out, v, precision, sep);
  } else {
    AppendScientific(out, v, precision, sep);
  }
}

bool IsConversion(char c) { return c == 'f' || c == 'F' || c == 'e' || c == 'E'; }

}  // namespace

std::string FormatReportLine(std::string_view tmpl, std::span<const long double> numbers,
                             const DecimalSeparator& separator) {
  std::string out;
  out.reserve(tmpl.size() + 16 * numbers.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < tmpl.size(); ++i) {
    if (tmpl[i] != '%') {
      out += tmpl[i];
      continue;
    }
    // Every directive of the report is "%0.<digit><letter>".
    if (i + 4 >= tmpl.size()) {
      throw std::logic_error("report template ends inside a directive");
    }
    const char width = tmpl[i + 1], point = tmpl[i + 2], digit = tmpl[i + 3], letter = tmpl[i + 4];
    if (width != '0' || point != '.' || digit < '0' || digit > '9' || !IsConversion(letter)) {
      throw std::logic_error("unsupported directive in report template");
    }
    if (next >= numbers.size()) throw std::logic_error("report template has more directives than numbers");
    AppendNumber(out, numbers[next++], letter, digit - '0', separator.text());
    i += 4;
  }
  if (next != numbers.size()) throw std::logic_error("report template has fewer directives than numbers");
  return out;
}

}  // namespace slab
