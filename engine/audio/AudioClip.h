// A sound by name: its length, and where its samples come from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;  // the file name part of its resource path ("bome3")
  float length = 0.0f;  // seconds
  std::string generator;  // key of the synthesiser that makes it
  // Mono 16-bit samples once made, shared by every copy of the clip; without them it plays as
  // silence of its length.
  std::shared_ptr<const std::vector<std::int16_t>> samples;
  int sampleRate = 44100;
};

}  // namespace engine
