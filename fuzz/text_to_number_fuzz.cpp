// Text to number: any bytes, read with one of the regional symbols.
//
// Input: byte 0 picks the decimal symbol, the rest is the box text.
//
// Properties:
//  - a text is accepted exactly when it matches the number grammar, checked
//    here with a POSIX regular expression written independently of the scanner;
//  - a refused text fails with "'<text>' is not a valid floating point value",
//    quoting the text as given (up to a NUL byte: the message is a C string);
//  - an accepted text gives the correctly rounded extended value (the C
//    library's strtold on the same text with "." is the reference), and
//    storing it gives that value as a finite double or, beyond the double
//    range, "Floating point overflow".
#include <locale.h>
#include <regex.h>

#include <cmath>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "slab_calc/slab_error.h"
#include "slab_calc/text_to_number.h"

namespace {

// Blanks are spaces only; digits with at most one symbol, at least one digit;
// an exponent needs a digit.
class Grammar {
 public:
  explicit Grammar(std::string_view separator) {
    std::string sep;
    for (const char c : separator) {
      if (c == '.') sep += "\\.";
      else sep += c;
    }
    const std::string pattern =
        "^ *[+-]?([0-9]+(" + sep + "[0-9]*)?|" + sep + "[0-9]+)([eE][+-]?[0-9]+)? *$";
    if (regcomp(&regex_, pattern.c_str(), REG_EXTENDED | REG_NOSUB) != 0) std::abort();
  }
  Grammar(const Grammar&) = delete;
  Grammar& operator=(const Grammar&) = delete;

  bool Matches(const std::string& text) const {
    // NUL is no character of a number; regexec would stop reading there.
    if (text.find('\0') != std::string::npos) return false;
    return regexec(&regex_, text.c_str(), 0, nullptr, 0) == 0;
  }

 private:
  regex_t regex_;
};

const Grammar& GrammarFor(std::uint8_t selector) {
  static const Grammar grammars[] = {Grammar(fuzz::PickSeparator(0).text()), Grammar(fuzz::PickSeparator(1).text()),
                                     Grammar(fuzz::PickSeparator(2).text())};
  return grammars[selector % 3];
}

long double Reference(const std::string& text, std::string_view separator) {
  std::string c_text;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, separator.size(), separator) == 0) {
      c_text += '.';
      i += separator.size();
    } else {
      if (text[i] != ' ') c_text += text[i];
      ++i;
    }
  }
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  char* end = nullptr;
  const long double value = strtold_l(c_text.c_str(), &end, c_locale);
  FUZZ_CHECK(end == c_text.c_str() + c_text.size(), "strtold stopped early on " + fuzz::Quoted(c_text));
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const slab::calc::DecimalSeparator& separator = fuzz::PickSeparator(data[0]);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const bool grammatical = GrammarFor(data[0]).Matches(text);

  long double extended = 0;
  bool accepted = true;
  try {
    extended = slab::calc::TextToExtended(text, separator);
  } catch (const slab::calc::SlabError& e) {
    accepted = false;
    FUZZ_CHECK(e.message() == slab::calc::NotANumberMessage(text), "message " + fuzz::Quoted(e.message()));
  }
  FUZZ_CHECK(accepted == grammatical, "text " + fuzz::Quoted(text));
  if (!accepted) return 0;

  FUZZ_CHECK(!std::isnan(extended), "text " + fuzz::Quoted(text));
  const long double expected = Reference(text, separator.text());
  FUZZ_CHECK(extended == expected || (extended == 0 && expected == 0),
             "text " + fuzz::Quoted(text) + " read differently from strtold");
  FUZZ_CHECK(std::signbit(extended) == std::signbit(expected), "sign of zero of " + fuzz::Quoted(text));

  const double as_double = static_cast<double>(extended);
  try {
    const double stored = slab::calc::TextToDouble(text, separator);
    FUZZ_CHECK(std::isfinite(stored), "text " + fuzz::Quoted(text));
    FUZZ_CHECK(std::memcmp(&stored, &as_double, sizeof stored) == 0, "text " + fuzz::Quoted(text));
  } catch (const slab::calc::SlabError& e) {
    FUZZ_CHECK(e.message() == slab::calc::kOverflow, "message " + fuzz::Quoted(e.message()));
    FUZZ_CHECK(std::isinf(as_double), "overflow for " + fuzz::Quoted(text));
  }
  return 0;
}
