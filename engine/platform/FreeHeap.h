// Handing the heap's free pages back to the system.
#pragma once

namespace engine {

// The allocator keeps freed pages for reuse, so a busy moment's peak stays resident for the rest of
// the run; at a quiet moment (between levels) they go back. A no-op where the C library cannot.
void ReturnFreeHeapToSystem();

}  // namespace engine
