// Clipping quads to a rectangle.
#include "engine/ui/QuadSink.h"

namespace engine {
namespace {

// Passes quads to the draw list, first trimming them when a clip rectangle is set; corners and
// texture coordinates are cut by the same fractions, so the picture is not squeezed.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void QuadSink::Add(const Quad& quad) {
  if (!clip_) {
    list_.Add(quad);
    return;
  }
  if (const std::optional<Quad> inside = Cut(quad, *clip_)) list_.Add(*inside);
}

std::optional<Quad> QuadSink::Cut(const Quad& quad, const Rect& rect) {
  const Rect whole{quad.min, quad.max};
  const Rect kept = whole.Intersect(rect);
  // Anything kept has area, so the whole quad has too and the divisions below cannot be by zero.
  if (kept.Empty()) return std::nullopt;
  if (kept == whole) return quad;
  // Texture v runs from the picture's top: the quad's top edge shows uvMin.y.
  const float left = (kept.min.x - whole.min.x) / whole.Width();
  const float right = (kept.max.x - whole.min.x) / whole.Width();
  const float top = (whole.max.y - kept.max.y) / whole.Height();
  const float bottom = (whole.max.y - kept.min.y) / whole.Height();
  Quad cut = quad;
  cut.min = kept.min;
  cut.max = kept.max;
  cut.uvMin = {Lerp(quad.uvMin.x, quad.uvMax.x, left), Lerp(quad.uvMin.y, quad.uvMax.y, top)};
  cut.uvMax = {Lerp(quad.uvMin.x, quad.uvMax.x, right), Lerp(quad.uvMin.y, quad.uvMax.y, bottom)};
  return cut;
}

}  // namespace engine
