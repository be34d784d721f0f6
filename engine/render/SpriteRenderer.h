// What the renderer needs to draw a sprite: the picture, its tint, its drawing order and mirroring.
#pragma once

#include "engine/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

#include <optional>

namespace engine {

class SpriteRenderer : public Component {
 public:
  // Null when it shows nothing.
  const Sprite* GetSprite() const { return sprite_ ? &*sprite_ : nullptr; }
  // Keeps its own copy; null clears it.
  void SetSprite(const Sprite* sprite) { sprite_ = sprite != nullptr ? std::optional<Sprite>(*sprite) : std::nullopt; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // A higher layer is drawn over every lower one; within a layer, higher orders over lower ones.
  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  // Its object stands on the canvas (canvas pixels on the x–y plane, as flying coins do): it is drawn
  // with the canvas, over the world, one pixel of the picture per canvas pixel.
  bool OnCanvas() const { return onCanvas_; }
  void SetOnCanvas(bool onCanvas) { onCanvas_ = onCanvas; }

 private:
  std::optional<Sprite> sprite_;
  Color color_;
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  bool flipX_ = false;
  bool onCanvas_ = false;
};

}  // namespace engine
