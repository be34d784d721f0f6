// glibc trims only the top of its heap on free; malloc_trim gives back free pages anywhere in it.
#include "engine/platform/FreeHeap.h"

#include <cstdlib>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void ReturnFreeHeapToSystem() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine
