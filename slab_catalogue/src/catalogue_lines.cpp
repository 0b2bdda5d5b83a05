#include "slab_catalogue/catalogue_lines.h"

#include <algorithm>
#include <cstring>

namespace slab::catalogue {

CatalogueLines::CatalogueLines(std::string_view bytes) : text_(bytes) {
  if (const void* nul = std::memchr(bytes.data(), '\0', bytes.size())) {
    text_ = bytes.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data()));
  }
}

// memchr finds a break far faster than a byte-by-byte scan. Where the last
// search found one still ahead it is not searched again, so a file of CR
// breaks and a single LF at its end is still read in one pass.
std::size_t CatalogueLines::Find(char c, std::size_t& found) const {
  if (found != kUnknown && found >= position_) return found;
  const void* hit = std::memchr(text_.data() + position_, c, text_.size() - position_);
  found = hit != nullptr ? static_cast<std::size_t>(static_cast<const char*>(hit) - text_.data()) : text_.size();
  return found;
}

bool CatalogueLines::Next(std::string_view& line) {
  const std::size_t size = text_.size();
  if (position_ >= size) return false;
  const std::size_t end = std::min(Find('\n', next_lf_), Find('\r', next_cr_));
  line = text_.substr(position_, end - position_);
  const bool cr_lf = end + 1 < size && text_[end] == '\r' && text_[end + 1] == '\n';
  position_ = end + (cr_lf ? 2 : 1);
  return true;
}

}  // namespace slab::catalogue
