// The orthographic camera: world, viewport and canvas points of a camera looking straight down, the
// main camera, sizes it refuses, and the visible rectangle its view makes each frame.
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Visibility.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

Camera& TopDownCamera(Engine& engine, Vector3 position, float size) {
  GameObject& object = engine.GetScene().CreateObject("Main Camera");
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetEulerAngles({90, 0, 0});
  Camera& camera = *object.AddComponent<Camera>();
  camera.SetOrthographicSize(size);
  return camera;
}

TEST(Camera, ConvertsBetweenWorldViewportAndCanvasLookingStraightDown) {
  Engine engine;
  // Half a 9:16 picture: 4.5 wide each way, 8 high.
  const Camera& camera = TopDownCamera(engine, {10, 20, 30}, 8.0f);
  struct Case {
    Vector3 world;
    Vector3 viewport;
    Vector2 canvas;
  };
  const Case cases[] = {
      {{10, 0, 30}, {0.5f, 0.5f, 20}, {540, 960}},
      {{5.5f, 0, 22}, {0, 0, 20}, {0, 0}},
      {{14.5f, 0, 38}, {1, 1, 20}, {1080, 1920}},
      {{10, 15, 34}, {0.5f, 0.75f, 5}, {540, 1440}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(NearlyEqual(camera.WorldToViewportPoint(c.world), c.viewport)) << c.world.x << "," << c.world.z;
    EXPECT_TRUE(NearlyEqual(camera.ViewportToWorldPoint(c.viewport), c.world, 1e-3f));
    const Vector2 canvas = camera.WorldToCanvasPoint(c.world);
    EXPECT_NEAR(canvas.x, c.canvas.x, 1e-2f);
    EXPECT_NEAR(canvas.y, c.canvas.y, 1e-2f);
    EXPECT_TRUE(NearlyEqual(camera.CanvasToWorldPoint(c.canvas, c.viewport.z), c.world, 1e-3f));
  }
}

TEST(Camera, MainIsTheFirstEnabledCameraStillEnabled) {
  Engine engine;
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& first = TopDownCamera(engine, {}, 5.0f);
  Camera& second = TopDownCamera(engine, {}, 5.0f);
  EXPECT_EQ(Camera::Main(), &first);
  first.GetGameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), &second);
  second.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Camera, RefusesASizeThatIsNotPositive) {
  Engine engine;
  Camera& camera = TopDownCamera(engine, {}, 6.0f);
  LogCapture capture;
  camera.SetOrthographicSize(0.0f);
  EXPECT_TRUE(capture.Contains("orthographic size 0 is not positive"));
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 6.0f);
}

// Takes its object to `to` in its update, as the game's routines move the rig.
class MoveInUpdate : public Component {
 public:
  void Update() override { GetTransform().SetPosition(to); }
  Vector3 to;
};

// What the late updates of the frame see.
class ReadInLateUpdate : public Component {
 public:
  void LateUpdate() override {
    min = Visibility::Min();
    max = Visibility::Max();
  }
  Vector2 min;
  Vector2 max;
};

TEST(Camera, TheLateUpdatesSeeTheUnionOfTheViewsTheCamerasHaveThisFrame) {
  struct Case {
    std::vector<Vector3> cameras;  // where each camera looking down on 4.5 × 8 each way goes this frame
    Vector2 min;
    Vector2 max;
  };
  const Case cases[] = {
      {{}, {-1, -1}, {1, 1}},  // no camera: the rectangle stays as it was set
      {{{10, 20, 30}}, {5.5f, 22}, {14.5f, 38}},
      {{{10, 20, 30}, {0, 5, 0}}, {-4.5f, -8}, {14.5f, 38}},
  };
  for (const Case& c : cases) {
    Engine engine;
    Visibility::SetVisibleRect({-1, -1}, {1, 1});
    for (const Vector3 to : c.cameras) {
      TopDownCamera(engine, {}, 8.0f).GetGameObject().AddComponent<MoveInUpdate>()->to = to;
    }
    const ReadInLateUpdate& reader = *engine.GetScene().CreateObject("reader").AddComponent<ReadInLateUpdate>();
    engine.StepFrame();
    EXPECT_NEAR(reader.min.x, c.min.x, 1e-3f) << c.cameras.size();
    EXPECT_NEAR(reader.min.y, c.min.y, 1e-3f) << c.cameras.size();
    EXPECT_NEAR(reader.max.x, c.max.x, 1e-3f) << c.cameras.size();
    EXPECT_NEAR(reader.max.y, c.max.y, 1e-3f) << c.cameras.size();
  }
}

}  // namespace
}  // namespace engine
