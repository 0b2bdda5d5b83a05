#include "slab_catalogue/section_store.h"

#include <algorithm>
#include <functional>

namespace slab::catalogue {
namespace {

void AppendLength(std::string& arena, std::size_t length) {
  do {
    const auto low = static_cast<unsigned char>(length & 0x7F);
    length >>= 7;
    arena.push_back(static_cast<char>(length != 0 ? (low | 0x80) : low));
  } while (length != 0);
}

std::string_view TakeText(const std::string& arena, std::size_t& position) {
  std::size_t length = 0;
  for (unsigned shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(arena[position++]);
    length |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) break;
  }
  const std::string_view text(arena.data() + position, length);
  position += length;
  return text;
}

// Where the names stored at `position` end.
std::size_t EndOfNames(const std::string& arena, std::size_t position) {
  TakeText(arena, position);
  TakeText(arena, position);
  return position;
}

bool Within(std::string_view text, const std::string& arena) {
  const std::less_equal<const char*> not_after;
  return !text.empty() && not_after(arena.data(), text.data()) && not_after(text.data(), arena.data() + arena.size());
}

}  // namespace

void SectionStore::resize(std::size_t n) {
  size_ = n;
  if (stored_ <= n) return;
  stored_ = n;
  blocks_.resize((n + kBlockRecords - 1) / kBlockRecords);
  if (blocks_.empty()) return;
  Block& last = blocks_.back();
  const std::size_t kept = n - (blocks_.size() - 1) * kBlockRecords;
  last.numbers.resize(kept * kNumberCount);
  last.names.resize(kept);
}

DeckModel SectionStore::record(std::size_t r) const {
  DeckModel s;
  if (r >= stored_) return s;
  const Names names = NamesOf(r);
  s.Tag = names.tag;
  s.Model = names.model;
  const double* n = &BlockOf(r).numbers[(r % kBlockRecords) * kNumberCount];
  s.TK = n[0];
  s.Is = n[1];
  s.hs = n[2];
  s.B1 = n[3];
  s.B2 = n[4];
  s.B3 = n[5];
  return s;
}

std::string_view SectionStore::model(std::size_t r) const { return r < stored_ ? NamesOf(r).model : std::string_view(); }

void SectionStore::SetNumbers(std::size_t r, std::size_t first, std::span<const double> values) {
  Store(r);
  std::copy(values.begin(), values.end(), BlockOf(r).numbers.begin() + (r % kBlockRecords) * kNumberCount + first);
}

SectionStore::Names SectionStore::NamesOf(std::size_t r) const {
  const Block& block = BlockOf(r);
  // Compared before narrowing: on a 32-bit target the marker would not fit.
  const std::uint64_t slot = block.names[r % kBlockRecords];
  if (slot == kNoNames) return {};
  auto position = static_cast<std::size_t>(slot);
  const std::string_view tag = TakeText(block.arena, position);
  return {tag, TakeText(block.arena, position)};
}

// Names a later load rewrites are left behind and swept once they outweigh
// the rest; only names at the arena's end are replaced where they are.
void SectionStore::SetNames(std::size_t r, std::string_view tag, std::string_view model) {
  Store(r);
  Block& block = BlockOf(r);
  std::uint64_t& slot = block.names[r % kBlockRecords];
  // Loading the same file again, as the window does at start-up, writes
  // every name as it already is.
  if (slot != kNoNames) {
    const Names stored = NamesOf(r);
    if (stored.tag == tag && stored.model == model) return;
  }
  // A name kept from the record itself lives in the arena about to change.
  std::string tag_copy;
  std::string model_copy;
  if (Within(tag, block.arena)) tag = tag_copy.assign(tag);
  if (Within(model, block.arena)) model = model_copy.assign(model);
  if (slot != kNoNames) {
    const std::size_t end = EndOfNames(block.arena, slot);
    if (end == block.arena.size()) {
      block.arena.resize(slot);
    } else {
      block.dead_bytes += end - slot;
    }
  }
  slot = block.arena.size();
  AppendLength(block.arena, tag.size());
  block.arena += tag;
  AppendLength(block.arena, model.size());
  block.arena += model;
  if (block.dead_bytes > block.arena.size() / 2) Sweep(block);
}

void SectionStore::Sweep(Block& block) {
  std::string live;
  live.reserve(block.arena.size() - block.dead_bytes);
  for (std::uint64_t& position : block.names) {
    if (position == kNoNames) continue;
    const std::size_t end = EndOfNames(block.arena, position);
    const std::size_t start = live.size();
    live.append(block.arena, position, end - position);
    position = start;
  }
  block.arena = std::move(live);
  block.dead_bytes = 0;
}

void SectionStore::Store(std::size_t r) {
  while (stored_ <= r) {
    if (stored_ % kBlockRecords == 0) {
      Block& block = blocks_.emplace_back();
      block.numbers.reserve(kBlockRecords * kNumberCount);
      block.names.reserve(kBlockRecords);
    }
    Block& block = blocks_.back();
    block.numbers.resize(block.numbers.size() + kNumberCount, 0.0);
    block.names.push_back(kNoNames);
    ++stored_;
  }
}

}  // namespace slab::catalogue
