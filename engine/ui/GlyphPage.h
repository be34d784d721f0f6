// One glyph page: a picture that glyph pictures are packed into in rows, growing taller as it fills,
// and handed to the texture registry whenever it changed.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/TextureRegistry.h"

#include <cstdint>
#include <optional>

namespace engine {

// A place on a page, in pixels from its top left.
struct PagePlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class GlyphPage {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kMaxHeight = 4096;

  GlyphPage();

  // Room for a picture of this size; nothing when the page is at its tallest and full.
  std::optional<PagePlace> Reserve(int width, int height);
  // Copies coverage (one byte per pixel) in as white with that alpha.
  void Write(const PagePlace& place, const std::uint8_t* coverage);
  // Hands the picture to the registry if it changed since the last time (bumping its version).
  void Upload();

  TextureId Texture() const { return texture_; }
  int Width() const { return image_.width; }
  int Height() const { return image_.height; }

 private:
  void Grow();

  Image image_;
  TextureId texture_ = kNoTexture;
  int rowX_ = 0;
  int rowY_ = 0;
  int rowHeight_ = 0;
  bool changed_ = false;
};

}  // namespace engine
