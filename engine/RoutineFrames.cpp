// Free lists by size class; a block too big for them comes from the heap and goes back to it.
#include "engine/RoutineFrames.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define GEARFALL_PLAIN_ROUTINE_FRAMES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GEARFALL_PLAIN_ROUTINE_FRAMES 1
#endif
#endif

namespace engine::RoutineFrames {

#ifdef GEARFALL_PLAIN_ROUTINE_FRAMES
// Under the address sanitizer every frame is its own allocation, so that a frame used after its end is caught.
void* Take(std::size_t size) { return ::operator new(size); }
void Give(void* block, std::size_t) noexcept { ::operator delete(block); }
#else
namespace {

// Classes of 64 bytes up to 4 KiB: far above the frames of the game's routines.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;

struct FreeBlock {
  FreeBlock* next;
};

std::array<FreeBlock*, kClasses> freeLists{};

// The class of a size, or kClasses when the size is beyond them.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }

}  // namespace

void* Take(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass >= kClasses) return ::operator new(size);
  if (FreeBlock* const block = freeLists[sizeClass]) {
    freeLists[sizeClass] = block->next;
    return block;
  }
  return ::operator new((sizeClass + 1) * kGranule);
}

void Give(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass >= kClasses) {
    ::operator delete(block);
    return;
  }
  freeLists[sizeClass] = new (block) FreeBlock{freeLists[sizeClass]};
}
#endif

}  // namespace engine::RoutineFrames
