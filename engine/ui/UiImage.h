// An image widget: a sprite (or a plain colour) drawn simple, nine-sliced or partly filled.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Keeps the look of one image widget and turns it into quads on demand. The inline setters just
// store their value, so sprite, draw type, border and fill settings can be set in whatever order.
// AddQuads is the entry point for drawing; the private helpers are const and put their quads into
// the sink they are given, so drawing through them leaves the settings as they were.
struct Quad;
struct Rect;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial: Bottom, Right, Top, Left.
struct FillOrigin {
  // The numbers overlap: 1 is Right for a horizontal or radial fill but Top for a vertical one, so
  // an origin has meaning only together with the fill method.
  static constexpr int kLeft = 0;
  static constexpr int kRight = 1;
  static constexpr int kBottom = 0;
  static constexpr int kTop = 1;
  static constexpr int kRadialBottom = 0;
  static constexpr int kRadialRight = 1;
  static constexpr int kRadialTop = 2;
  static constexpr int kRadialLeft = 3;
};

// Nine-slice borders in sprite pixels.
struct SliceBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

class UiImage : public Graphic {
 public:
  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  ImageType Type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  SliceBorder Border() const { return border_; }
  void SetBorder(SliceBorder border) { border_ = border; }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int GetFillOrigin() const { return fillOrigin_; }
  // Stored as given, with no range check; a later change of fill method keeps the number, so kTop
  // set for a vertical fill then reads as kRight for a horizontal one.
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  void AddQuads(QuadSink& sink, const Placement& placement) override;

 private:
  Quad WholeQuad(const Rect& rect) const;
  void AddSliced(QuadSink& sink, const Placement& placement) const;
  void AddFilled(QuadSink& sink, const Rect& rect) const;
  void AddRadial(QuadSink& sink, const Quad& whole) const;

  Sprite sprite_;
  ImageType type_ = ImageType::Simple;
  SliceBorder border_;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
};

}  // namespace engine
