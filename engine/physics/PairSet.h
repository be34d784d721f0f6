// The set of proxy pairs the contact world keeps as candidates, by the serials of both sides: a
// proxy that moves finds its neighbours again, and only the pairs missing here are new.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PairSet {
 public:
  // Serials are never 0. False when the pair was already held.
  bool Insert(std::uint64_t a, std::uint64_t b);
  void Erase(std::uint64_t a, std::uint64_t b);
  bool Contains(std::uint64_t a, std::uint64_t b) const;
  std::size_t Size() const { return size_; }
  // Down to the table the pairs held now need.
  void ReleaseSpare();

 private:
  struct Entry {
    std::uint64_t a = 0;  // 0: free
    std::uint64_t b = 0;
  };

  std::size_t HomeOf(std::uint64_t a, std::uint64_t b) const;
  std::size_t Find(std::uint64_t a, std::uint64_t b) const;  // the entry's index, or where it would go
  void Rehash(std::size_t capacity);
  static std::size_t CapacityFor(std::size_t pairs);

  std::vector<Entry> entries_;  // open addressing with linear probing; a power of two long, at most half full
  std::size_t size_ = 0;
};

}  // namespace engine
