// The audio service: effect pools per name and their cap of five, pooled volume, the two switches,
// the music, and requests that cannot be played.
#include "game/core/AudioManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Sound.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Remembers the voice it started last.
class WatchedBackend : public engine::NullAudioBackend {
 public:
  // Keeps the id of the voice, so tests can ask the backend for the volume that actually reached
  // it.
  engine::VoiceId Play(const engine::AudioClip& clip, float volume, bool loop) override {
    return lastVoice = NullAudioBackend::Play(clip, volume, loop);
  }
  engine::VoiceId lastVoice = 0;
};

class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest() {
    // The members are built before this body runs, so the manager already exists when the backend
    // becomes current and the clips are registered. No test plays anything before that.
    engine::AudioBackend::SetCurrent(&backend);
    // The effects last 0.5 s, which sets the waiting times in the tests. The clips have a length
    // but no samples, and are registered under the `Audio/` prefix while the manager is asked for
    // the bare name.
    for (const auto& [name, length] :
         {std::pair{"bgmusic", 30.0f}, {"menu", 20.0f}, {"Laser_Shoot2_", 0.5f}, {"bome3", 0.5f}}) {
      engine::AudioClip clip;
      clip.length = length;
      engine::Resources::RegisterClip(std::string("Audio/") + name, clip);
    }
  }
  // This body runs before the members are destroyed, so the current-backend pointer is cleared
  // while `backend` still exists.
  ~AudioManagerTest() override { engine::AudioBackend::SetCurrent(nullptr); }

  // A name without a list counts as 0, the same as an empty list. Tests that need to tell the two
  // apart call `PlayingList` directly.
  size_t Playing(std::string_view name) const { return audio.PlayingList(name) ? audio.PlayingList(name)->size() : 0; }
  size_t Pooled(std::string_view name) const { return audio.PoolList(name) ? audio.PoolList(name)->size() : 0; }
  engine::AudioSource& Music() const { return *root.GetComponent<engine::AudioSource>(); }
  engine::SettingsStore& Settings() { return engine.GetSettings(); }

  // The order of these members matters: `root` comes from the engine's scene and `audio` from
  // `root`. Destruction runs the other way, so the backend outlives the engine that uses it.
  WatchedBackend backend;
  engine::Engine engine;
  engine::GameObject& root = engine.GetScene().CreateObject("God");
  AudioManager& audio = *root.AddComponent<AudioManager>();
};

TEST_F(AudioManagerTest, EffectsSwitchOffPlaysNothingButTheNameStillGetsItsList) {
  // In both switches 1 means off and 0 means on.
  Settings().SetInt("audioSwitch", 1);
  EXPECT_EQ(audio.AudioSwitch(), 1);
  audio.Play("bome3");
  ASSERT_NE(audio.PlayingList("bome3"), nullptr);
  EXPECT_TRUE(audio.PlayingList("bome3")->empty());
  EXPECT_EQ(backend.PlayingCount(), 0);
  EXPECT_EQ(root.GetTransform().ChildCount(), 0);
  audio.SetAudioSwitch(0);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Settings().GetInt("audioSwitch", -1), 0);
  audio.Play("bome3");
  EXPECT_EQ(Playing("bome3"), 1u);
}

TEST_F(AudioManagerTest, SixRequestsInOneFrameLeaveFivePlayingAndTheSixthRestartsTheOldest) {
  for (int i = 0; i < 5; ++i) audio.Play("Laser_Shoot2_", 0.1f);
  Sound* const oldest = audio.PlayingList("Laser_Shoot2_")->front();
  // Lets the playing time move away from 0, so that the check on `Time()` can prove a restart.
  engine.RunFrames(10);
  audio.Play("Laser_Shoot2_", 0.1f);
  const AudioManager::SoundList& playing = *audio.PlayingList("Laser_Shoot2_");
  ASSERT_EQ(playing.size(), 5u);
  // The list runs from oldest to newest start. The restarted player moves from the front to the
  // back, and the count stays at five.
  EXPECT_EQ(playing.back(), oldest);
  EXPECT_EQ(Pooled("Laser_Shoot2_"), 0u);
  // Five children and an empty pool: the sixth request created no player.
  EXPECT_EQ(root.GetTransform().ChildCount(), 5);
  EXPECT_EQ(backend.PlayingCount(), 5);
  EXPECT_FLOAT_EQ(oldest->GetComponent<engine::AudioSource>()->Time(), 0.0f);
  // The restarted one runs its whole clip again; the other four end on time.
  engine.RunFrames(21);
  // The four untouched players have now run 10 + 21 = 31 frames, enough to end the 0.5 s clip,
  // while the restarted one has run only 21.
  EXPECT_EQ(Playing("Laser_Shoot2_"), 1u);
  EXPECT_EQ(Pooled("Laser_Shoot2_"), 4u);
}

TEST_F(AudioManagerTest, PooledPlayerReplaysAtTheVolumeItWasCreatedWith) {
  audio.Play("bome3", 0.3f);
  EXPECT_FLOAT_EQ(backend.Volume(backend.lastVoice), 0.3f);
  // Outlasts the 0.5 s clip, so the player ends and goes back to its pool.
  engine.RunSeconds(0.6);
  EXPECT_EQ(Playing("bome3"), 0u);
  ASSERT_EQ(Pooled("bome3"), 1u);
  // No volume is given, so the pooled player must keep the 0.3 it was created with. The single
  // child below proves that it was reused.
  audio.Play("bome3");
  EXPECT_EQ(root.GetTransform().ChildCount(), 1);
  EXPECT_EQ(Pooled("bome3"), 0u);
  EXPECT_FLOAT_EQ(backend.Volume(backend.lastVoice), 0.3f);
}

TEST_F(AudioManagerTest, PlayersStayUnderTheManagerSoADestroyedEmitterLeavesThePoolWhole) {
  engine::GameObject& enemy = engine.GetScene().CreateObject("Enemy");
  audio.Play("bome3", &enemy.GetTransform(), 0.3f);
  engine::GameObject& player = audio.PlayingList("bome3")->front()->GetGameObject();
  // The player hangs under the manager, not under the emitter passed to `Play`. As a child of the
  // enemy it would be destroyed along with it, and the lists would lose a player.
  EXPECT_EQ(player.GetTransform().Parent(), &root.GetTransform());
  EXPECT_EQ(player.Name(), "bome3");
  const engine::AudioSource& source = *player.GetComponent<engine::AudioSource>();
  EXPECT_FLOAT_EQ(source.SpatialBlend(), 0.0f);
  EXPECT_FLOAT_EQ(source.MaxDistance(), 20.0f);
  EXPECT_FALSE(source.Loop());
  // Destroys the emitter while its sound is still running.
  engine.GetScene().Destroy(enemy);
  engine.RunSeconds(0.6);
  ASSERT_EQ(Pooled("bome3"), 1u);
  audio.Play("bome3");
  EXPECT_EQ(Playing("bome3"), 1u);
  // `source` belongs to the first player, so finding it playing again shows that the same object
  // came back from the pool.
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioManagerTest, PlayBGStartsTheMusicAndLeavesTheSameClipAlone) {
  EXPECT_FLOAT_EQ(audio.Volume(), 0.8f);
  EXPECT_TRUE(Music().Loop());
  audio.PlayBG("bgmusic");
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_FLOAT_EQ(backend.Volume(backend.lastVoice), 0.8f);
  audio.StopBG();
  // The clip is compared, not the playing state: asking for the current clip again does nothing,
  // even after `StopBG`.
  audio.PlayBG("bgmusic");
  EXPECT_FALSE(Music().IsPlaying());
  audio.PlayBG("menu");
  EXPECT_EQ(Music().Clip()->name, "menu");
  EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(AudioManagerTest, MusicSwitchWritesTheStoreAndStopsOrStartsTheMusicAtOnce) {
  audio.PlayBG("bgmusic");
  audio.SetMusicSwitch(1);
  EXPECT_EQ(Settings().GetInt("ausicSwitch"), 1);
  EXPECT_FALSE(Music().IsPlaying());
  audio.PlayBG("menu");  // takes the clip, stays silent while switched off
  EXPECT_EQ(Music().Clip()->name, "menu");
  EXPECT_FALSE(Music().IsPlaying());
  // Switching back on starts the clip taken while the music was off, without another `PlayBG`.
  audio.SetMusicSwitch(0);
  EXPECT_EQ(audio.MusicSwitch(), 0);
  EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(AudioManagerTest, MusicVolumeReadsBackForTheAdManagerToRestore) {
  audio.PlayBG("bgmusic");
  const float before = audio.Volume();
  audio.SetVolume(0.0f);
  // Read from the backend's voice rather than from the manager, so the change must reach music
  // that is already playing.
  EXPECT_FLOAT_EQ(backend.Volume(backend.lastVoice), 0.0f);
  audio.SetVolume(before);
  EXPECT_FLOAT_EQ(backend.Volume(backend.lastVoice), 0.8f);
}

TEST_F(AudioManagerTest, ClipsThatDoNotResolveAreLoggedAndNothingPlays) {
  engine::LogCapture capture;
  audio.Play("Sound_nosuch");
  audio.PlayBG("bg_nosuch");
  EXPECT_TRUE(capture.Contains("Audio/Sound_nosuch"));
  EXPECT_TRUE(capture.Contains("Audio/bg_nosuch"));
  EXPECT_EQ(Playing("Sound_nosuch"), 0u);
  EXPECT_EQ(root.GetTransform().ChildCount(), 0);
  // The failed request leaves the music source without a clip.
  EXPECT_EQ(Music().Clip(), nullptr);
  EXPECT_EQ(backend.PlayingCount(), 0);
}

TEST_F(AudioManagerTest, SecondManagerRemovesOnlyItselfAndLeavesItsObject) {
  // Covers a second manager on the first one's own object and one on a separate object. In both
  // cases only the newcomer may go.
  for (engine::GameObject* host : {&root, &engine.GetScene().CreateObject("Other")}) {
    engine::LogCapture capture;
    host->AddComponent<AudioManager>();
    // The removal is checked only after a full frame, so it need not happen inside `AddComponent`.
    engine.StepFrame();
    EXPECT_TRUE(capture.Contains("second AudioManager"));
    EXPECT_FALSE(host->IsDestroying());
    // `root` keeps its original manager, so one remains there; the other object ends with none.
    EXPECT_EQ(host->GetComponents<AudioManager>().size(), host == &root ? 1u : 0u);
    EXPECT_EQ(AudioManager::Instance(), &audio);
  }
  audio.Play("bome3");
  EXPECT_EQ(Playing("bome3"), 1u);
}

}  // namespace
}  // namespace game
