// Audio sources over the null backend: clip lengths in real time, looping, stopping, volume, leaving play.
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Remembers the voice it started last.
class WatchedBackend : public NullAudioBackend {
 public:
  // The id is kept on its way through, because the tests need it to ask the backend about the
  // voice that the source started.
  VoiceId Play(const AudioClip& clip, float volume, bool loop) override {
    return lastVoice = NullAudioBackend::Play(clip, volume, loop);
  }
  VoiceId lastVoice = 0;
};

class AudioSourceTest : public ::testing::Test {
 protected:
  // The body runs after all members are built, so the source joined its object before it had a
  // clip. The tests therefore start in silence, although the source plays on awake by default.
  AudioSourceTest() {
    AudioBackend::SetCurrent(&backend);
    clip.name = "bome3";
    clip.length = 0.5f;
    source.SetClip(&clip);
  }
  // This runs before the members are destroyed, so the current backend never points at one that is
  // gone.
  ~AudioSourceTest() override { AudioBackend::SetCurrent(nullptr); }

  // Declaration order matters: the player is created in the engine's scene and the source on the
  // player, so each must follow what it is built from.
  WatchedBackend backend;
  AudioClip clip;
  Engine engine;
  GameObject& player = engine.GetScene().CreateObject("bome3");
  AudioSource& source = *player.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, ClipStopsPlayingExactlyWhenItsLengthHasPassedInRealTime) {
  // The same frame counts must hold at every time scale, even 0, where game time stands still.
  for (const float timeScale : {1.0f, 0.15f, 0.0f}) {
    Time::SetTimeScale(timeScale);
    source.Play();
    // At 60 frames a second 29 frames make 0.483 s, just short of the 0.5 s clip; the next frame
    // reaches 0.5 s and ends it.
    engine.RunFrames(29);
    EXPECT_TRUE(source.IsPlaying()) << timeScale;
    EXPECT_NEAR(source.Time(), 29.0f / 60.0f, 1e-4f) << timeScale;
    engine.StepFrame();
    EXPECT_FALSE(source.IsPlaying()) << timeScale;
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
  }
}

TEST_F(AudioSourceTest, LoopingClipPlaysOnWithItsTimeWithinTheClip) {
  source.SetLoop(true);
  source.Play();
  // 75 frames are 1.25 s: two whole rounds of 0.5 s, and 0.25 s into the third.
  engine.RunFrames(75);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.25f, 1e-4f);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStartAndStopEndsIt) {
  source.Play();
  engine.RunFrames(20);
  // Without the restart the clip would end 10 frames from here, before the check that it still
  // plays.
  source.Play();
  EXPECT_FLOAT_EQ(source.Time(), 0.0f);
  engine.RunFrames(20);
  EXPECT_TRUE(source.IsPlaying());  // 40 frames after the first start, 20 after the second
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(backend.PlayingCount(), 0);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesThePlayingVoice) {
  source.SetVolume(0.3f);
  source.Play();
  EXPECT_FLOAT_EQ(backend.Volume(backend.lastVoice), 0.3f);
  source.SetVolume(1.7f);
  EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
  // No new Play comes between, so lastVoice is still the voice started at 0.3 and must take the
  // new volume while it sounds.
  source.SetVolume(0.1f);
  EXPECT_FLOAT_EQ(backend.Volume(backend.lastVoice), 0.1f);
}

TEST_F(AudioSourceTest, NothingToPlayIsLogged) {
  LogCapture capture;
  source.SetClip(nullptr);
  source.Play();
  EXPECT_TRUE(capture.Contains("has no clip"));
  source.SetClip(&clip);
  // The clip is back, so the inactive object is now the one reason left to refuse.
  player.SetActive(false);
  source.Play();
  EXPECT_TRUE(capture.Contains("inactive 'bome3'"));
  EXPECT_EQ(backend.PlayingCount(), 0);
}

TEST_F(AudioSourceTest, ActivationPlaysTheClipAndLeavingPlayStopsIt) {
  player.SetActive(false);
  player.SetActive(true);  // plays on awake, having a clip now
  EXPECT_TRUE(source.IsPlaying());
  player.SetActive(false);
  EXPECT_EQ(backend.PlayingCount(), 0);

  // Must come before the activation, since that is when the setting is consulted.
  source.SetPlayOnAwake(false);
  player.SetActive(true);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  // The voice must go with its object. Once the frame has carried out the destroy, player and
  // source refer to nothing, so only the backend may be asked.
  engine.GetScene().Destroy(player);
  engine.StepFrame();
  EXPECT_EQ(backend.PlayingCount(), 0);
}

}  // namespace
}  // namespace engine
