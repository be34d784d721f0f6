// World texts: centred where the camera sees their object; nothing for an object out of the picture.
#include "engine/ui/WorldText.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

class WorldTextTest : public ::testing::Test {
 protected:
  WorldTextTest() {
    GameObject& eye = world.scene().CreateObject("Main Camera");
    eye.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    eye.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    camera = eye.AddComponent<Camera>();
    camera->SetOrthographicSize(12.0f);
    GameObject& label = world.scene().CreateObject("label");
    text = label.AddComponent<Text>();
    text->SetFontSize(40);
    text->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    text->SetText("12.5K");
  }
  void At(Vector3 world) { text->GetTransform().SetPosition(world); }

  UiWorld world;
  Camera* camera = nullptr;
  Text* text = nullptr;
  DrawList list;
};

TEST_F(WorldTextTest, GlyphsAreCentredOnTheObjectsScreenPoint) {
  At({3.0f, 0.0f, -4.0f});
  WorldText::Add(*text, *camera, list);
  ASSERT_FALSE(list.Quads().empty());
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const Quad& q : list.Quads()) {
    minX = std::min(minX, q.min.x);
    maxX = std::max(maxX, q.max.x);
    minY = std::min(minY, q.min.y);
    maxY = std::max(maxY, q.max.y);
  }
  const Vector2 centre = camera->WorldToCanvasPoint({3.0f, 0.0f, -4.0f});
  EXPECT_NEAR((minX + maxX) * 0.5f, centre.x, 4.0f);
  EXPECT_NEAR((minY + maxY) * 0.5f, centre.y, 8.0f);
}

TEST_F(WorldTextTest, AnObjectOutOfThePictureAddsNothing) {
  At({40.0f, 0.0f, 0.0f});
  WorldText::Add(*text, *camera, list);
  EXPECT_TRUE(list.Quads().empty());
}

}  // namespace
}  // namespace engine
