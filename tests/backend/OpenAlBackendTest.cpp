// Sound through OpenAL on its null device (mixes into nothing, in real time): many voices at once,
// looping, volume, silence for clips without samples, and silent play without any device.
#include "engine/backend/OpenAlBackend.h"

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

// OpenAL reads its driver list once, when first used: this runs before any test does.
const bool kNullDevice = setenv("ALSOFT_DRIVERS", "null", 1) == 0;

// Builds a square wave: 20 samples at 8000, then 20 at -8000, so at 8000 Hz it repeats 200 times a
// second. The sample count comes from the fixed 8000, not from `sampleRate`, so a clip labelled 0
// Hz still carries samples.
AudioClip Tone(float seconds, int sampleRate = 8000) {
  AudioClip clip;
  clip.name = "tone";
  clip.length = seconds;
  clip.sampleRate = sampleRate;
  std::vector<std::int16_t> samples(static_cast<size_t>(seconds * 8000));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(i % 40 < 20 ? 8000 : -8000);
  clip.samples = std::make_shared<const engine::ClipSamples>(std::move(samples));
  return clip;
}

// Waits for the device's mixer to finish a voice, for at most two seconds.
bool EndsSoon(const OpenAlBackend& backend, VoiceId voice) {
  // The steady clock cannot jump with the system time, so the limit holds however the wall clock
  // changes.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (backend.IsPlaying(voice)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

class OpenAlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed `setenv` would let these tests open whatever driver the machine has.
    ASSERT_TRUE(kNullDevice);
    if (!backend.HasDevice()) GTEST_SKIP() << "OpenAL opens no device, not even its null one";
  }

  // GoogleTest builds a new fixture for each test, so voices left playing by one test take no
  // slots from the next.
  OpenAlBackend backend;
};

TEST_F(OpenAlBackendTest, ManyVoicesPlayAtOnceEachAtItsVolume) {
  // The mixer runs in real time, so the clip has to outlast the loops and checks below.
  const AudioClip music = Tone(5.0f);
  VoiceId voices[40];
  // Volumes run from 0 to 0.78. Voice 0 is mute, yet it must still count as playing.
  for (int i = 0; i < 40; ++i) voices[i] = backend.Play(music, 0.02f * static_cast<float>(i), false);
  for (int i = 0; i < 40; ++i) {
    ASSERT_NE(voices[i], 0u);
    EXPECT_TRUE(backend.IsPlaying(voices[i]));
    EXPECT_FLOAT_EQ(backend.Volume(voices[i]), 0.02f * static_cast<float>(i));
  }
  // Changes voice 3 and stops voice 5; the check on voice 6 shows that stopping one voice leaves
  // its neighbour alone.
  backend.SetVolume(voices[3], 0.9f);
  backend.Stop(voices[5]);
  EXPECT_FLOAT_EQ(backend.Volume(voices[3]), 0.9f);
  EXPECT_FALSE(backend.IsPlaying(voices[5]));
  EXPECT_DOUBLE_EQ(backend.PlayTime(voices[5]), 0.0);
  EXPECT_TRUE(backend.IsPlaying(voices[6]));
}

TEST_F(OpenAlBackendTest, OneShotEndsWithItsClipWhileALoopGoesOn) {
  const AudioClip blip = Tone(0.05f);
  const VoiceId once = backend.Play(blip, 1.0f, false);
  const VoiceId looped = backend.Play(blip, 1.0f, true);
  // Waiting out the one-shot also takes the loop to about the end of its first pass, so a voice
  // that ignored `loop` would be finished or nearly so.
  EXPECT_TRUE(EndsSoon(backend, once));
  EXPECT_TRUE(backend.IsPlaying(looped));
  // A looping voice reports its place within the clip, not the total time played; 1 ms is allowed
  // for rounding.
  EXPECT_LT(backend.PlayTime(looped), 0.05 + 1e-3);
}

TEST_F(OpenAlBackendTest, ClipWithoutSamplesPlaysSilenceOfItsLength) {
  AudioClip unmade;
  unmade.name = "bome3";
  unmade.length = 0.05f;
  const VoiceId voice = backend.Play(unmade, 1.0f, false);
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(backend.IsPlaying(voice));
  EXPECT_TRUE(EndsSoon(backend, voice));
}

TEST_F(OpenAlBackendTest, IdOfAFinishedVoiceDoesNotReachTheVoiceThatReusedItsSource) {
  const AudioClip blip = Tone(0.02f);
  const VoiceId old = backend.Play(blip, 1.0f, false);
  ASSERT_TRUE(EndsSoon(backend, old));
  // The finished voice's source is free for this one. The clip is a temporary that is gone after
  // this statement, yet the voice must play on.
  const VoiceId fresh = backend.Play(Tone(5.0f), 0.5f, false);
  EXPECT_NE(old, fresh);
  // Both calls use the stale id and must do nothing: a match by source alone would stop the new
  // voice or raise it from 0.5 to 0.9.
  backend.Stop(old);
  backend.SetVolume(old, 0.9f);
  EXPECT_TRUE(backend.IsPlaying(fresh));
  EXPECT_FLOAT_EQ(backend.Volume(fresh), 0.5f);
}

TEST_F(OpenAlBackendTest, SoundsPastTheLastFreeVoiceAreDroppedWithOneLogLine) {
  LogCapture capture;
  const AudioClip music = Tone(5.0f);
  // Looping keeps every voice busy, so none can free itself before the next two requests.
  for (int i = 0; i < OpenAlBackend::kMaxVoices; ++i) ASSERT_NE(backend.Play(music, 1.0f, true), 0u);
  EXPECT_EQ(backend.Play(music, 1.0f, false), 0u);
  EXPECT_EQ(backend.Play(music, 1.0f, false), 0u);
  EXPECT_EQ(capture.Count("voices are busy"), 1);
}

TEST_F(OpenAlBackendTest, SamplesOpenAlRefusesAreLoggedOnceAndNotPlayed) {
  LogCapture capture;
  // Gives 4000 samples with a rate of 0 Hz, so the refusal comes from the rate and not from
  // missing data.
  const AudioClip broken = Tone(0.5f, 0);
  EXPECT_EQ(backend.Play(broken, 1.0f, false), 0u);
  EXPECT_EQ(backend.Play(broken, 1.0f, false), 0u);
  EXPECT_EQ(capture.Count("refuses the samples of clip 'tone' (0 Hz)"), 1);
}

TEST(OpenAlBackendWithoutDevice, PlaysSilentlyAfterOneLogLine) {
  LogCapture capture;
  // Stands outside the fixture, whose `SetUp` skips tests when there is no device.
  OpenAlBackend backend("no such device");
  EXPECT_FALSE(backend.HasDevice());
  EXPECT_EQ(capture.Count("no audio device named no such device; playing silently"), 1);
  const VoiceId voice = backend.Play(Tone(1.0f), 0.3f, true);
  EXPECT_TRUE(backend.IsPlaying(voice));
  EXPECT_FLOAT_EQ(backend.Volume(voice), 0.3f);
  backend.Stop(voice);
  EXPECT_FALSE(backend.IsPlaying(voice));
}

}  // namespace
}  // namespace engine
