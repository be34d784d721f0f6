// Note rendering (oscillator, sweep, vibrato, envelope, low-pass) and the mix down to 16-bit samples.
#include "engine/audio/Synth.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Renders notes into a float buffer and turns the sum into a 16-bit clip. The constructor fixes
// the buffer's size, each Add layers one note on top of what is there, and Mix scales the result
// without changing the buffer. The noise state is shared by all notes, so the order of Add calls
// affects how noise notes sound.
constexpr double kTwoPi = 6.283185307179586;
constexpr float kEdgeFadeSeconds = 0.003f;

bool Positive(float value) { return std::isfinite(value) && value > 0.0f; }

// 0 at both ends of the clip, rising to 1 over `fade` samples.
float EdgeRamp(std::size_t i, std::size_t size, std::size_t fade) {
  // Distance to the nearer end. A fade of 0 gives 1 everywhere and never reaches the division.
  const std::size_t edge = std::min(i, size - 1 - i);
  return edge < fade ? static_cast<float>(edge) / static_cast<float>(fade) : 1.0f;
}

}  // namespace

Synth::Synth(float seconds) {
  if (!Positive(seconds)) {
    Log::Warning("synth: clip length {} s is not a positive number; the clip is empty", seconds);
    return;
  }
  mix_.assign(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0f);
}

// Twelve notes double the frequency: 81 gives 880 Hz, 57 gives 220 Hz.
float Synth::Midi(int note) { return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f); }

bool Synth::CanSound(const Note& note) const {
  // An empty mix fails this test for any start, so no note is added to it.
  const bool startsInside =
      std::isfinite(note.start) && note.start >= 0.0f && note.start * kSampleRate < static_cast<float>(mix_.size());
  return startsInside && Positive(note.length) && Positive(note.fromHz) && Positive(note.toHz);
}

void Synth::Add(const Note& note) {
  if (!CanSound(note)) {
    Log::Warning("synth: note at {} s, {} s long, {}..{} Hz cannot sound; skipped", note.start, note.length,
                 note.fromHz, note.toHz);
    return;
  }
  const auto first = static_cast<std::size_t>(note.start * kSampleRate);
  const auto count = static_cast<std::size_t>(std::lround(double{note.length} * kSampleRate));
  const std::size_t last = std::min(mix_.size(), first + count);
  // Factor per sample that reaches toHz after the whole note: 440 to 880 Hz over one second takes
  // the 22050th root of 2. It uses the uncut count, so a note cut by the clip's end keeps its
  // pace. The max avoids dividing by zero when the length rounds to no samples.
  const double sweep =
      std::pow(double{note.toHz} / note.fromHz, 1.0 / static_cast<double>(std::max<std::size_t>(count, 1)));
  // Share of the gap to the raw wave that the filter closes per sample: about 0.25 for 1000 Hz,
  // and 1 lets the wave through unchanged.
  const float smoothing =
      note.lowPassHz > 0.0f ? 1.0f - std::exp(static_cast<float>(-kTwoPi) * note.lowPassHz / kSampleRate) : 1.0f;
  double hz = note.fromHz;
  double phase = 0.0;
  // Drawn for tonal notes too, so adding one shifts the noise values that later notes get.
  float noise = NextNoise();
  float filtered = 0.0f;
  for (std::size_t i = first; i < last; ++i) {
    const float t = static_cast<float>(i - first) / kSampleRate;
    const float raw = Oscillate(note.wave, phase, noise);
    filtered += smoothing * (raw - filtered);
    mix_[i] += filtered * note.volume * Level(note.envelope, t, note.length);
    const double vibrato =
        note.vibratoDepth != 0.0f ? 1.0 + note.vibratoDepth * std::sin(kTwoPi * note.vibratoHz * t) : 1.0;
    phase += hz * vibrato / kSampleRate;
    // Phase counts cycles. Each completed cycle draws a new noise value, so at 22050 Hz every
    // sample gets its own; floor also handles steps longer than one cycle.
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      noise = NextNoise();
    }
    hz *= sweep;
  }
}

// Rounds as the constructor does, so it matches the length Mix gives a clip made for the same
// seconds.
float Synth::ClipLength(float seconds) {
  return Positive(seconds) ? static_cast<float>(std::lround(seconds * kSampleRate)) / kSampleRate : 0.0f;
}

AudioClip Synth::Mix(std::string name, float peakDb) const {
  const std::size_t size = mix_.size();
  const std::size_t fade = std::min(size / 2, static_cast<std::size_t>(kEdgeFadeSeconds * kSampleRate));
  float peak = 0.0f;
  // Measured after the edge fade, so a peak inside the fade does not leave the clip quieter than
  // asked.
  for (std::size_t i = 0; i < size; ++i) peak = std::max(peak, std::fabs(mix_[i] * EdgeRamp(i, size, fade)));
  // -6 dB gives about 16422. Capping at 0 dB keeps the samples within 16 bits.
  const float target = 32767.0f * std::pow(10.0f, std::min(peakDb, 0.0f) / 20.0f);
  const float gain = peak > 0.0f ? target / peak : 0.0f;
  std::vector<std::int16_t> samples(size);
  for (std::size_t i = 0; i < size; ++i) {
    samples[i] = static_cast<std::int16_t>(std::lround(mix_[i] * EdgeRamp(i, size, fade) * gain));
  }
  AudioClip clip;
  clip.name = std::move(name);
  clip.length = static_cast<float>(mix_.size()) / kSampleRate;
  clip.samples = std::make_shared<const ClipSamples>(std::move(samples));
  clip.sampleRate = kSampleRate;
  return clip;
}

// xorshift32: cheap, and ours, so a clip never depends on the game's seeded random source.
float Synth::NextNoise() {
  // These shifts never turn a non-zero state into zero, where the generator would stay stuck.
  noiseState_ ^= noiseState_ << 13;
  noiseState_ ^= noiseState_ >> 17;
  noiseState_ ^= noiseState_ << 5;
  return static_cast<float>(noiseState_) / static_cast<float>(std::numeric_limits<std::uint32_t>::max()) * 2.0f - 1.0f;
}

float Synth::Oscillate(Wave wave, double phase, float noise) {
  const auto p = static_cast<float>(phase);
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTwoPi * phase));
    case Wave::Square:
      return p < 0.5f ? 1.0f : -1.0f;
    case Wave::Triangle:
      return 4.0f * std::fabs(p - 0.5f) - 1.0f;
    case Wave::Saw:
      return 2.0f * p - 1.0f;
    case Wave::Noise:
      return noise;
  }
  return 0.0f;
}

float Synth::Level(const Envelope& envelope, float t, float length) {
  float level = envelope.sustain;
  // A zero attack or decay skips its branch, and with it the division. With the default envelope,
  // t = 0.03 is halfway through the decay and gives 0.8.
  if (t < envelope.attack) {
    level = t / envelope.attack;
  } else if (t < envelope.attack + envelope.decay) {
    level = 1.0f - (1.0f - envelope.sustain) * (t - envelope.attack) / envelope.decay;
  }
  const float untilEnd = length - t;
  // Scales whichever stage is running, so a note too short to reach its sustain still fades out.
  if (untilEnd < envelope.release) level *= untilEnd / envelope.release;
  return std::max(level, 0.0f);
}

}  // namespace engine
