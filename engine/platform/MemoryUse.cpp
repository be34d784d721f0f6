// Resident pages from /proc/self/statm and the heap in use from glibc's allocator statistics.
#include "engine/platform/MemoryUse.h"

#include <cstdio>
#include <cstdlib>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <unistd.h>
#endif

namespace engine {

namespace {

std::size_t ResidentBytes() {
#if defined(__linux__)
  std::FILE* const statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  unsigned long size = 0;
  unsigned long resident = 0;
  const bool read = std::fscanf(statm, "%lu %lu", &size, &resident) == 2;
  std::fclose(statm);
  if (!read) return 0;
  return static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#else
  return 0;
#endif
}

std::size_t HeapBytes() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;  // small blocks in the arenas plus blocks mapped on their own
#else
  return 0;
#endif
}

}  // namespace

MemoryUse MeasureMemory() { return {ResidentBytes(), HeapBytes()}; }

}  // namespace engine
