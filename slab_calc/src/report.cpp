/*
 * Joins the collected lines into one text, a newline after each.
 */
#include "slab_calc/report.h"

namespace slab::calc {

std::string StringListReport::Text() const {
  std::string text;
  for (const std::string_view line : lines_) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace slab::calc
