// What a drawn shape is filled with: one colour, or a gradient along a line or out from a centre.
#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Color.h"

namespace game {

class Paint {
 public:
  static Paint Solid(engine::Color color);
  // `from` colour at point `from`, `to` colour at point `to`, held beyond both.
  static Paint Linear(engine::Vector2 from, engine::Vector2 to, engine::Color fromColor, engine::Color toColor);
  // `inner` at the centre, `outer` from `radius` on.
  static Paint Radial(engine::Vector2 center, float radius, engine::Color inner, engine::Color outer);

  engine::Color At(engine::Vector2 p) const;

 private:
  enum class Kind { Solid, Linear, Radial };

  Kind kind_ = Kind::Solid;
  engine::Vector2 origin_;
  engine::Vector2 axis_;  // Linear: from `from` to `to`, divided by its squared length
  float radius_ = 1.0f;
  engine::Color first_;
  engine::Color second_;
};

// Colour arithmetic of the drawings.
engine::Color Mix(engine::Color a, engine::Color b, float t);
// Towards black by `amount` (0..1), alpha kept.
engine::Color Darker(engine::Color c, float amount);
// Towards white by `amount` (0..1), alpha kept.
engine::Color Lighter(engine::Color c, float amount);
engine::Color WithAlpha(engine::Color c, float alpha);
// From byte channels.
constexpr engine::Color Rgb(int r, int g, int b, float a = 1.0f) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}

}  // namespace game
