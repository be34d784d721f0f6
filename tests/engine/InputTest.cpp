// The one pointer: events queued between frames become this frame's down, held and up.
#include "engine/Engine.h"
#include "engine/Input.h"

#include <gtest/gtest.h>

namespace engine {

// Feeds a pointer and a back key through static Input calls and steps an engine to see what a
// frame makes of them. Queued events show after the next StepFrame, and down, up and back last for
// that one frame, while held stays from press to release.
TEST(Input, PressDragReleaseAcrossFrames) {
  Engine engine;
  Input::Press({10, 20});
  engine.StepFrame();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), (Vector2{10, 20}));
  Input::Move({30, 40});
  engine.StepFrame();
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), (Vector2{30, 40}));
  Input::Release({30, 40});
  engine.StepFrame();
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::PointerHeld());
  engine.StepFrame();
  EXPECT_FALSE(Input::PointerUp());
}

TEST(Input, TapWithinOneFrameIsBothDownAndUp) {
  Engine engine;
  Input::Press({1, 1});
  Input::Release({1, 1});
  // Back goes into the same frame as the tap, and the second step shows it has gone.
  Input::PressBack();
  engine.StepFrame();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_TRUE(Input::BackPressed());
  engine.StepFrame();
  EXPECT_FALSE(Input::BackPressed());
}

}  // namespace engine
