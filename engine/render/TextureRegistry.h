// The textures the renderer draws from: pictures by id, with a version that tells the renderer when
// to upload one again (a glyph page that grew, an atlas page that was repacked).
#pragma once

#include "engine/render/Image.h"

namespace engine {

using TextureId = int;
constexpr TextureId kNoTexture = -1;

class TextureRegistry {
 public:
  static TextureId Add(Image image);
  // Replaces the picture of `id` and bumps its version; an unknown id is logged and ignored.
  static void Update(TextureId id, Image image);
  static const Image* Find(TextureId id);
  static int Version(TextureId id);  // 0 for an unknown id
  static int Count();
  static void Clear();
};

}  // namespace engine
