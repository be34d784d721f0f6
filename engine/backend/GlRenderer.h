// Draws a frame into the current GL ES 2 context: the bars around the picture, the field, then the
// batches its FrameBuilder made (world sprites, lines and particles, the canvas on top).
#pragma once

#include "engine/backend/FrameBuilder.h"
#include "engine/render/TextureRegistry.h"

#include <vector>

namespace engine {

struct Viewport;

// Each frame: Frame().Begin(view, aspect), Add each object, AddCanvas, Finish, then Render.
// Registry textures are uploaded when first drawn and again whenever their version changes.
class GlRenderer {
 public:
  // Needs a current GL ES 2 context (the window's or an OffscreenContext's) for its whole life.
  // Shaders that do not build are logged; such a renderer only clears.
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  FrameBuilder& Frame() { return frame_; }
  void Render(int framebufferWidth, int framebufferHeight, const Viewport& picture);
  // Of the last frame built.
  const RenderStats& Stats() const { return frame_.Stats(); }

 private:
  struct Uploaded {
    unsigned int name = 0;  // 0 when the picture could not be uploaded: drawn as plain colour
    int version = 0;
  };

  void Clear(int framebufferWidth, int framebufferHeight, const Viewport& picture) const;
  void DrawBatches();
  void Bind(TextureId texture);
  unsigned int Texture(TextureId texture);
  void Upload(TextureId texture, Uploaded& uploaded);

  FrameBuilder frame_;
  unsigned int program_ = 0;
  unsigned int vertexBuffer_ = 0;
  unsigned int indexBuffer_ = 0;
  unsigned int white_ = 0;
  unsigned int softDot_ = 0;
  int positionSlot_ = -1;
  int uvSlot_ = -1;
  int colorSlot_ = -1;
  int maxTextureSize_ = 0;
  std::vector<Uploaded> textures_;  // by texture id
};

}  // namespace engine
