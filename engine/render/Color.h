// An RGBA colour with float channels in [0, 1].
#pragma once

namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
