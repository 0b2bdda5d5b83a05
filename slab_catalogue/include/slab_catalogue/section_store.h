#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "slab_catalogue/deck_record.h"

namespace slab::catalogue {

// The catalogue's records. The size is what a load asks for (one record per
// line and one more), yet only the records written so far, or kept from an
// earlier load, take memory: any record beyond them reads as empty strings
// and zero numbers. So a file that fails early costs almost nothing here
// however many lines it has. Stored records are compact: six doubles and one
// position in a byte arena holding both strings, in blocks that never move
// once filled.
class SectionStore {
 public:
  // The numbers in the file's column order: TK, Is, hs, B1, B2, B3.
  static constexpr std::size_t kNumberCount = 6;

  std::size_t size() const { return size_; }
  // Keeps the stored records below `n` and forgets the others.
  void resize(std::size_t n);

  // Requires r < size().
  DeckModel record(std::size_t r) const;
  // The model name's bytes, valid until the record is next written.
  std::string_view model(std::size_t r) const;

  // Each write changes the names or some numbers of record r (r < size()),
  // the rest kept. SetNumbers writes `values` from column `first` on.
  void SetNames(std::size_t r, std::string_view tag, std::string_view model);
  void SetNumbers(std::size_t r, std::size_t first, std::span<const double> values);
  void SetNumber(std::size_t r, std::size_t column, double value) { SetNumbers(r, column, {&value, 1}); }

 private:
  static constexpr std::size_t kBlockRecords = 4096;
  static constexpr std::uint64_t kNoNames = UINT64_MAX;

  struct Block {
    std::vector<double> numbers;        // kNumberCount per record
    std::vector<std::uint64_t> names;   // arena position of tag and model
    std::string arena;                  // length-prefixed tag, then model
    std::size_t dead_bytes = 0;         // of names since rewritten
  };

  struct Names {
    std::string_view tag;
    std::string_view model;
  };

  Names NamesOf(std::size_t r) const;
  // Drops the names no record refers to any more.
  static void Sweep(Block& block);
  // Makes record r stored, adding zero records up to it.
  void Store(std::size_t r);
  Block& BlockOf(std::size_t r) { return blocks_[r / kBlockRecords]; }
  const Block& BlockOf(std::size_t r) const { return blocks_[r / kBlockRecords]; }

  std::vector<Block> blocks_;
  std::size_t stored_ = 0;
  std::size_t size_ = 0;
};

}  // namespace slab::catalogue
