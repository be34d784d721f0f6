// What images and texts share: a colour, whether they catch the pointer, and the tint a button
// lays over them while pressed or disabled.
#pragma once

#include "engine/Component.h"
#include "engine/render/Color.h"

namespace engine {

class QuadSink;
struct Placement;

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  // Appends this widget's quads for the frame.
  virtual void AddQuads(QuadSink& sink, const Placement& placement) = 0;

 protected:
  // Colour times tint: what the quads carry.
  Color DrawColor() const { return Multiply(color_, tint_); }
  static Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
