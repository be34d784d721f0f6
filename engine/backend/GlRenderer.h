// Draws the frame into the window's GL ES 2 context: the bars around the picture and the field.
#pragma once

namespace engine {

struct Viewport;

class GlRenderer {
 public:
  void Render(int framebufferWidth, int framebufferHeight, const Viewport& picture);
};

}  // namespace engine
