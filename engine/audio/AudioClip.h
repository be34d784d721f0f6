// A sound by name: its length, and where its samples come from.
#pragma once

#include <span>
#include <string>

namespace engine {

struct AudioClip {
  std::string name;  // the file name part of its resource path ("bome3")
  float length = 0.0f;  // seconds
  std::string generator;  // key of the synthesiser that makes it
  std::span<const float> samples;  // mono samples once made; owned by whoever made them
  int sampleRate = 44100;
};

}  // namespace engine
