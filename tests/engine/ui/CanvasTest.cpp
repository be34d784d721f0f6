// The canvas: scaling to the screen, drawing order, hidden widgets, and hit tests through a scaled screen.
#include "engine/ui/Canvas.h"

#include "engine/Screen.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// Puts the headless screen size back whatever a test set.
class ScreenSize {
 public:
  ScreenSize(int width, int height) { Screen::SetSize(width, height); }
  // Runs at the end of each loop pass and also when an ASSERT leaves the test early. It sets the
  // fixed default rather than the size found before, so nested instances would not restore the
  // outer one.
  ~ScreenSize() { Screen::SetSize(1080, 1920); }
};

// Returns the image so that a caller can go on to change it, as the drawing test does to disable
// one.
UiImage& Paint(GameObject& widget, Color color) {
  UiImage* image = widget.AddComponent<UiImage>();
  image->SetColor(color);
  return *image;
}

TEST(Canvas, ScalesUniformlyToTheScreenAndCentresOnAnotherShape) {
  struct Case {
    int width, height;
    float scale;
    Vector2 screenPoint, canvasPoint;
  };
  // The canvas is 1080 x 1920. At 540 x 960 the scale is 0.5, so screen (270, 100) is canvas (540,
  // 200). At 1080 x 2400 the width limits the scale to 1 and the spare 480 pixels split into 240
  // on each side, which puts canvas y = 0 at screen y = 240.
  const Case cases[] = {
      {1080, 1920, 1.0f, {540, 960}, {540, 960}},
      {540, 960, 0.5f, {270, 100}, {540, 200}},
      {2160, 3840, 2.0f, {0, 3840}, {0, 1920}},
      // Taller than 9:16: bars above and below.
      {1080, 2400, 1.0f, {0, 240}, {0, 0}},
  };
  for (const Case& c : cases) {
    // Needs its name: an unnamed temporary would be destroyed, and the size reset, before the
    // checks below.
    const ScreenSize screen(c.width, c.height);
    EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), c.scale) << c.width << "x" << c.height;
    EXPECT_EQ(Canvas::ScreenToCanvas(c.screenPoint), c.canvasPoint) << c.width << "x" << c.height;
    EXPECT_EQ(Canvas::CanvasToScreen(c.canvasPoint), c.screenPoint) << c.width << "x" << c.height;
  }
}

TEST(Canvas, DrawsDepthFirstInHierarchyOrderAndSkipsHiddenWidgets) {
  UiWorld world;
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
  GameObject& a = world.Widget("a", {0, 0}, {100, 100});
  Paint(a, red);
  Paint(world.Widget("a1", {10, 10}, {10, 10}, &a), green);
  // Only the image is switched off here and its object stays active, a different way of hiding
  // from the inactive parent further down.
  Paint(world.Widget("a2", {20, 20}, {10, 10}, &a), grey).SetEnabled(false);
  Paint(world.Widget("b", {200, 0}, {100, 100}), blue);
  GameObject& hidden = world.Widget("hidden", {400, 0}, {100, 100});
  Paint(hidden, grey);
  Paint(world.Widget("hidden child", {0, 0}, {10, 10}, &hidden), grey);
  // The child's own active flag is untouched; it has to vanish because its parent is inactive.
  hidden.SetActive(false);

  const std::vector<Quad>& quads = world.Draw();
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].color, red);
  EXPECT_EQ(quads[1].color, green);
  EXPECT_EQ(quads[1].min, (Vector2{10, 10}));
  EXPECT_EQ(quads[2].color, blue);

  world.canvasObject.SetActive(false);
  EXPECT_TRUE(world.Draw().empty());
}

TEST(Canvas, PointerOnAScaledScreenHitsTheWidgetAtTheCanvasPoint) {
  const ScreenSize screen(540, 960);
  UiWorld world;
  Journal journal;
  GameObject& button = world.Widget("button", {100, 100}, {100, 100});
  Paint(button, Color::White());
  button.AddComponent<Listener>(journal);

  // Scale 0.5 doubles the coordinates, and the button spans 100 to 200 on both axes. Read without
  // scaling, both taps would miss it.
  world.Tap({60, 60});   // canvas (120, 120)
  world.Tap({120, 60});  // canvas (240, 120): beside it
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "button.click"), 1);
}

}  // namespace
}  // namespace engine
