// The report formatter: every directive with any finite value, infinities
// and not-a-number.
//
// Input: byte 0 picks the directive (low four bits) and the decimal symbol;
// byte 1 picks a double (8 bytes follow) or an extended value (10 bytes
// follow, made a valid x87 encoding), and the second directive of a
// two-number template.
//
// Properties:
//  - the text has exactly the directive's shape: fixed "[-]digits[<sep>N
//    digits]" without superfluous leading zeros, or from 10^18 on the
//    large-value form "[-]d[<sep>digits]E<at least max(N,1) digits>";
//    scientific "[-]d<sep>(p-1 digits)E<+|-><at least three digits>";
//  - a minus sign exactly for a negative value that is not written as zero;
//  - the number read back from the text lies within half a unit of its last
//    digit of the value's 18 significant digits (which glibc's printf, an
//    independent implementation, supplies correctly rounded); the
//    large-value form writes those 18 digits exactly;
//  - the letter's case changes nothing, and a template's text around and
//    between directives is copied unchanged, numbers taken left to right.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "slab_calc/format_report_line.h"

namespace {

struct Directive {
  const char* text;
  const char* other_case;
  bool fixed;
  int precision;
};

constexpr Directive kDirectives[] = {
    {"%0.0f", "%0.0F", true, 0},  {"%0.0F", "%0.0f", true, 0},  {"%0.2f", "%0.2F", true, 2},
    {"%0.2F", "%0.2f", true, 2},  {"%0.3f", "%0.3F", true, 3},  {"%0.3F", "%0.3f", true, 3},
    {"%0.3e", "%0.3E", false, 3}, {"%0.3E", "%0.3e", false, 3}, {"%0.4e", "%0.4E", false, 4},
    {"%0.4E", "%0.4e", false, 4},
};
constexpr std::size_t kDirectiveCount = sizeof kDirectives / sizeof kDirectives[0];

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A non-negative decimal: the integer `digits` times 10^exponent.
struct Decimal {
  std::string digits;
  long exponent;
};

std::string StripZeros(const std::string& s) {
  const std::size_t first = s.find_first_not_of('0');
  return first == std::string::npos ? std::string() : s.substr(first);
}

// Compares two integers written as digit strings without leading zeros.
int CompareIntegers(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// a - b for a >= b, digit strings without leading zeros.
std::string Subtract(const std::string& a, const std::string& b) {
  std::string r = a;
  int borrow = 0;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const std::size_t ia = r.size() - 1 - i;
    int d = (r[ia] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
    borrow = d < 0;
    if (d < 0) d += 10;
    r[ia] = static_cast<char>('0' + d);
  }
  return StripZeros(r);
}

// |a - b| <= 5 * 10^(unit - 1), exactly.
bool WithinHalfUnit(const Decimal& a, const Decimal& b, long unit) {
  const long base = std::min({a.exponent, b.exponent, unit - 1L});
  auto scaled = [&](const std::string& digits, long exponent) {
    const std::string s = StripZeros(digits);
    return s.empty() ? s : s + std::string(static_cast<std::size_t>(exponent - base), '0');
  };
  const std::string x = scaled(a.digits, a.exponent);
  const std::string y = scaled(b.digits, b.exponent);
  const std::string difference = CompareIntegers(x, y) >= 0 ? Subtract(x, y) : Subtract(y, x);
  return CompareIntegers(difference, scaled("5", unit - 1)) <= 0;
}

bool Equal(const Decimal& a, const Decimal& b) { return WithinHalfUnit(a, b, std::min(a.exponent, b.exponent) - 40); }

// |v| to 18 significant digits by the C library; empty digits for zero.
// Also gives X: the value is 0.d1...d18 x 10^X.
Decimal EighteenDigits(long double v, long& x) {
  if (v == 0) {
    x = 0;
    return {"", 0};
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(v));
  const std::string s = buffer;  // d.ddddddddddddddddde[+-]x...
  const long e = std::strtol(s.c_str() + s.find('e') + 1, nullptr, 10);
  x = e + 1;
  return {s.substr(0, 1) + s.substr(2, 17), e - 17};
}

// Reads `count` digits at `i`; false when there are not that many.
bool TakeDigits(const std::string& s, std::size_t& i, std::size_t count, std::string& into) {
  for (std::size_t k = 0; k < count; ++k, ++i) {
    if (i >= s.size() || !IsDigit(s[i])) return false;
    into += s[i];
  }
  return true;
}

std::string TakeAllDigits(const std::string& s, std::size_t& i) {
  std::string digits;
  while (i < s.size() && IsDigit(s[i])) digits += s[i++];
  return digits;
}

// An exponent of at least `width` digits, zero-padded only up to that width.
bool ExponentWellFormed(const std::string& digits, std::size_t width) {
  return digits.size() >= width && (digits.size() == width || digits[0] != '0');
}

void CheckNumber(const Directive& d, long double v, const std::string& out, std::string_view sep) {
  auto where = [&] { return std::string(d.text) + " -> " + fuzz::Quoted(out); };
  if (std::isnan(v)) {
    FUZZ_CHECK(out == "NAN", where());
    return;
  }
  if (std::isinf(v)) {
    FUZZ_CHECK(out == (v < 0 ? "-INF" : "INF"), where());
    return;
  }
  long x = 0;
  const Decimal value = EighteenDigits(v, x);
  const bool negative = !out.empty() && out[0] == '-';
  std::size_t i = negative ? 1 : 0;
  Decimal printed{"", 0};
  bool exact = false;  // the text must hold the 18 digits exactly

  if (!d.fixed) {
    const std::size_t p = static_cast<std::size_t>(d.precision);
    FUZZ_CHECK(TakeDigits(out, i, 1, printed.digits), where());
    FUZZ_CHECK(out.compare(i, sep.size(), sep) == 0, where());
    i += sep.size();
    FUZZ_CHECK(TakeDigits(out, i, p - 1, printed.digits), where());
    FUZZ_CHECK(i + 1 < out.size() && out[i] == 'E' && (out[i + 1] == '+' || out[i + 1] == '-'), where());
    const bool minus_exponent = out[i + 1] == '-';
    i += 2;
    const std::string exponent_digits = TakeAllDigits(out, i);
    FUZZ_CHECK(i == out.size() && ExponentWellFormed(exponent_digits, 3), where());
    const long exponent = std::strtol(exponent_digits.c_str(), nullptr, 10) * (minus_exponent ? -1 : 1);
    if (v == 0) {
      FUZZ_CHECK(!negative && StripZeros(printed.digits).empty() && exponent == 0 && !minus_exponent, where());
    } else {
      FUZZ_CHECK(printed.digits[0] != '0', where());
      FUZZ_CHECK(negative == (v < 0), where());
    }
    printed.exponent = exponent - static_cast<long>(p - 1);
  } else if (v != 0 && x > 18) {
    // |v| of 10^18 and more: the large-value form.
    FUZZ_CHECK(negative == (v < 0), where());
    FUZZ_CHECK(TakeDigits(out, i, 1, printed.digits) && printed.digits[0] != '0', where());
    if (out.compare(i, sep.size(), sep) == 0) {
      i += sep.size();
      const std::string rest = TakeAllDigits(out, i);
      FUZZ_CHECK(!rest.empty() && rest.back() != '0', where());
      printed.digits += rest;
    }
    FUZZ_CHECK(printed.digits.size() <= 18, where());
    FUZZ_CHECK(i < out.size() && out[i] == 'E', where());
    ++i;
    const std::string exponent_digits = TakeAllDigits(out, i);
    const std::size_t width = d.precision > 1 ? static_cast<std::size_t>(d.precision) : 1;
    FUZZ_CHECK(i == out.size() && ExponentWellFormed(exponent_digits, width), where());
    printed.exponent = std::strtol(exponent_digits.c_str(), nullptr, 10) - static_cast<long>(printed.digits.size() - 1);
    exact = true;
  } else {
    const std::string integer = TakeAllDigits(out, i);
    FUZZ_CHECK(!integer.empty() && (integer.size() == 1 || integer[0] != '0'), where());
    printed.digits = integer;
    if (d.precision > 0) {
      FUZZ_CHECK(out.compare(i, sep.size(), sep) == 0, where());
      i += sep.size();
      FUZZ_CHECK(TakeDigits(out, i, static_cast<std::size_t>(d.precision), printed.digits), where());
    }
    FUZZ_CHECK(i == out.size(), where());
    const bool written_as_zero = StripZeros(printed.digits).empty();
    FUZZ_CHECK(negative == (v < 0 && !written_as_zero), where());
    printed.exponent = -d.precision;
    // All 18 digits fit before the last decimal: nothing is rounded away.
    exact = v != 0 && x + d.precision >= 18;
  }
  FUZZ_CHECK(WithinHalfUnit(printed, value, printed.exponent),
             where() + " is not within half a unit of " + value.digits + "E" + std::to_string(value.exponent));
  if (exact) FUZZ_CHECK(Equal(printed, value), where() + " drops digits of " + value.digits);
}

// Any 10 bytes made a valid x87 encoding: the explicit integer bit is set
// exactly for normal numbers, infinities and not-a-numbers.
long double ExtendedFromBytes(const std::uint8_t* bytes) {
  std::uint64_t mantissa;
  std::uint16_t exponent;
  std::memcpy(&mantissa, bytes, 8);
  std::memcpy(&exponent, bytes + 8, 2);
  const std::uint64_t integer_bit = std::uint64_t{1} << 63;
  if ((exponent & 0x7FFF) == 0) mantissa &= ~integer_bit;
  else mantissa |= integer_bit;
  long double v = 0;
  unsigned char raw[sizeof(long double)] = {};
  std::memcpy(raw, &mantissa, 8);
  std::memcpy(raw + 8, &exponent, 2);
  std::memcpy(&v, raw, sizeof v);
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const Directive& d = kDirectives[(data[0] & 0x0F) % kDirectiveCount];
  const slab::calc::DecimalSeparator& separator = fuzz::PickSeparator(static_cast<std::uint8_t>(data[0] >> 4));
  const bool extended = (data[1] & 1) != 0;
  const Directive& second = kDirectives[(data[1] >> 1) % kDirectiveCount];
  const std::size_t width = extended ? 10 : 8;
  if (size < 2 + width) return 0;
  long double v;
  if (extended) {
    v = ExtendedFromBytes(data + 2);
  } else {
    double narrow;
    std::memcpy(&narrow, data + 2, 8);
    v = narrow;
  }

  const std::string out = slab::calc::FormatReportLine(d.text, {v}, separator);
  CheckNumber(d, v, out, separator.text());
  FUZZ_CHECK(slab::calc::FormatReportLine(d.other_case, {v}, separator) == out, std::string(d.text) + " case");

  const long double w = -v / 3;
  const std::string line = slab::calc::FormatReportLine(std::string("B=") + d.text + ", " + second.text + " ★ (mm)", {v, w}, separator);
  FUZZ_CHECK(line == "B=" + out + ", " + slab::calc::FormatReportLine(second.text, {w}, separator) + " ★ (mm)",
             fuzz::Quoted(line));
  return 0;
}
