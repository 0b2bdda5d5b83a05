#pragma once
#include <cstddef>
#include <string_view>

namespace slab::catalogue {

// The catalogue's lines, read from the file's whole text without copying.
// A NUL byte ends the text. CR LF, LF and CR each end a line, so LF CR is two
// breaks; a break at the very end adds no line, and empty text has none.
class CatalogueLines {
 public:
  explicit CatalogueLines(std::string_view bytes);

  // The next line, false after the last one.
  bool Next(std::string_view& line);

 private:
  std::string_view text_;
  static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
  // Where the next break of each kind is, once searched.
  std::size_t Find(char c, std::size_t& found) const;

  std::size_t position_ = 0;
  std::size_t next_lf_ = kUnknown;
  std::size_t next_cr_ = kUnknown;
};

}  // namespace slab::catalogue
