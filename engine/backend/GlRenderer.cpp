// The frame's GL passes (GL ES 2 subset only: the web build shares this code).
#include "engine/backend/GlRenderer.h"

#include "engine/backend/Window.h"

#include <GLES2/gl2.h>

namespace engine {

void GlRenderer::Render(int framebufferWidth, int framebufferHeight, const Viewport& picture) {
  glViewport(0, 0, framebufferWidth, framebufferHeight);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(picture.x, picture.y, picture.width, picture.height);
  glViewport(picture.x, picture.y, picture.width, picture.height);
  glClearColor(0.12f, 0.14f, 0.22f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
