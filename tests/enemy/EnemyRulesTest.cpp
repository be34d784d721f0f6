// The block rules that act on a moving block: the lightning stop, the frost push, the chase after
// 15 seconds, the type-10 homing, and leaving at the bottom in a gold level.
#include "engine/physics/NavAgent.h"
#include "tests/enemy/EnemyWorld.h"

#include <cmath>

namespace game::enemy_test {
namespace {

// Runs single blocks through simulated time and compares their positions, directions or navigation
// targets before and after a rule takes effect. The bullet rules are triggered by calling the
// block's touch handler directly; the others follow from time, the ship's position or the level
// type. Samples are taken on both sides of each time limit, so a change to a duration in the game
// code needs matching changes here.
class EnemyRules : public EnemyWorld {
 public:
  float Z(const Enemy& block) const { return block.GetTransform().Position().z; }
  // A weapon bullet with `mark` touches the block.
  void Hit(Enemy& block, const char* mark) {
    // The mark ends the toucher's name, as in PlayerBullet_WuQiBullet009, and is the only thing
    // that differs between the lightning and frost hits.
    block.BodyOnTriggerEnter2D(Toucher(Scene(), std::string("PlayerBullet_WuQiBullet") + mark));
  }
};

TEST_F(EnemyRules, ALightningBulletStopsABlockForHalfASecond) {
  Enemy& block = Spawn(EnemyType::Enemy01, {0.0f, 0.0f, 5.0f});
  RunSeconds(0.1);
  Hit(block, "009");
  const float stopped = Z(block);
  // The first sample falls 0.4 seconds after the hit, inside the half-second stop, and the second
  // at 0.7, after it.
  RunSeconds(0.4);
  EXPECT_NEAR(Z(block), stopped, 1e-4f) << "standing still";
  RunSeconds(0.3);
  EXPECT_LT(Z(block), stopped - 0.1f) << "on its way again";
}

TEST_F(EnemyRules, AFrostBulletPushesABlockAwayFromTheShipForASecond) {
  Ship({0.0f, 0.0f, -8.0f});
  Enemy& block = Spawn(EnemyType::Enemy01, {0.0f, 0.0f, 0.0f});  // coming down at the ship
  RunSeconds(0.1);
  Hit(block, "008");
  const float pushed = Z(block);
  RunSeconds(0.8);
  // The ship stands at z = -8, so moving away from it means that z grows.
  EXPECT_GT(Z(block), pushed + 0.1f) << "away from the ship";
  const float turned = Z(block);
  RunSeconds(0.6);
  EXPECT_LT(Z(block), turned) << "back on its way after the push";
}

TEST_F(EnemyRules, AfterFifteenSecondsABlockChasesTheShip) {
  const Player& ship = Ship({3.0f, 0.0f, -8.0f});
  Enemy& block = Spawn(EnemyType::Enemy01, {0.0f, 0.0f, 6.0f}, 1, BigInteger(100), {1.0f, 0.0f, 0.0f});
  // The samples at 14.5 and 15.5 seconds bracket the moment when the chase begins.
  RunSeconds(14.5);
  EXPECT_NE(block.mAgent->Destination(), ship.GetTransform().Position());
  RunSeconds(1.0);
  EXPECT_EQ(block.mAgent->Destination(), ship.GetTransform().Position());
}

TEST_F(EnemyRules, TypeTenHomesOnTheShipInItsReachAndOnlyThen) {
  struct Case {
    EnemyType type;
    bool homes;
  };
  for (const Case c : {Case{EnemyType::Enemy10, true}, Case{EnemyType::Enemy01, false}}) {
    const Player& ship = Ship({1.5f, 0.0f, 0.0f});
    Enemy& block = Spawn(c.type, {0.0f, 0.0f, 0.0f}, 1, BigInteger(100), {0.0f, 0.0f, -1.0f});
    RunSeconds(0.1);
    const engine::Vector3 to = ship.GetTransform().Position() - block.GetTransform().Position();
    // This is the dot product of the heading and the offset to the ship. For a heading of length
    // one, exceeding 0.9 of the distance means pointing within about 26 degrees of the ship. The
    // block starts heading along -z with the ship off to its side, so it passes only by turning.
    const float along = block.direction().x * to.x + block.direction().z * to.z;
    EXPECT_EQ(along > 0.9f * std::hypot(to.x, to.z), c.homes) << static_cast<int>(c.type);
    // The block is killed so that it is out of play before the next case.
    block.Hurt(block.hp(), false);
  }
}

TEST_F(EnemyRules, InAGoldLevelABlockLeavesPlayAtTheBottomElsewhereItTurnsBack) {
  for (const int32_t type : {1, 0}) {
    LevelConfig row = level->levelConfig();
    row.type = type;
    level->SetlevelConfig(row);
    // Starting 0.2 above the bottom edge lets the block reach it well within the second that
    // follows.
    Enemy& block = Spawn(EnemyType::Enemy13, {0.0f, 0.0f, Path_Camera::MIN_WORLD_REALTIME().z + 0.2f});
    RunSeconds(1.0);
    const bool gold = type == 1;
    EXPECT_EQ(block.GetGameObject().ActiveSelf(), !gold) << "level type " << type;
    if (!gold) {
      EXPECT_GT(block.direction().z, 0.0f) << "turned back up";
    }
  }
}

}  // namespace
}  // namespace game::enemy_test
