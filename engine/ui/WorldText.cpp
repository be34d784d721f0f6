// World texts: laid out like any text, placed at the camera's view of their object.
#include "engine/ui/WorldText.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/QuadSink.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace engine {

// Turns the text of a world object into quads in a draw list. Add projects the object's position
// onto the canvas, finds one scale for both axes, drops a text whose scaled area misses the
// reference picture, and has the others write their quads through a sink; Flush passes on to the
// glyph cache.
void WorldText::Add(Text& text, const Camera& camera, DrawList& list) {
  const Vector2 at = camera.WorldToCanvasPoint(text.GetTransform().Position());
  const float width = text.PreferredWidthIn(kArea);
  const float fit = width > kArea.x ? kArea.x / width : 1.0f;
  const float scale = std::fabs(text.GetTransform().LossyScale().x) * fit;
  const Vector2 half = kArea * (0.5f * scale);
  if (at.x + half.x < 0.0f || at.y + half.y < 0.0f || at.x - half.x > Canvas::kReferenceWidth ||
      at.y - half.y > Canvas::kReferenceHeight) {
    return;
  }
  Placement placement;
  placement.rect = Rect{{at.x - half.x, at.y - half.y}, {at.x + half.x, at.y + half.y}};
  placement.scale = {scale, scale};
  placement.size = kArea;
  QuadSink sink(list);
  text.AddQuads(sink, placement);
}

void WorldText::Flush() { GlyphCache::Flush(); }

}  // namespace engine
