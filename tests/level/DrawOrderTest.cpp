// The field's drawing order in a running level: ground and door under the blocks, each block with
// its label above the blocks before it, the ship over every block.
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/DrawLayers.h"
#include "tests/level/LevelWorld.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game::level_test {
namespace {

using DrawKey = std::pair<int, int>;  // (layer, order)

// The sprites (and, apart, the world texts) of `object` and everything under it that is shown.
void Collect(const engine::GameObject& object, std::vector<DrawKey>& sprites, std::vector<DrawKey>& texts) {
  // An inactive object hides its whole subtree, so the walk stops here and leaves its children
  // out, even those that are active themselves.
  if (!object.ActiveSelf()) return;
  if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
    sprites.emplace_back(sprite->SortingLayer(), sprite->SortingOrder());
  }
  if (const auto* text = object.GetComponent<engine::Text>())
    texts.emplace_back(text->SortingLayer(), text->SortingOrder());
  const engine::Transform& transform = object.GetTransform();
  // Depth first: an object's own keys are stored before those of its children, and the results
  // pile up in the same two lists.
  for (int i = 0; i < transform.ChildCount(); ++i) Collect(transform.GetChild(i)->GetGameObject(), sprites, texts);
}

struct Drawn {
  std::vector<DrawKey> sprites;
  std::vector<DrawKey> texts;
};

Drawn Of(const engine::GameObject& object) {
  Drawn drawn;
  Collect(object, drawn.sprites, drawn.texts);
  return drawn;
}

class DrawOrder : public LevelWorld {};

TEST_F(DrawOrder, DoorBlocksWithTheirLabelsAndShipAreDrawnInThatOrder) {
  Enter(1);
  Step(0.5);
  // The two blocks stand only 0.3 apart and differ in creation order, which is what must decide
  // who covers whom.
  Enemy* const lower = enemies->Create(EnemyType::Enemy01, {0, 0, 0}, 2, BigInteger(50), {0, 0, -1}, nullptr);
  Enemy* const upper = enemies->Create(EnemyType::Enemy03, {0.3f, 0, 0}, 2, BigInteger(60), {0, 0, -1}, nullptr);
  ASSERT_NE(lower, nullptr);
  ASSERT_NE(upper, nullptr);
  const Drawn a = Of(lower->GetGameObject());
  const Drawn b = Of(upper->GetGameObject());
  ASSERT_EQ(a.texts.size(), 1u);
  for (const DrawKey& key : a.sprites) EXPECT_EQ(key.first, DrawLayers::kBlocks);
  EXPECT_EQ(a.texts.front().first, DrawLayers::kBlocks) << "the label is drawn with its block";
  // Pairs compare by layer first and by order only within one layer, so (3, 1) lies above (2, 9).
  // The dereference needs at least one shown sprite.
  const DrawKey aTop = std::max(*std::max_element(a.sprites.begin(), a.sprites.end()), a.texts.front());
  EXPECT_EQ(aTop, a.texts.front()) << "the label over its own body and ornament";
  // The later block's lowest sprite is picked by order alone. If even that one is not below the
  // earlier block's label, the rest of its sprites are not either.
  const DrawKey bBody =
      *std::min_element(b.sprites.begin(), b.sprites.end(), [](DrawKey x, DrawKey y) { return x.second < y.second; });
  // Equal keys pass as well; only a label that sorts above the later block fails.
  EXPECT_LE(aTop, bBody) << "the later block covers the earlier one's label";

  ASSERT_NE(LevelLight::Instance(), nullptr);
  const Drawn door = Of(LevelLight::Instance()->GetGameObject());
  ASSERT_FALSE(door.sprites.empty());
  for (const DrawKey& key : door.sprites) EXPECT_EQ(key.first, DrawLayers::kDoor);
  ASSERT_TRUE(PlayerManager::Instance()->player);
  const Drawn ship = Of(PlayerManager::Instance()->player->GetGameObject());
  ASSERT_FALSE(ship.sprites.empty());
  // The layer itself must be higher, so no order number inside the block layer can lift a block
  // over the ship.
  for (const DrawKey& key : ship.sprites) EXPECT_GT(key.first, DrawLayers::kBlocks) << "the ship over every block";
}

}  // namespace
}  // namespace game::level_test
