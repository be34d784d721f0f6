// Linear probing with backward-shift erase: no tombstones, so a long run of moves never degrades it.
#include "engine/physics/PairSet.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr std::size_t kSmallest = 64;

}  // namespace

std::size_t PairSet::CapacityFor(std::size_t pairs) { return std::max(kSmallest, std::bit_ceil(2 * pairs + 1)); }

std::size_t PairSet::HomeOf(std::uint64_t a, std::uint64_t b) const {
  // Both serials mixed: the pairs of one proxy must not crowd one stretch of the table.
  std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 29;
  return static_cast<std::size_t>(h) & (entries_.size() - 1);
}

std::size_t PairSet::Find(std::uint64_t a, std::uint64_t b) const {
  const std::size_t mask = entries_.size() - 1;
  std::size_t at = HomeOf(a, b);
  while (entries_[at].a != 0 && (entries_[at].a != a || entries_[at].b != b)) at = (at + 1) & mask;
  return at;
}

bool PairSet::Contains(std::uint64_t a, std::uint64_t b) const {
  return !entries_.empty() && entries_[Find(a, b)].a != 0;
}

bool PairSet::Insert(std::uint64_t a, std::uint64_t b) {
  if (2 * (size_ + 1) > entries_.size()) Rehash(CapacityFor(size_ + 1));
  Entry& entry = entries_[Find(a, b)];
  if (entry.a != 0) return false;
  entry = {a, b};
  ++size_;
  return true;
}

void PairSet::Erase(std::uint64_t a, std::uint64_t b) {
  if (entries_.empty()) return;
  const std::size_t mask = entries_.size() - 1;
  std::size_t hole = Find(a, b);
  if (entries_[hole].a == 0) return;
  --size_;
  // Pull back every later entry of the run that may sit at the hole, so that lookups never stop early.
  for (std::size_t next = (hole + 1) & mask; entries_[next].a != 0; next = (next + 1) & mask) {
    const std::size_t home = HomeOf(entries_[next].a, entries_[next].b);
    const bool between = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (between) continue;
    entries_[hole] = entries_[next];
    hole = next;
  }
  entries_[hole] = {};
}

void PairSet::Rehash(std::size_t capacity) {
  std::vector<Entry> old(capacity);
  old.swap(entries_);
  for (const Entry& entry : old) {
    if (entry.a != 0) entries_[Find(entry.a, entry.b)] = entry;
  }
}

void PairSet::ReleaseSpare() {
  const std::size_t capacity = CapacityFor(size_);
  if (capacity < entries_.size()) Rehash(capacity);
}

}  // namespace engine
