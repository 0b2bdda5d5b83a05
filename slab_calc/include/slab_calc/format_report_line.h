#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "slab_calc/decimal_separator.h"
#include "slab_calc/extended_number.h"

namespace slab::calc {

// Fills a report template: every "%0.<p><letter>" directive is replaced, left
// to right, by the next number. f/F write p decimals, e/E write p significant
// digits in scientific form with an upper-case E and a signed exponent of at
// least three digits. The numbers are extended values, so a width in metres
// worked out as B / 1000 prints from its exact extended value.
std::string FormatReportLine(std::string_view tmpl, std::span<const Extended> numbers,
                             const DecimalSeparator& separator);

// The same, appended to `out`, so a writer of many lines can reuse one buffer.
void AppendReportLine(std::string& out, std::string_view tmpl, std::span<const Extended> numbers,
                      const DecimalSeparator& separator);

inline std::string FormatReportLine(std::string_view tmpl, std::initializer_list<Extended> numbers,
                                    const DecimalSeparator& separator) {
  return FormatReportLine(tmpl, std::span<const Extended>(numbers.begin(), numbers.size()), separator);
}

}  // namespace slab::calc
