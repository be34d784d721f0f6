// Clip samples made on first use.
#include "engine/audio/AudioClip.h"

namespace engine {

const std::vector<std::int16_t>& ClipSamples::Get() const {
  if (make_) {
    samples_ = make_();
    make_ = nullptr;
  }
  return samples_;
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
  static const std::vector<std::int16_t> kNone;
  return samples != nullptr ? samples->Get() : kNone;
}

}  // namespace engine
