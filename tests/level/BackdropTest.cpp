// The backdrop: its dust wraps round, its chips drift down and come back anywhere in the view, a
// background chain rejoins above the sprite it follows, and none of it moves the game's draws. The
// chase camera follows, shakes and resets.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/WorldScene.h"
#include "game/level/Bg.h"
#include "game/level/BgManager.h"
#include "game/level/CameraFollow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace game::level_test {
namespace {

// Each test gets a fresh engine and moves time only by calling StepFrame(), so an expectation can
// be written as a number of frame steps. The background pieces, the chips and the camera are read
// through their public fields and transforms between two steps.
class Backdrop : public ::testing::Test {
 public:
  Backdrop() { WorldScene::RegisterResources(); }

  engine::GameObject& Object(const char* name, engine::GameObject* parent = nullptr) {
    return engine_.GetScene().CreateObject(name, parent);
  }
  // Steps one frame after creating the rig, so a test's first reading comes from a manager that
  // has already been through a frame.
  BgManager& Manager() {
    BgManager& manager = BgManager::Create(Object("rig"), 0.0f);
    engine_.StepFrame();
    return manager;
  }

  engine::Engine engine_;
};

TEST_F(Backdrop, TenChipsDriftDownAndComeBackAnywhereInTheViewAtAnySize) {
  BgManager& manager = Manager();
  int comebacks = 0;
  bool highComeback = false;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    // The heights are taken before the step and compared by index after it, so the chip list must
    // keep its order and size.
    std::vector<float> before;
    for (const auto& chip : manager._bgChips) before.push_back(chip->GetTransform().LocalPosition().z);
    engine_.StepFrame();
    for (size_t i = 0; i < manager._bgChips.size(); ++i) {
      const engine::Transform& t = manager._bgChips[i]->GetTransform();
      const engine::Vector3 at = t.LocalPosition();
      // A rise in z is the only sign of a comeback here; a chip that sank or stood still is
      // skipped.
      if (at.z <= before[i]) continue;  // drifting down
      ++comebacks;
      // The view runs from z -12 to 11, so one comeback above 0 in the 1800 frames shows that
      // chips also return in the upper half.
      highComeback |= at.z > 0.0f;
      // Only whole numbers equal their own rounding, so with the bounds below x is one of ten
      // columns, -5 to 4.
      EXPECT_EQ(at.x, std::round(at.x));
      EXPECT_GE(at.x, -5.0f);
      EXPECT_LE(at.x, 4.0f);
      EXPECT_GE(at.z, -12.0f);
      EXPECT_LE(at.z, 11.0f);
      EXPECT_GE(t.LocalScale().x, BgManager::kChipScaleMin);
      EXPECT_LE(t.LocalScale().x, BgManager::kChipScaleMax);
    }
  }
  for (const auto& chip : manager._bgChips) ASSERT_TRUE(chip);
  EXPECT_GT(comebacks, 10);
  EXPECT_TRUE(highComeback) << "not necessarily at the top, but not only at the bottom either";
}

TEST_F(Backdrop, DustBelowTheChainJumpsToItsTop) {
  BgManager& manager = Manager();
  ASSERT_EQ(manager._bgs.size(), 3u);
  const float top = manager._bgUpPos->GetTransform().LocalPosition().z;
  engine::Transform& lowest = manager._bgs.front()->GetTransform();
  // A hundredth below the limit is enough for the next frame to find this piece past the bottom.
  lowest.SetLocalPosition({0.0f, 0.0f, manager._bgDownPos - 0.01f});
  engine_.StepFrame();
  // The jump and the scroll happen in the same frame, so the piece ends one step below the top and
  // not on it.
  EXPECT_NEAR(lowest.LocalPosition().z, top - manager._moveSpeed * engine_.FrameStep(), 1e-4f);
  const float next = manager._bgs.back()->GetTransform().LocalPosition().z;
  engine_.StepFrame();
  EXPECT_NEAR(manager._bgs.back()->GetTransform().LocalPosition().z, next - engine_.FrameStep(), 1e-4f);
}

TEST_F(Backdrop, ItNeverMovesTheGamesDraws) {
  // Both runs share one engine and nothing removes the backdrop again, so the run without it has
  // to come first.
  const auto draws = [this](bool backdrop) {
    if (backdrop) Manager();
    // Seeding after the rig is built leaves its creation out of the comparison; a single shared
    // draw taken in a later frame would shift the sequence.
    engine::Random::InitState(9);
    std::vector<int> seen;
    for (int frame = 0; frame < 600; ++frame) {
      engine_.StepFrame();
      seen.push_back(engine::Random::Range(0, 1000));
    }
    return seen;
  };
  const std::vector<int> without = draws(false);
  EXPECT_EQ(draws(true), without);
}

TEST_F(Backdrop, ABackgroundPastTheBottomRejoinsAboveTheOneItFollows) {
  engine::GameObject& holder = Object("holder");
  engine::GameObject& lead = Object("lead", &holder);
  engine::GameObject& join = Object("join", &lead);
  // The join point is a child of the lead, so it moves with it: lead at 0 plus 8 gives a world z
  // of 8.
  join.GetTransform().SetLocalPosition({0.0f, 0.0f, 8.0f});
  lead.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  engine::GameObject& follower = Object("follower", &holder);
  follower.GetTransform().SetLocalPosition({0.0f, 0.0f, -17.7f});
  Bg& bg = *follower.AddComponent<Bg>();
  bg.lastBg = lead.AddComponent<Bg>();
  bg.lastBg->nextPos = &join;
  bg.lastBg->_speed = 0.0f;  // the lead holds still, so the join point is where it was
  engine_.StepFrame();
  const float step = static_cast<float>(bg._speed * engine_.FrameStep());
  // Rejoining and scrolling share one frame: with the join point at 8, the follower lands at 8
  // minus one step.
  EXPECT_NEAR(follower.GetTransform().Position().z, 8.0f - step, 1e-4f) << "a step below the join point";
  const float z = follower.GetTransform().Position().z;
  // The second frame may take off one step only, which shows that the jump is not repeated.
  engine_.StepFrame();
  EXPECT_NEAR(follower.GetTransform().Position().z, z - step, 1e-4f) << "then it scrolls on";
}

TEST_F(Backdrop, TheChaseCameraResetsFollowsAndEndsItsShake) {
  engine::GameObject& eye = Object("eye");
  engine::GameObject& ship = Object("ship");
  CameraFollow& follow = *eye.AddComponent<CameraFollow>();
  follow.target = &ship;
  engine_.StepFrame();
  EXPECT_EQ(CameraFollow::instace, &follow);
  // The ship still stands at the origin, so the camera's z is the bare follow distance.
  follow.Reset();
  EXPECT_NEAR(eye.GetTransform().Position().y, follow.height, 1e-4f);
  EXPECT_NEAR(eye.GetTransform().Position().z, follow.distance, 1e-4f);
  EXPECT_NEAR(eye.GetTransform().EulerAngles().x, follow.angle, 0.01f);

  ship.GetTransform().SetPosition({3.0f, 0.0f, 5.0f});
  // The 120 frames give the camera time to settle; it then keeps the same offset as after Reset, 5
  // + distance.
  for (int i = 0; i < 120; ++i) engine_.StepFrame();
  EXPECT_NEAR(eye.GetTransform().Position().x, 3.0f, 0.01f);
  EXPECT_NEAR(eye.GetTransform().Position().z, 5.0f + follow.distance, 0.01f);

  follow.ActiveShake();
  EXPECT_TRUE(follow.shake);
  // Nothing here switches the shake off, so it has to end by itself within 30 frames.
  for (int i = 0; i < 30; ++i) engine_.StepFrame();
  EXPECT_FALSE(follow.shake);
  follow.SetNormalDistance(5.0f);
  EXPECT_EQ(follow._speed_distance, CameraFollow::kNormalDistanceSpeed);
}

}  // namespace
}  // namespace game::level_test
