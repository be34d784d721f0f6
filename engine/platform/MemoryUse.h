// How much memory the process holds: what the system counts resident and what the heap has handed out.
#pragma once

#include <cstddef>

namespace engine {

struct MemoryUse {
  std::size_t residentBytes = 0;  // pages of the process in memory (0 where the system does not say)
  std::size_t heapBytes = 0;      // bytes the heap has handed out and not had back (0 where unknown)
};

// Resident memory moves with the allocator's free pages and fragments; the heap in use is what the
// program keeps. Both, read now.
MemoryUse MeasureMemory();

}  // namespace engine
