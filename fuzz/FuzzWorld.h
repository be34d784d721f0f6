// What the fuzz targets share: one engine for the whole run (scene, clock, random numbers) with the log
// kept off the terminal.
#pragma once

#include "engine/Engine.h"
#include "engine/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline engine::Engine& World() {
  static engine::Engine* engine = [] {
    engine::Log::SetStderrEnabled(false);
    return new engine::Engine(engine::EngineOptions{});
  }();
  return *engine;
}

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// A broken promise of the code under test: libFuzzer records the input that led here.
#define FUZZ_CHECK(condition)       \
  do {                              \
    if (!(condition)) std::abort(); \
  } while (false)

}  // namespace fuzz
