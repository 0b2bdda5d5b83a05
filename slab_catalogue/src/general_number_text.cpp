#include "slab_catalogue/general_number_text.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "slab_calc/double_chars.h"

namespace slab::catalogue {
namespace {

constexpr int kSignificantDigits = 15;

struct RoundedDigits {
  bool negative;
  std::string digits;  // d1 d2 ..., trailing zeros dropped, d1 != 0
  int exponent;        // value = d1.d2d3... x 10^exponent
};

// to_chars rounds the exact binary value correctly to the 15 digits, so the
// rounding never depends on the C library's printf.
RoundedDigits Round15(double value) {
  char text[40];
  const auto result =
      slab::calc::DoubleToChars(text, text + sizeof text, value, std::chars_format::scientific, kSignificantDigits - 1);
  std::string_view s(text, static_cast<std::size_t>(result.ptr - text));  // [-]d.dddddddddddddde[+-]xx
  RoundedDigits r{false, {}, 0};
  if (s.front() == '-') {
    r.negative = true;
    s.remove_prefix(1);
  }
  const std::size_t e = s.find('e');
  r.digits += s[0];
  r.digits.append(s.substr(2, e - 2));
  r.exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
  while (r.digits.size() > 1 && r.digits.back() == '0') r.digits.pop_back();
  return r;
}

}  // namespace

std::string GeneralNumberText(double value, const slab::calc::DecimalSeparator& separator) {
  if (value == 0) return "0";
  const RoundedDigits r = Round15(value);
  std::string text = r.negative ? "-" : "";
  const int count = static_cast<int>(r.digits.size());
  if (r.exponent >= -4 && r.exponent < kSignificantDigits) {
    if (r.exponent < 0) {
      text += '0';
      text += separator.text();
      text.append(static_cast<std::size_t>(-r.exponent - 1), '0');
      text += r.digits;
    } else {
      const int whole = r.exponent + 1;
      text.append(r.digits, 0, static_cast<std::size_t>(std::min(whole, count)));
      if (whole > count) text.append(static_cast<std::size_t>(whole - count), '0');
      if (count > whole) {
        text += separator.text();
        text.append(r.digits, static_cast<std::size_t>(whole));
      }
    }
  } else {
    text += r.digits[0];
    if (count > 1) {
      text += separator.text();
      text.append(r.digits, 1);
    }
    text += 'E';
    text += std::to_string(r.exponent);
  }
  return text;
}

}  // namespace slab::catalogue
