// A small mono synthesiser: notes of simple waves with envelopes and pitch sweeps, mixed into a clip.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Synth {
 public:
  static constexpr int kSampleRate = 22050;

  enum class Wave { Sine, Square, Triangle, Saw, Noise };

  // Seconds, except sustain (a level 0..1). The release ends the note at its length.
  struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.6f;
    float release = 0.05f;
  };

  struct Note {
    Wave wave = Wave::Sine;
    float start = 0.0f;   // seconds into the clip
    float length = 0.1f;  // seconds, release included
    // Swept exponentially over the length. For noise it is how often a new value is drawn:
    // the sample rate gives white noise, a few hundred hertz a rumble.
    float fromHz = 440.0f;
    float toHz = 440.0f;
    float volume = 1.0f;
    Envelope envelope;
    float lowPassHz = 0.0f;  // 0 leaves the note unfiltered
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the pitch
  };

  explicit Synth(float seconds);

  // A note reaching past the end is cut there; a note that cannot sound is logged and skipped.
  void Add(const Note& note);
  // Scaled so the loudest sample sits at `peakDb` below full scale, with a few milliseconds of fade at
  // both ends so the clip starts and ends at silence (and loops without a click).
  AudioClip Mix(std::string name, float peakDb = -6.0f) const;

  // The length of a clip made for `seconds`: a whole number of samples.
  static float ClipLength(float seconds);

  // The note's frequency in hertz from its MIDI number (69 is A 440).
  static float Midi(int note);

 private:
  bool CanSound(const Note& note) const;
  float NextNoise();
  static float Oscillate(Wave wave, double phase, float noise);
  static float Level(const Envelope& envelope, float t, float length);

  std::vector<float> mix_;
  std::uint32_t noiseState_ = 0x9E3779B9u;  // fixed seed: the same notes always sound the same
};

}  // namespace engine
