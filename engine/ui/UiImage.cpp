// Image quads: one for a simple image, nine for a sliced one, cut pieces for a filled one.
#include "engine/ui/UiImage.h"

#include "engine/ui/QuadSink.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Vertical strips a radial fill is cut into: the pie's slanted edge becomes a staircase this fine.
constexpr int kRadialStrips = 32;

struct Span {
  float low;
  float high;
};

// The part of `rect` between fractions (0..1 from its bottom left) `a` and `b`.
Rect Fraction(const Rect& rect, Vector2 a, Vector2 b) {
  const Vector2 size = rect.Size();
  return {{rect.min.x + a.x * size.x, rect.min.y + a.y * size.y},
          {rect.min.x + b.x * size.x, rect.min.y + b.y * size.y}};
}

// The filled part of the strip at `x` (0..1) for a fill of `angle` radians that starts straight up
// from the centre and runs clockwise. Right of the centre the filled part hangs from the top, left
// of it it stands on the bottom; both end where the strip meets the fill's leading edge.
std::optional<Span> RadialStripSpan(float x, float angle) {
  const bool right = x > 0.5f;
  if (right && angle >= std::numbers::pi_v<float>) return Span{0.0f, 1.0f};
  if (!right && angle <= std::numbers::pi_v<float>) return std::nullopt;
  if (angle >= kTwoPi) return Span{0.0f, 1.0f};
  if (angle <= 0.0f) return std::nullopt;
  const float edge = std::clamp(0.5f + (x - 0.5f) * std::cos(angle) / std::sin(angle), 0.0f, 1.0f);
  const Span span = right ? Span{edge, 1.0f} : Span{0.0f, edge};
  if (span.high <= span.low) return std::nullopt;
  return span;
}

// Turns a point of the "starts up, runs clockwise" frame into the image's own fill frame.
Vector2 OrientRadial(Vector2 p, int origin, bool clockwise) {
  if (!clockwise) p.x = 1.0f - p.x;
  switch (origin) {
    case FillOrigin::kRadialBottom:
      return {1.0f - p.x, 1.0f - p.y};
    case FillOrigin::kRadialRight:
      return {p.y, 1.0f - p.x};
    case FillOrigin::kRadialLeft:
      return {1.0f - p.y, p.x};
    default:
      return p;
  }
}

}  // namespace

void UiImage::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void UiImage::AddQuads(QuadSink& sink, const Placement& placement) {
  if (placement.rect.Empty()) return;
  switch (type_) {
    case ImageType::Simple:
      sink.Add(WholeQuad(placement.rect));
      return;
    case ImageType::Sliced:
      AddSliced(sink, placement);
      return;
    case ImageType::Filled:
      AddFilled(sink, placement.rect);
      return;
  }
}

Quad UiImage::WholeQuad(const Rect& rect) const {
  Quad quad;
  quad.min = rect.min;
  quad.max = rect.max;
  quad.color = DrawColor();
  if (sprite_.atlasPage < 0) return quad;  // not packed yet: a plain colour
  quad.texture = sprite_.atlasPage;
  quad.uvMin = sprite_.uvMin;
  quad.uvMax = sprite_.uvMax;
  return quad;
}

void UiImage::AddSliced(QuadSink& sink, const Placement& placement) const {
  const Quad whole = WholeQuad(placement.rect);
  const bool sliceable = whole.texture != kNoTexture && sprite_.width > 0 && sprite_.height > 0;
  if (!sliceable) {
    sink.Add(whole);
    return;
  }
  const Rect& r = placement.rect;
  float left = border_.left * placement.scale.x;
  float right = border_.right * placement.scale.x;
  float bottom = border_.bottom * placement.scale.y;
  float top = border_.top * placement.scale.y;
  // A rectangle smaller than its borders shrinks the borders in proportion.
  if (left + right > r.Width()) {
    const float shrink = r.Width() / (left + right);
    left *= shrink;
    right *= shrink;
  }
  if (bottom + top > r.Height()) {
    const float shrink = r.Height() / (bottom + top);
    bottom *= shrink;
    top *= shrink;
  }
  const float xs[4] = {r.min.x, r.min.x + left, r.max.x - right, r.max.x};
  const float ys[4] = {r.min.y, r.min.y + bottom, r.max.y - top, r.max.y};
  const Vector2 uv0 = whole.uvMin;
  const Vector2 uv1 = whole.uvMax;
  const float du = uv1.x - uv0.x;
  const float dv = uv1.y - uv0.y;
  const float spriteWidth = static_cast<float>(sprite_.width);
  const float spriteHeight = static_cast<float>(sprite_.height);
  const float us[4] = {uv0.x, uv0.x + du * static_cast<float>(border_.left) / spriteWidth,
                       uv1.x - du * static_cast<float>(border_.right) / spriteWidth, uv1.x};
  // Rows from the bottom; v counts from the picture's top.
  const float vs[4] = {uv1.y, uv1.y - dv * static_cast<float>(border_.bottom) / spriteHeight,
                       uv0.y + dv * static_cast<float>(border_.top) / spriteHeight, uv0.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      Quad cell = whole;
      cell.min = {xs[column], ys[row]};
      cell.max = {xs[column + 1], ys[row + 1]};
      if (Rect{cell.min, cell.max}.Empty()) continue;
      cell.uvMin = {us[column], vs[row + 1]};
      cell.uvMax = {us[column + 1], vs[row]};
      sink.Add(cell);
    }
  }
}

void UiImage::AddFilled(QuadSink& sink, const Rect& rect) const {
  if (fillAmount_ <= 0.0f) return;
  const Quad whole = WholeQuad(rect);
  const float a = fillAmount_;
  const bool fromHigh = fillOrigin_ == 1;
  std::optional<Quad> part;
  switch (fillMethod_) {
    case FillMethod::Horizontal:
      part = QuadSink::Cut(
          whole, fromHigh ? Fraction(rect, {1.0f - a, 0.0f}, {1.0f, 1.0f}) : Fraction(rect, {0.0f, 0.0f}, {a, 1.0f}));
      break;
    case FillMethod::Vertical:
      part = QuadSink::Cut(
          whole, fromHigh ? Fraction(rect, {0.0f, 1.0f - a}, {1.0f, 1.0f}) : Fraction(rect, {0.0f, 0.0f}, {1.0f, a}));
      break;
    case FillMethod::Radial360:
      AddRadial(sink, whole);
      return;
  }
  if (part) sink.Add(*part);
}

void UiImage::AddRadial(QuadSink& sink, const Quad& whole) const {
  const Rect rect{whole.min, whole.max};
  const float angle = fillAmount_ * kTwoPi;
  for (int i = 0; i < kRadialStrips; ++i) {
    const float x0 = static_cast<float>(i) / kRadialStrips;
    const float x1 = static_cast<float>(i + 1) / kRadialStrips;
    const std::optional<Span> span = RadialStripSpan(0.5f * (x0 + x1), angle);
    if (!span) continue;
    const Vector2 a = OrientRadial({x0, span->low}, fillOrigin_, fillClockwise_);
    const Vector2 b = OrientRadial({x1, span->high}, fillOrigin_, fillClockwise_);
    const Rect strip =
        Fraction(rect, {std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
    if (const std::optional<Quad> piece = QuadSink::Cut(whole, strip)) sink.Add(*piece);
  }
}

}  // namespace engine
