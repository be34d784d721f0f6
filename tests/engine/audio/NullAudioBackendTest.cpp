// The null audio backend on a clock of its own: voice lifetimes and ids that outlive their voice.
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class AudioNullBackendTest : public ::testing::Test {
 protected:
  AudioNullBackendTest() { clip.length = 1.0f; }

  double now = 0.0;
  // The clock reads the fixture's now afresh at every query, so a test moves time on just by
  // assigning to it.
  NullAudioBackend backend{[this] { return now; }};
  AudioClip clip;
};

TEST_F(AudioNullBackendTest, VoiceEndsWithItsClipUnlessItLoops) {
  const VoiceId once = backend.Play(clip, 1.0f, false);
  const VoiceId looped = backend.Play(clip, 1.0f, true);
  now = 0.999;
  EXPECT_TRUE(backend.IsPlaying(once));
  // The end is exclusive: at exactly the clip's length a voice that does not loop is over, and its
  // play time reads 0.
  now = 1.0;
  EXPECT_FALSE(backend.IsPlaying(once));
  EXPECT_DOUBLE_EQ(backend.PlayTime(once), 0.0);
  // Two and a half rounds of a 1 s clip leave the looping voice at 0.5 s.
  now = 2.5;
  EXPECT_TRUE(backend.IsPlaying(looped));
  EXPECT_NEAR(backend.PlayTime(looped), 0.5, 1e-9);
}

TEST_F(AudioNullBackendTest, IdOfAFinishedVoiceDoesNotReachTheVoiceThatTookItsPlace) {
  const VoiceId old = backend.Play(clip, 1.0f, false);
  // Past the 1 s length the first voice is finished, so its place can go to the next one.
  now = 2.0;
  const VoiceId fresh = backend.Play(clip, 0.5f, false);
  EXPECT_NE(old, fresh);
  // Calls with the old id must change nothing: the fresh voice plays on, at 0.5 and not 0.9.
  backend.Stop(old);
  backend.SetVolume(old, 0.9f);
  EXPECT_TRUE(backend.IsPlaying(fresh));
  EXPECT_FLOAT_EQ(backend.Volume(fresh), 0.5f);
  EXPECT_EQ(backend.PlayingCount(), 1);
  // 0 is the id of no voice.
  EXPECT_FALSE(backend.IsPlaying(0));
}

}  // namespace
}  // namespace engine
