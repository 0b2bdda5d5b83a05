#include "slab_calc/slab_error.h"

namespace slab::calc {

std::string NotANumberMessage(std::string_view text) {
  std::string m = "'";
  m += text;
  m += "' is not a valid floating point value";
  return m;
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Any byte of a multi-byte UTF-8 character is above '.', as is the
  // character it belongs to.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace slab::calc
