// A text widget: its string (with <color=#rrggbb> tags), font size, alignment, wrapping, line
// spacing and outline, laid out once per change and drawn as glyph quads.
#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <string>

namespace engine {

class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  int FontSize() const { return style_.fontSize; }
  void SetFontSize(int size);
  HorizontalAlignment Horizontal() const { return style_.horizontal; }
  VerticalAlignment Vertical() const { return style_.vertical; }
  void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
  bool Wrap() const { return style_.wrap; }
  void SetWrap(bool wrap);
  float LineSpacing() const { return style_.lineSpacing; }
  void SetLineSpacing(float spacing);
  bool RichText() const { return style_.richText; }
  void SetRichText(bool rich);
  Color OutlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color color) { outlineColor_ = color; }
  float OutlineWidth() const { return outlineWidth_; }  // canvas pixels; 0 draws no outline
  void SetOutlineWidth(float width) { outlineWidth_ = width; }

  // Where a text that stands in the world (no rect transform) is drawn among the world's sprites:
  // with its layer and order, so a covered block's label is covered with it.
  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Laid out in the widget's current rectangle: the widest line, the block's height, its lines.
  float PreferredWidth();
  float PreferredHeight();
  int LineCount();
  // The widest line when laid out in `area` (canvas pixels): for a text without a rect transform.
  float PreferredWidthIn(Vector2 area);

  void AddQuads(QuadSink& sink, const Placement& placement) override;

 private:
  const TextLayout& LaidOut(Vector2 area);
  void SetStyle(const TextStyle& style);
  void AddGlyphs(QuadSink& sink, const Placement& placement, Vector2 offset, const Color* only) const;

  std::string text_;
  TextStyle style_;
  Color outlineColor_{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineWidth_ = 0.0f;
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  TextLayout layout_;
  Vector2 laidOutArea_{-1.0f, -1.0f};
  int laidOutGeneration_ = -1;
  bool changed_ = true;
};

}  // namespace engine
