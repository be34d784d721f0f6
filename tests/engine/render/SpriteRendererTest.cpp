// Sprite renderers keep their own copy of the sprite they show.
#include "engine/render/SpriteRenderer.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The registry entry is overwritten with a blank sprite after the renderer has taken it, so a
// renderer that only held the pointer would show width 0 or worse; passing null clears the sprite.
TEST(SpriteRendererTest, KeepsShowingItsSpriteAfterTheRegistryReplacesIt) {
  Engine engine;
  Sprite gear;
  gear.width = 64;
  SpriteRenderer& renderer = *engine.GetScene().CreateObject("gear").AddComponent<SpriteRenderer>();
  renderer.SetSprite(&Resources::RegisterSprite("Image/B_gear", gear));
  Resources::RegisterSprite("Image/B_gear", Sprite{});
  ASSERT_NE(renderer.GetSprite(), nullptr);
  // The test never sets a name: registration derives it from the last part of the path.
  EXPECT_EQ(renderer.GetSprite()->name, "B_gear");
  EXPECT_EQ(renderer.GetSprite()->width, 64);
  renderer.SetSprite(nullptr);
  EXPECT_EQ(renderer.GetSprite(), nullptr);
}

}  // namespace
}  // namespace engine
