/*
 * Keeps strings end to end in one byte buffer, with the offset where each one ends.
 */
#include "slab_calc/string_list.h"

#include <algorithm>

namespace slab::calc {

std::string_view StringList::operator[](std::size_t i) const {
  // After "ab", "" and "c" the ends are 2, 2, 3, so item 1 is empty.
  const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
  return std::string_view(bytes_).substr(begin, ends_[i] - begin);
}

void StringList::push_back(std::string_view text) {
  bytes_ += text;
  ends_.push_back(bytes_.size());
}

void StringList::clear() {
  // Swapping with a temporary releases storage that clear() may keep.
  std::string().swap(bytes_);
  std::deque<std::uint64_t>().swap(ends_);
}

std::vector<std::string> StringList::strings() const { return {begin(), end()}; }

bool operator==(const StringList& list, const std::vector<std::string>& strings) {
  return list.size() == strings.size() && std::equal(list.begin(), list.end(), strings.begin());
}

}  // namespace slab::calc
