// A sound by name: its length, and where its samples come from.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Mono 16-bit samples, made the first time something asks for them and kept from then on: a run
// without a sound device never pays for making them.
class ClipSamples {
 public:
  using Make = std::function<std::vector<std::int16_t>()>;

  explicit ClipSamples(std::vector<std::int16_t> samples) : samples_(std::move(samples)) {}
  explicit ClipSamples(Make make) : make_(std::move(make)) {}

  const std::vector<std::int16_t>& Get() const;
  bool Made() const { return !make_; }

 private:
  mutable Make make_;
  mutable std::vector<std::int16_t> samples_;
};

struct AudioClip {
  std::string name;     // the file name part of its resource path ("bome3")
  float length = 0.0f;  // seconds
  // Shared by every copy of the clip; without them it plays as silence of its length.
  std::shared_ptr<const ClipSamples> samples;
  int sampleRate = 44100;

  // The samples, made now if they were not yet; empty without any.
  const std::vector<std::int16_t>& Samples() const;
};

}  // namespace engine
