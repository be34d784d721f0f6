// The synthesiser: wave pitch, sweeps, mix level, cutting at the end, and notes that cannot sound.
#include "engine/audio/Synth.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Sign changes between two sample indices: twice the pitch for a periodic wave.
int Crossings(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  // Zero counts as non-negative, so silence gives no crossings and a wave resting on zero adds
  // none until it goes negative. Starting at from + 1 keeps both samples of each compared pair
  // inside the range, and an empty range gives 0.
  int count = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    if ((samples[i - 1] < 0) != (samples[i] < 0)) ++count;
  }
  return count;
}

// The same hz goes in for start and end, so the pitch holds still until a test changes one of
// them. The note starts at 0 and lasts one second, so it fills or outlasts the clips these tests
// mix it into.
Synth::Note Steady(Synth::Wave wave, float hz) { return {wave, 0.0f, 1.0f, hz, hz, 1.0f, {0.0f, 0.0f, 1.0f, 0.0f}}; }

TEST(Synth, PeriodicWavesSoundAtTheirPitch) {
  const Synth::Wave waves[] = {Synth::Wave::Sine, Synth::Wave::Square, Synth::Wave::Triangle, Synth::Wave::Saw};
  for (const Synth::Wave wave : waves) {
    SCOPED_TRACE(static_cast<int>(wave));
    Synth synth(1.0f);
    synth.Add(Steady(wave, 441.0f));
    const AudioClip clip = synth.Mix("tone");
    // Two sign changes a cycle for one second at 441 Hz make 882; the slack of 4 allows for the
    // ends of the clip.
    EXPECT_NEAR(Crossings(clip.Samples(), 0, clip.Samples().size()), 882, 4);
  }
}

TEST(Synth, SweepRaisesThePitchFromStartToEnd) {
  Synth synth(1.0f);
  Synth::Note note = Steady(Synth::Wave::Sine, 200.0f);
  // Only the end pitch is changed; fromHz stays at the 200 Hz that Steady gave it.
  note.toHz = 800.0f;
  synth.Add(note);
  const AudioClip clip = synth.Mix("sweep");
  const auto& samples = clip.Samples();
  const std::size_t tenth = samples.size() / 10;
  // Exponential: about 200 Hz in the first tenth, about 800 Hz in the last.
  EXPECT_NEAR(Crossings(samples, 0, tenth), 2 * 230 / 10, 6);
  // A tenth of a second at an average near 760 Hz crosses zero about 2 * 760 / 10 = 152 times. A
  // sweep that never left 200 Hz would give about 40.
  EXPECT_NEAR(Crossings(samples, samples.size() - tenth, samples.size()), 2 * 760 / 10, 8);
}

TEST(Synth, MixPeaksAtTheAskedLevelAndFadesTheEnds) {
  // Each peak is 32767 * 10^(db / 20): -6 dB gives 32767 * 0.5012, about 16422. Above 0 dB the
  // level is held at full scale, so 3 dB expects the same 32767 as 0 dB.
  const struct {
    float db;
    int peak;
  } cases[] = {{-6.0f, 16422}, {-12.0f, 8231}, {0.0f, 32767}, {3.0f, 32767}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.db);
    Synth synth(0.2f);
    synth.Add(Steady(Synth::Wave::Square, 300.0f));
    const AudioClip clip = synth.Mix("level", c.db);
    const auto& samples = clip.Samples();
    int peak = 0;
    // The largest swing may be on the negative side, so the size of each sample counts, widened to
    // int first.
    for (const std::int16_t s : samples) peak = std::max(peak, std::abs(int{s}));
    EXPECT_NEAR(peak, c.peak, 2);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
  }
}

TEST(Synth, NoteReachingPastTheEndIsCutThere) {
  Synth synth(0.5f);
  Synth::Note note = Steady(Synth::Wave::Sine, 300.0f);
  // The note would run from 0.25 to 1.25 s, but the clip ends at 0.5 s. A quarter second remains
  // to sound: 2 * 300 * 0.25 = 150 crossings.
  note.start = 0.25f;
  synth.Add(note);
  const AudioClip clip = synth.Mix("cut");
  EXPECT_FLOAT_EQ(clip.length, 0.5f);
  // The range stops ten samples short of the middle, to keep clear of the note's first samples.
  EXPECT_EQ(Crossings(clip.Samples(), 0, clip.Samples().size() / 2 - 10), 0);
  EXPECT_NEAR(Crossings(clip.Samples(), clip.Samples().size() / 2, clip.Samples().size()), 150, 3);
}

TEST(Synth, NoiseIsTheSameEveryTime) {
  // Every call builds its own synth, so noise that carried on from one synth to the next would
  // make the two results differ.
  const auto make = [] {
    Synth synth(0.3f);
    synth.Add(Steady(Synth::Wave::Noise, 22050.0f));
    return synth.Mix("noise").Samples();
  };
  const std::vector<std::int16_t> first = make();
  EXPECT_EQ(make(), first);
  // Two silent clips would also be equal; this shows that there really is noise in them.
  EXPECT_GT(Crossings(first, 0, first.size()), 1000);
}

TEST(Synth, NotesThatCannotSoundAreLoggedAndSkipped) {
  const float nan = std::nanf("");
  const struct {
    const char* what;
    float start, length, hz;
  } cases[] = {{"no length", 0.0f, 0.0f, 440.0f},
               {"negative start", -0.1f, 0.1f, 440.0f},
               {"after the end", 1.0f, 0.1f, 440.0f},
               {"no pitch", 0.0f, 0.1f, 0.0f},
               {"not a number", nan, 0.1f, 440.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so a message from an earlier case cannot satisfy this one.
    LogCapture capture;
    Synth synth(0.5f);
    Synth::Note note;
    note.start = c.start;
    note.length = c.length;
    note.fromHz = note.toHz = c.hz;
    synth.Add(note);
    EXPECT_TRUE(capture.Contains("cannot sound"));
    const AudioClip clip = synth.Mix("bad");
    const auto& samples = clip.Samples();
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](std::int16_t s) { return s == 0; }));
  }
}

TEST(Synth, ClipOfNoLengthIsLoggedAndEmpty) {
  // Made before the synth, so that the message is caught whether the constructor, Add or Mix logs
  // it.
  LogCapture capture;
  Synth synth(-1.0f);
  synth.Add(Steady(Synth::Wave::Sine, 440.0f));
  const AudioClip clip = synth.Mix("empty");
  EXPECT_TRUE(capture.Contains("not a positive number"));
  EXPECT_TRUE(clip.Samples().empty());
  EXPECT_EQ(clip.length, 0.0f);
}

}  // namespace
}  // namespace engine
