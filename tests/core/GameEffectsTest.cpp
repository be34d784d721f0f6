// The effect templates: every name builds a playing particle effect of a fitting length, which the
// effect service shows and then takes back into its pool.
#include "game/core/GameEffects.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/EffectManager.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// Registers the game's effect templates and plays them through a real EffectManager, checking that
// each is a one-shot particle effect of suitable length. Shown plays a name and returns the
// particle system of the object that appears under the manager. The pool test then lets time run
// out and plays every name again to prove that no second object is built.
class GameEffectsTest : public ::testing::Test {
 protected:
  GameEffectsTest() { GameEffects::RegisterAll(); }

  // Each test shows at most one object of a name, so the name finds it.
  const engine::ParticleSystem& Shown(std::string_view name) {
    effects.Play(name, {}, false);
    const engine::Transform* shown = root.GetTransform().Find(name);
    EXPECT_NE(shown, nullptr);
    return *shown->GetGameObject().GetComponent<engine::ParticleSystem>();
  }

  engine::Engine engine;
  engine::GameObject& root = engine.GetScene().CreateObject("God");
  EffectManager& effects = *root.AddComponent<EffectManager>();
};

TEST_F(GameEffectsTest, EveryNameShowsAPlayingOneShotParticleEffect) {
  for (const std::string_view name : GameEffects::kNames) {
    SCOPED_TRACE(name);
    // Checked before playing, because a name without a template shows nothing and there would be
    // no object to inspect.
    ASSERT_TRUE(engine::Resources::Exists("Effect/" + std::string(name)));
    const engine::ParticleSystem& particles = Shown(name);
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_FALSE(particles.Looping());
    EXPECT_GE(particles.Duration(), 0.3f);
    EXPECT_LE(particles.Duration(), 1.5f);
  }
}

TEST_F(GameEffectsTest, DurationsFitTheKindOfEffect) {
  struct Case {
    const char* name;
    float atLeast;
    float atMost;
  };
  // Equal bounds pin an exact length: WarningPoint must last 1.0 s and HuoZhu 1.5 s, while the
  // others may vary within their range.
  const Case cases[] = {
      {"MagicSwordHitBlue", 0.3f, 0.5f},   {"SoftFightAction", 0.3f, 0.5f},
      {"SoftFightAction_adv", 0.3f, 0.5f}, {"bomb", 0.6f, 1.0f},
      {"death_enemy_red", 0.6f, 1.0f},     {"FrostExplosionBlue", 0.6f, 1.0f},
      {"WarningPoint", 1.0f, 1.0f},        {"HuoZhu", 1.5f, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float duration = Shown(c.name).Duration();
    EXPECT_GE(duration, c.atLeast);
    EXPECT_LE(duration, c.atMost);
  }
}

TEST_F(GameEffectsTest, EveryEffectEndsInItsPoolAndIsReusedFromThere) {
  for (const std::string_view name : GameEffects::kNames) Shown(name);
  // Must outlast the longest effect: all start together and the limit is 1.5 s, so at 1.6 s each
  // is back in its pool.
  engine.RunSeconds(1.6);
  const int made = root.GetTransform().ChildCount();
  for (const std::string_view name : GameEffects::kNames) {
    SCOPED_TRACE(name);
    ASSERT_NE(effects.PoolList(name), nullptr);
    EXPECT_EQ(effects.PoolList(name)->size(), 1u);
    // This play takes the single idle object out, which is why the pool is empty on the next line
    // and the child count does not grow.
    EXPECT_TRUE(Shown(name).IsPlaying());
    EXPECT_TRUE(effects.PoolList(name)->empty());
  }
  EXPECT_EQ(root.GetTransform().ChildCount(), made);
}

}  // namespace
}  // namespace game
