// The borders of a level: their names and places, the blocks' walkable area they fence, and the
// pattern bullets they take out of the field.
#include "game/level/CalcBorder.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/GameValues.h"
#include "game/level/Level.h"
#include "game/level/LevelPrefabs.h"
#include "game/level/XmlToScene.h"
#include "game/player/BulletPool.h"
#include "game/player/BulletUpdater.h"
#include "game/player/PatternBullet.h"
#include "game/player/ShotTimer.h"
#include "tests/level/SceneFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using engine::Vector3;

// A field 13.5 wide from z -12 to z 84, as a route of five stops 18 apart.
class BorderTest : public ::testing::Test {
 protected:
  // The prefabs and the bullet services are in place before the scene that may need them is
  // loaded. The last step gives the loaded border a frame before a test looks for its four sides.
  BorderTest() {
    LevelPrefabs::RegisterAll();
    engine.GetScene().CreateObject("World").AddComponent<GameValues>();
    engine::GameObject& services = engine.GetScene().CreateObject("BulletServices");
    services.AddComponent<BulletPool>();
    services.AddComponent<BulletUpdater>();
    services.AddComponent<ShotTimer>();
    folder.WriteScene("fenced", 96.0f, 1, GameObjectXml(LevelPrefabs::kBorder, {0, 0, 36}, {}, {}, {13.5f, 1, 96}));
    scene = XmlToScene::LoadScene("fenced");
    engine.StepFrame();
  }

  // Returns null when either the fence or the named side is missing, so a test can report the gap
  // before it reads the object.
  const engine::GameObject* Border(std::string_view name) const {
    const engine::Transform* fence = scene->GetTransform().Find(LevelPrefabs::kBorder);
    const engine::Transform* border = fence != nullptr ? fence->Find(name) : nullptr;
    return border != nullptr ? &border->GetGameObject() : nullptr;
  }
  engine::NavArea& Walkable() { return engine.GetPhysics().GetNavArea(); }

  // Declared before the engine, so it is built first and destroyed last and outlives the engine
  // that loaded its scene.
  SceneFolder folder;
  engine::Engine engine;
  Level* scene = nullptr;
};

TEST_F(BorderTest, TheFourBordersLieOnTheFieldsEdgesAndFenceTheBlocksWalkableArea) {
  ASSERT_NE(scene, nullptr);
  struct Edge {
    std::string_view name;
    Vector3 position;
  };
  // The fence is centred on (0, 0, 36) with scale 13.5 by 96: half the width gives x -6.75 and
  // 6.75, half the length gives z 36 - 48 = -12 and 36 + 48 = 84.
  const Edge edges[] = {{"borderLeft", {-6.75f, 0, 36}},
                        {"borderRight", {6.75f, 0, 36}},
                        {"borderUp", {0, 0, 84}},
                        {"borderDown", {0, 0, -12}}};
  for (const Edge& edge : edges) {
    SCOPED_TRACE(edge.name);
    const engine::GameObject* border = Border(edge.name);
    ASSERT_NE(border, nullptr);
    EXPECT_TRUE(engine::NearlyEqual(border->GetTransform().Position(), edge.position, 1e-3f));
    EXPECT_NE(border->GetComponent<game::Border>(), nullptr);
  }
  // Each point lies beyond two sides at once, so two opposite corners test the four limits.
  EXPECT_TRUE(engine::NearlyEqual(Walkable().Clamp({10, 0, 100}), {6.75f, 0, 84}, 1e-3f));
  EXPECT_TRUE(engine::NearlyEqual(Walkable().Clamp({-10, 0, -20}), {-6.75f, 0, -12}, 1e-3f));
  engine.GetScene().Destroy(scene->GetGameObject());
  engine.StepFrame();
  // Once the level is gone the same point comes back unchanged: its fence must not limit what is
  // played next.
  EXPECT_TRUE(engine::NearlyEqual(Walkable().Clamp({10, 0, 100}), {10, 0, 100}));
}

TEST_F(BorderTest, PatternBulletsThatReachABorderGoBackToTheirPoolUnlessTheyEndThemselves) {
  struct Case {
    const char* name;   // of the object that touches the border
    bool carriedAbove;  // its bullet component sits on its parent
    float desDistance;
    bool released;
  };
  // A PlayerBullet goes back whatever its distance, also when only its child touches the border.
  // The EnemyBullet that has its own end distance and the two other names stay in play.
  const Case cases[] = {
      {"PlayerBullet", true, 4.0f, true}, {"PlayerBullet", false, 0.0f, true}, {"EnemyBullet", false, 4.0f, false},
      {"WuQiBullet", false, 0.0f, false}, {"Enemy001", false, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + std::string(c.carriedAbove ? " carried" : "") + " " + std::to_string(c.desDistance));
    engine::GameObject& carrier = engine.GetScene().CreateObject(c.carriedAbove ? "carrier" : c.name);
    // In the carried case the collider and the name sit on a child while the bullet component
    // stays on the parent; otherwise both objects are the same.
    engine::GameObject& toucher = c.carriedAbove ? engine.GetScene().CreateObject(c.name, &carrier) : carrier;
    PatternBullet& bullet = *carrier.AddComponent<PatternBullet>();
    engine::SphereCollider& body = *toucher.AddComponent<engine::SphereCollider>();
    body.SetRadius(0.2f);
    body.SetTrigger(true);
    // With radius 0.2 the collider spans x -7.2 to -6.8, just outside the left edge at -6.75, and
    // z 10 lies well within the side's length.
    carrier.GetTransform().SetPosition({-7.0f, 0, 10});
    BulletShot shot;
    shot.selfDestroy.distance = c.desDistance;
    bullet.Shot(shot);
    engine.RunSeconds(0.1);
    // The carrier is checked, not the toucher, because it holds the bullet component and is what
    // goes back to the pool.
    EXPECT_EQ(!carrier.ActiveSelf(), c.released);
    engine.GetScene().Destroy(carrier);
    engine.StepFrame();
  }
}

}  // namespace
}  // namespace game
