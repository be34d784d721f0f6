// The game's picture in pixels: the window's letterboxed 9:16 area, or the headless default.
#pragma once

namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  // Set by the window backend whenever the picture's area changes size.
  static void SetSize(int width, int height);
};

}  // namespace engine
