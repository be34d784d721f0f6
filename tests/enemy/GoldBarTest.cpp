// The idle-income bar: fills in ten seconds (the image clamps at full) and empties on Reset.
#include "game/enemy/gold_bar_animation.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(GoldBar, FillsInTenSecondsAndEmptiesOnReset) {
  engine::Engine engine;
  engine::GameObject& widget = engine.GetScene().CreateObject("bar");
  engine::UiImage& image = *widget.AddComponent<engine::UiImage>();
  gold_bar_animation& bar = *widget.AddComponent<gold_bar_animation>();
  bar.image = &image;

  engine.RunSeconds(5.0);
  EXPECT_NEAR(image.FillAmount(), 0.5f, 0.01f);
  engine.RunSeconds(6.0);
  EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
  EXPECT_GT(bar._value(), 1.0f);

  bar.Reset();
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(bar._value(), 0.0f);
}

}  // namespace
}  // namespace game
