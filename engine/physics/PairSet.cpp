// Linear probing with backward-shift erase: no tombstones, so a long run of moves never degrades it.
#include "engine/physics/PairSet.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr std::size_t kSmallest = 64;

}  // namespace

std::size_t PairSet::CapacityFor(std::size_t pairs) { return std::max(kSmallest, std::bit_ceil(2 * pairs + 1)); }

std::size_t PairSet::HomeOf(std::uint64_t key) const {
  // Both slots mixed (SplitMix64's finish): the pairs of one proxy must not crowd one stretch of the table.
  std::uint64_t h = key;
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  h ^= h >> 31;
  return static_cast<std::size_t>(h) & (keys_.size() - 1);
}

std::size_t PairSet::Find(std::uint64_t key) const {
  const std::size_t mask = keys_.size() - 1;
  std::size_t at = HomeOf(key);
  while (keys_[at] != kFree && keys_[at] != key) at = (at + 1) & mask;
  return at;
}

bool PairSet::Contains(int a, int b) const { return !keys_.empty() && keys_[Find(KeyOf(a, b))] != kFree; }

bool PairSet::Insert(int a, int b) {
  if (2 * (size_ + 1) > keys_.size()) Rehash(CapacityFor(size_ + 1));
  const std::uint64_t key = KeyOf(a, b);
  std::uint64_t& entry = keys_[Find(key)];
  if (entry != kFree) return false;
  entry = key;
  ++size_;
  return true;
}

void PairSet::Erase(int a, int b) {
  if (keys_.empty()) return;
  const std::size_t mask = keys_.size() - 1;
  std::size_t hole = Find(KeyOf(a, b));
  if (keys_[hole] == kFree) return;
  --size_;
  // Pull back every later entry of the run that may sit at the hole, so that lookups never stop early.
  for (std::size_t next = (hole + 1) & mask; keys_[next] != kFree; next = (next + 1) & mask) {
    const std::size_t home = HomeOf(keys_[next]);
    const bool between = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (between) continue;
    keys_[hole] = keys_[next];
    hole = next;
  }
  keys_[hole] = kFree;
}

void PairSet::Rehash(std::size_t capacity) {
  std::vector<std::uint64_t> old(capacity, kFree);
  old.swap(keys_);
  for (const std::uint64_t key : old) {
    if (key != kFree) keys_[Find(key)] = key;
  }
}

void PairSet::ReleaseSpare() {
  const std::size_t capacity = CapacityFor(size_);
  if (capacity < keys_.size()) Rehash(capacity);
}

}  // namespace engine
