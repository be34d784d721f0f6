// Memory for the frames of timed routines: blocks of a few sizes, kept for the next routine once
// theirs has ended, so that a weapon starting a routine per shot allocates nothing once its first
// shots have run. The loop is single-threaded, and so is this.
#pragma once

#include <cstddef>

namespace engine::RoutineFrames {

void* Take(std::size_t size);
// `size` is the one the block was taken with.
void Give(void* block, std::size_t size) noexcept;

}  // namespace engine::RoutineFrames
