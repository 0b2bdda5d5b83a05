/*
 * Parses the --vary text NAME:V1,V2,... into an input and its list of value texts. ParseVaryOption
 * splits at the first colon, looks the name up and checks each value as a number, but keeps the
 * texts as typed. What the user typed wrongly throws std::invalid_argument, and a number too large
 * for a double throws SlabError.
 */
#include "cli/vary_option.h"

#include <stdexcept>

#include "slab_calc/ascii_lower.h"
#include "slab_calc/slab_error.h"
#include "slab_calc/text_to_number.h"

namespace slab::cli {
namespace {

// In any letter case, as a batch schedule names its columns.
slab::calc::Input VariedInput(std::string_view name) {
  const std::string lower = slab::calc::AsciiLower(name);
  for (std::size_t i = 0; i < slab::calc::kInputCount; ++i) {
    if (slab::calc::AsciiLower(slab::calc::kInputSymbols[i]) == lower) {
      if (static_cast<slab::calc::Input>(i) == slab::calc::Input::L) {
        throw std::invalid_argument("--vary: the span L is what the table finds; vary another input");
      }
      return static_cast<slab::calc::Input>(i);
    }
  }
  std::string known;
  for (const std::string_view symbol : slab::calc::kInputSymbols) {
    if (symbol != "L") known += " " + std::string(symbol);
  }
  throw std::invalid_argument("--vary: no input named \"" + std::string(name) + "\"; the inputs are" + known);
}

std::vector<std::string> SplitValues(std::string_view list, const slab::calc::DecimalSeparator& sep) {
  // With "," as decimal separator "2,5;3" gives 2,5 and 3; with "." it gives 2, 5 and 3.
  const bool comma_separates = sep.text() != ",";
  // Starts with one empty value, so an empty list yields one empty text and "2," yields "2" and an
  // empty text; neither is dropped here.
  std::vector<std::string> values(1);
  for (const char c : list) {
    if (c == ';' || (c == ',' && comma_separates)) {
      values.emplace_back();
    } else {
      values.back() += c;
    }
  }
  return values;
}

}  // namespace

VaryOption ParseVaryOption(std::string_view text, const slab::calc::DecimalSeparator& sep) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    throw std::invalid_argument("--vary: expected NAME:VALUE,VALUE,... such as LIVE:2,3.5,5");
  }
  VaryOption vary;
  vary.input = VariedInput(text.substr(0, colon));
  vary.values = SplitValues(text.substr(colon + 1), sep);
  for (const std::string& value : vary.values) {
    try {
      // Called only for its exception; the number is discarded. It must precede the range check
      // below, so that malformed text is already refused as a usage error there.
      slab::calc::TextToExtended(value, sep);
    } catch (const slab::calc::SlabError& e) {
      throw std::invalid_argument("--vary: " + slab::calc::ErrorBoxText(e.message()));
    }
    // A number beyond the double range is no usage error but the fault the
    // report meets when it stores the box: it goes to slabcalc's edge as one.
    try {
      slab::calc::TextToDouble(value, sep);
    } catch (const slab::calc::SlabError& e) {
      throw slab::calc::SlabError("--vary: " + e.message());
    }
  }
  return vary;
}

}  // namespace slab::cli
