// Where widgets put their quads: the canvas's draw list, cut to the clip rectangle of the subtree
// being drawn (a scroll list's viewport).
#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

#include <optional>

namespace engine {

class QuadSink {
 public:
  explicit QuadSink(DrawList& list) : list_(list) {}

  const std::optional<Rect>& Clip() const { return clip_; }
  void SetClip(const std::optional<Rect>& clip) { clip_ = clip; }
  void Add(const Quad& quad);

  // The part of `quad` inside `rect`, its texture coordinates cut to match; nothing when they miss.
  static std::optional<Quad> Cut(const Quad& quad, const Rect& rect);

 private:
  DrawList& list_;
  std::optional<Rect> clip_;
};

}  // namespace engine
