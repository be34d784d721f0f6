// Texts that stand in the world rather than on a canvas (a block's hit points): each is laid out in
// a fixed area centred on the screen point of its object, scaled by the object's world scale as a
// sprite is, and a line wider than the area is shrunk to fit it.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Camera;
class DrawList;
class Text;

class WorldText {
 public:
  // The area a world text is laid out in, in canvas pixels at world scale 1.
  static constexpr Vector2 kArea{320.0f, 96.0f};

  // Appends the text's quads to `list`, centred where the camera sees its object. A text outside the
  // picture adds nothing.
  static void Add(Text& text, const Camera& camera, DrawList& list);
  // Puts the glyphs laid out by the texts added since the last call on their pages.
  static void Flush();
};

}  // namespace engine
