// The set of proxy pairs the contact world keeps as candidates, by the slots of both sides: a proxy
// that moves finds its neighbours again, and only the pairs missing here are new. Eight bytes a pair
// keep the table of a big crowd in the cache; the contact world reuses a slot only once the pairs of
// its last proxy are gone, so a slot pair names one pair.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PairSet {
 public:
  // False when the pair was already held.
  bool Insert(int a, int b);
  void Erase(int a, int b);
  bool Contains(int a, int b) const;
  std::size_t Size() const { return size_; }
  // Down to the table the pairs held now need.
  void ReleaseSpare();

 private:
  static constexpr std::uint64_t kFree = ~std::uint64_t{0};

  static std::uint64_t KeyOf(int a, int b) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 | static_cast<std::uint32_t>(b);
  }
  std::size_t HomeOf(std::uint64_t key) const;
  std::size_t Find(std::uint64_t key) const;  // the key's index, or where it would go
  void Rehash(std::size_t capacity);
  static std::size_t CapacityFor(std::size_t pairs);

  std::vector<std::uint64_t> keys_;  // open addressing with linear probing; a power of two long, at most half full
  std::size_t size_ = 0;
};

}  // namespace engine
