// Line renderers: points edited in place, and points outside the strip.
#include "engine/render/LineRenderer.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LineRendererTest, EditsPointsInsideTheStripAndLogsOthers) {
  Engine engine;
  LineRenderer& line = *engine.GetScene().CreateObject("HpLine").AddComponent<LineRenderer>();
  line.SetPositionCount(2);
  line.SetPosition(1, {3, 0, 4});
  LogCapture capture;
  line.SetPosition(2, {9, 9, 9});
  line.SetPosition(-1, {9, 9, 9});
  EXPECT_EQ(capture.Count("has no point"), 2);
  EXPECT_EQ(line.Positions(), (std::vector<Vector3>{{0, 0, 0}, {3, 0, 4}}));
}

}  // namespace
}  // namespace engine
