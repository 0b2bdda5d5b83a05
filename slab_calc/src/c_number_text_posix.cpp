#include "c_number_text.h"

#include <locale.h>

#include <cstdlib>

namespace slab::calc {
namespace {

// The fixed "C" numeric rules, so that a user locale set by the window's
// toolkit can never change what strtold accepts.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace

long double CNumberTextToExtended(const std::string& text) {
  return strtold_l(text.c_str(), nullptr, CLocale());
}

}  // namespace slab::calc
