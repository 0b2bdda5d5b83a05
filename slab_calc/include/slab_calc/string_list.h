#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace slab::calc {

// An ordered list of byte strings held compactly: the bytes of all of them
// in one buffer and where each ends, in blocks that never move, so a list of
// millions of short strings costs little more than their bytes and growing
// it never holds two copies of the positions.
class StringList {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    const_iterator(const StringList* list, std::size_t index) : list_(list), index_(index) {}
    std::string_view operator*() const { return (*list_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }

   private:
    const StringList* list_ = nullptr;
    std::size_t index_ = 0;
  };
  using iterator = const_iterator;
  using value_type = std::string_view;

  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::string_view operator[](std::size_t i) const;
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  void push_back(std::string_view text);
  // Empties the list and gives its memory back.
  void clear();

  std::vector<std::string> strings() const;
  friend bool operator==(const StringList& list, const std::vector<std::string>& strings);

 private:
  std::string bytes_;
  std::deque<std::uint64_t> ends_;
};

}  // namespace slab::calc
