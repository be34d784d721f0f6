// World texts: centred where the camera sees their object, sized with it and shrunk to their area;
// nothing for an object out of the picture.
#include "engine/ui/WorldText.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// Hangs a text on a plain world object and measures the quads that WorldText::Add puts in a draw
// list for a camera. The camera sits 10 above the origin, pitched 90 degrees to look straight
// down, so x and z spread over the picture. At moves the object, Add appends its glyphs and Extent
// gives the box around all quads in the list, which therefore needs a Clear between two
// measurements.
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
  void At(Vector3 position) { text->GetTransform().SetPosition(position); }
  // The canvas rectangle the glyphs cover.
  Rect Extent() const {
    // Starts inside out so that the first quad replaces both corners.
    Rect extent{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const Quad& q : list.Quads()) {
      extent.min = {std::min(extent.min.x, q.min.x), std::min(extent.min.y, q.min.y)};
      extent.max = {std::max(extent.max.x, q.max.x), std::max(extent.max.y, q.max.y)};
    }
    return extent;
  }

  UiWorld world;
  Camera* camera = nullptr;
  Text* text = nullptr;
  DrawList list;
};

TEST_F(WorldTextTest, GlyphsAreCentredOnTheObjectsScreenPoint) {
  At({3.0f, 0.0f, -4.0f});
  WorldText::Add(*text, *camera, list);
  ASSERT_FALSE(list.Quads().empty());
  const Rect extent = Extent();
  const Vector2 centre = camera->WorldToCanvasPoint({3.0f, 0.0f, -4.0f});
  EXPECT_NEAR((extent.min.x + extent.max.x) * 0.5f, centre.x, 4.0f);
  // Looser than across, as glyphs don't fill their line's height evenly.
  EXPECT_NEAR((extent.min.y + extent.max.y) * 0.5f, centre.y, 8.0f);
}

TEST_F(WorldTextTest, ItGrowsAndShrinksWithItsObject) {
  WorldText::Add(*text, *camera, list);
  const float unscaled = Extent().Width();
  // Without this the larger first text would still set the extent.
  list.Clear();
  text->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
  WorldText::Add(*text, *camera, list);
  EXPECT_NEAR(Extent().Width(), 0.5f * unscaled, 2.0f);
}

TEST_F(WorldTextTest, ALineWiderThanItsAreaIsShrunkToFitIt) {
  text->SetText("123456789012345678901234567890");
  text->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
  WorldText::Add(*text, *camera, list);
  const Rect extent = Extent();
  // The area scales with the object, so at 0.5 the limit is half of kArea.x.
  EXPECT_LE(extent.Width(), 0.5f * WorldText::kArea.x + 2.0f);
  EXPECT_GT(extent.Width(), 0.4f * WorldText::kArea.x) << "shrunk to the area, not further";
}

TEST_F(WorldTextTest, AnObjectOutOfThePictureAddsNothing) {
  // Far past the side of the picture, which is centred on the origin.
  At({40.0f, 0.0f, 0.0f});
  WorldText::Add(*text, *camera, list);
  EXPECT_TRUE(list.Quads().empty());
}

}  // namespace
}  // namespace engine
