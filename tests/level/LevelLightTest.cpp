// The exit door in the game's scene: closed until opened, opened once and only in play, and the
// sequence that draws the ship in and wins the level.
#include "game/level/LevelLight.h"

#include "engine/GameObject.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/XmlToScene.h"
#include "tests/level/LevelWorld.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Vector3;

// A shipped scene stands built with its door, as in a level whose field has just been cleared.
class LevelLightTest : public level_test::LevelWorld {
 protected:
  LevelLightTest() {
    level->levelCache = XmlToScene::LoadScene("map_normal_01");
    door = LevelLight::Instance();
    ship = PlayerManager::Instance()->player.Get();
  }
  float GlowAlpha() const { return door->mSprite->GetColor().a; }
  Vector3 ShipAt() const { return ship->GetTransform().Position(); }

  LevelLight* door = nullptr;
  Player* ship = nullptr;
};

TEST_F(LevelLightTest, TheDoorStaysClosedOutsidePlayAndOpensOnceInPlay) {
  ASSERT_NE(door, nullptr);
  ASSERT_TRUE(door->mDoor && door->mSprite && door->mAni);
  EXPECT_TRUE(door->mDoor->ActiveSelf());
  EXPECT_FALSE(door->mSprite->GetGameObject().ActiveSelf());
  level->leveling = false;
  door->OpenDoor();
  EXPECT_FALSE(door->opening);
  EXPECT_TRUE(door->mDoor->ActiveSelf());

  level->leveling = true;
  door->OpenDoor();
  EXPECT_TRUE(door->opening);
  EXPECT_FALSE(door->mDoor->ActiveSelf());
  EXPECT_TRUE(door->mSprite->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(GlowAlpha(), 0.0f);
  EXPECT_EQ(door->mAni->CurrentStateName(), LevelLight::kAnimation);
  Step(0.5);
  const float halfway = GlowAlpha();
  EXPECT_GT(halfway, 0.2f);
  door->OpenDoor();  // the level flow asks again at every end check
  Step(0.1);
  EXPECT_GT(GlowAlpha(), halfway);
  Step(1.0);  // the ship went through 1.3 s after the first opening, and no second sequence follows
  EXPECT_TRUE(engine::NearlyEqual(ShipAt(), {3000, 3000, 0}));
}

TEST_F(LevelLightTest, AnOpenedDoorDrawsTheShipInAndWinsTheLevelHalfASecondLater) {
  ASSERT_NE(ship, nullptr);
  level->leveling = true;
  const Vector3 doorAt = door->GetTransform().Position();
  const Vector3 start = ShipAt();
  door->OpenDoor();
  Step(1.15);
  ASSERT_TRUE(ship->mAgent);
  EXPECT_FALSE(ship->mAgent->Enabled());
  const float travelled = Distance(ShipAt(), start) / Distance(doorAt, start);
  EXPECT_GT(travelled, 0.3f);
  EXPECT_LT(travelled, 0.7f);
  EXPECT_LT(ship->GetTransform().LocalScale().x, 0.85f);
  Step(0.25);
  EXPECT_TRUE(engine::NearlyEqual(ShipAt(), {3000, 3000, 0}));
  EXPECT_TRUE(engine::NearlyEqual(ship->GetTransform().LocalScale(), {0.85f, 0.85f, 0.85f}));
  Step(0.35);
  EXPECT_TRUE(level->leveling);
  Step(0.1);
  EXPECT_FALSE(level->leveling);
  EXPECT_EQ(level->levelSettle, SettleType::Win);
  ASSERT_TRUE(ship->wuAnimation);
  EXPECT_FALSE(ship->wuAnimation->ActiveSelf());
  Step(0.1);
  EXPECT_FALSE(level->levelCache);
}

}  // namespace
}  // namespace game
