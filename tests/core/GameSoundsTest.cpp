// The synthesised game sounds: every name has a clip of a sane length and level, the music loops
// from silence to silence, and making them twice gives the same samples.
#include "game/core/GameSounds.h"

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace game {
namespace {

// Checks the synthesised clips by their samples: length, level, silent ends, repeatability and
// difference from one another. The suite shares one engine and one registration, and samples are
// made when first asked for, so later tests reuse what earlier ones made. Tests that need fresh
// clips call RegisterAll again, which replaces the registered ones.
class GameSoundsTest : public ::testing::Test {
 protected:
  // Made once for the suite, in an engine of its own: synthesis is the slow part under the sanitisers.
  static void SetUpTestSuite() {
    engine_ = std::make_unique<engine::Engine>();
    GameSounds::RegisterAll();
  }
  // The engine is static, so it is released here and not left to the end of the program.
  static void TearDownTestSuite() { engine_.reset(); }

  static const engine::AudioClip& Clip(std::string_view name) {
    const engine::AudioClip* clip = engine::Resources::LoadClip("Audio/" + std::string(name));
    EXPECT_NE(clip, nullptr) << name;
    return *clip;
  }

  static inline std::unique_ptr<engine::Engine> engine_;
};

// Samples are widened to int before abs, since the magnitude of -32768 does not fit 16 bits.
int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (const std::int16_t s : samples) peak = std::max(peak, std::abs(int{s}));
  return peak;
}

TEST_F(GameSoundsTest, EveryNameHasAClipWhoseSamplesMatchItsLength) {
  for (const std::string_view name : GameSounds::kNames) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(engine::Resources::Exists("Audio/" + std::string(name)));
    const engine::AudioClip& clip = Clip(name);
    // The clip carries the bare name, without the "Audio/" prefix it is looked up by.
    EXPECT_EQ(clip.name, name);
    ASSERT_NE(clip.samples, nullptr);
    EXPECT_EQ(clip.sampleRate, engine::Synth::kSampleRate);
    // The length is in seconds and may differ from sample count over rate by at most a
    // millisecond.
    EXPECT_NEAR(static_cast<double>(clip.Samples().size()) / clip.sampleRate, clip.length, 1e-3);
  }
}

// Start-up without a sound device never waits for the synthesiser.
TEST_F(GameSoundsTest, RegisteringMakesNoSamplesUntilTheyAreAskedFor) {
  // Registers anew because an earlier test may already have made the music's samples, and the
  // check for unmade ones would then fail.
  GameSounds::RegisterAll();
  const engine::AudioClip& music = Clip(GameSounds::kMusic);
  ASSERT_NE(music.samples, nullptr);
  // Has to come before the call to Samples(), which is what triggers the synthesis.
  EXPECT_FALSE(music.samples->Made());
  EXPECT_FALSE(music.Samples().empty());
  EXPECT_TRUE(music.samples->Made());
}

TEST_F(GameSoundsTest, EffectsAreShortAndTheMusicIsALongLoop) {
  for (const std::string_view name : GameSounds::kNames) {
    SCOPED_TRACE(name);
    const float length = Clip(name).length;
    if (name == GameSounds::kMusic) {
      EXPECT_GE(length, 8.0f);
      EXPECT_LE(length, 16.0f);
    } else {
      EXPECT_GE(length, 0.05f);
      EXPECT_LE(length, 2.0f);
    }
  }
}

TEST_F(GameSoundsTest, EveryClipPeaksNearHalfScaleAndStartsAndEndsAtSilence) {
  for (const std::string_view name : GameSounds::kNames) {
    SCOPED_TRACE(name);
    const std::vector<std::int16_t>& samples = Clip(name).Samples();
    const int peak = Peak(samples);
    EXPECT_LT(peak, 32767);
    // -6 dB is a factor of 10^(-6/20), about 0.5012, and 32767 × 0.5012 gives 16422.
    EXPECT_NEAR(peak, 16422, 200);  // -6 dBFS
    // 64 is about 0.2% of full scale, small enough that a start, an end or the music's loop point
    // does not click.
    EXPECT_LE(std::abs(int{samples.front()}), 64);
    EXPECT_LE(std::abs(int{samples.back()}), 64);
  }
}

TEST_F(GameSoundsTest, RegisteringAgainMakesIdenticalSamples) {
  std::vector<std::vector<std::int16_t>> first;
  // The samples are copied, so the comparison does not depend on clips that the second
  // registration replaces.
  for (const std::string_view name : GameSounds::kNames) first.push_back(Clip(name).Samples());
  GameSounds::RegisterAll();
  for (std::size_t i = 0; i < GameSounds::kNames.size(); ++i) {
    EXPECT_EQ(Clip(GameSounds::kNames[i]).Samples(), first[i]) << GameSounds::kNames[i];
  }
}

TEST_F(GameSoundsTest, SoundsDifferFromEachOther) {
  for (std::size_t i = 0; i < GameSounds::kNames.size(); ++i) {
    // Starting at i + 1 compares each pair once and never a clip with itself.
    for (std::size_t j = i + 1; j < GameSounds::kNames.size(); ++j) {
      EXPECT_NE(Clip(GameSounds::kNames[i]).Samples(), Clip(GameSounds::kNames[j]).Samples())
          << GameSounds::kNames[i] << " " << GameSounds::kNames[j];
    }
  }
}

}  // namespace
}  // namespace game
