/*
 * Hands out the text line by line as views into the caller's bytes, which must outlive them,
 * stopping at the first NUL.
 */
#include "deck_catalogue/catalogue_lines.h"

#include <cstring>

namespace deck {

CatalogueLines::CatalogueLines(std::string_view bytes) : text_(bytes) {
  if (const void* nul = std::memchr(bytes.data(), '\0', bytes.size())) {
    text_ = bytes.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data()));
  }
}

bool CatalogueLines::Next(std::string_view& line) {
  const std::size_t size = text_.size();
  if (position_ >= size) return false;
  const char* const data = text_.data();
  std::size_t end = position_;
  while (end < size && data[end] != '\n' && data[end] != '\r') ++end;
  line = text_.substr(position_, end - position_);
  const bool cr_lf = end + 1 < size && data[end] == '\r' && data[end + 1] == '\n';
  // One LF, CR or CR LF is skipped: "a\r\n\nb\n" gives "a", "" and "b", with no empty last line.
  position_ = end + (cr_lf ? 2 : 1);
  return true;
}

}  // namespace deck
