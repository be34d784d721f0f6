// Text settings, the cached layout and the glyph quads (outline copies first, then the text).
#include "engine/ui/Text.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/QuadSink.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace engine {
namespace {

// Directions the outline copies are offset in, scaled by the outline's width.
constexpr float kDiagonal = 0.7071f;
// Turns a string and its style into textured quads, one per glyph and eight more behind it for an
// outline. Setters mark the layout stale only when a value differs; measuring and drawing both go
// through LaidOut, which rebuilds it if needed. AddGlyphs reads that layout directly, so AddQuads
// must call LaidOut first. The text's own colour, the tint and the outline are applied while quads
// are made and need no new layout.
constexpr std::array<Vector2, 8> kOutlineDirections = {{{1, 0},
                                                        {-1, 0},
                                                        {0, 1},
                                                        {0, -1},
                                                        {kDiagonal, kDiagonal},
                                                        {-kDiagonal, kDiagonal},
                                                        {kDiagonal, -kDiagonal},
                                                        {-kDiagonal, -kDiagonal}}};

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  changed_ = true;
}

void Text::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  changed_ = true;
}

void Text::SetFontSize(int size) {
  if (size <= 0) {
    Log::Error("{}: font size must be above zero, not {}; kept {}", GetGameObject().Name(), size, style_.fontSize);
    return;
  }
  // Editing a copy lets SetStyle compare old with new, so setting the same size again keeps the
  // layout.
  TextStyle style = style_;
  style.fontSize = size;
  SetStyle(style);
}

void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
  TextStyle style = style_;
  style.horizontal = horizontal;
  style.vertical = vertical;
  SetStyle(style);
}

void Text::SetWrap(bool wrap) {
  TextStyle style = style_;
  style.wrap = wrap;
  SetStyle(style);
}

void Text::SetLineSpacing(float spacing) {
  TextStyle style = style_;
  style.lineSpacing = spacing;
  SetStyle(style);
}

void Text::SetRichText(bool rich) {
  TextStyle style = style_;
  style.richText = rich;
  SetStyle(style);
}

// Measures in the widget's unscaled size, as AddQuads does, so measuring and then drawing can
// share one layout.
float Text::PreferredWidth() { return LaidOut(RectTransform::PlacementOf(GetGameObject()).size).Width(); }

float Text::PreferredHeight() { return LaidOut(RectTransform::PlacementOf(GetGameObject()).size).Height(); }

// Another area replaces the single cached layout, so the next draw at the widget's own size builds
// it again.
float Text::PreferredWidthIn(Vector2 area) { return LaidOut(area).Width(); }

int Text::LineCount() { return LaidOut(RectTransform::PlacementOf(GetGameObject()).size).LineCount(); }

const TextLayout& Text::LaidOut(Vector2 area) {
  // The generation catches a change of fonts, which alters neither the text nor the area.
  if (changed_ || area != laidOutArea_ || laidOutGeneration_ != GlyphCache::Generation()) {
    layout_.Build(text_, style_, area);
    laidOutArea_ = area;
    laidOutGeneration_ = GlyphCache::Generation();
    changed_ = false;
  }
  return layout_;
}

void Text::AddQuads(QuadSink& sink, const Placement& placement) {
  LaidOut(placement.size);
  if (outlineWidth_ > 0.0f && outlineColor_.a > 0.0f) {
    Color outline = Multiply(outlineColor_, Tint());
    // The text's alpha fades the outline too: 0.5 on an outline of 0.5 leaves 0.25 for each copy
    // under a white tint.
    outline.a *= GetColor().a;
    for (const Vector2 direction : kOutlineDirections) AddGlyphs(sink, placement, direction * outlineWidth_, &outline);
  }
  AddGlyphs(sink, placement, {}, nullptr);
}

// Every glyph moved by `offset`, in `only` colour if given, else in its own (tag or text) colour.
void Text::AddGlyphs(QuadSink& sink, const Placement& placement, Vector2 offset, const Color* only) const {
  const Color own = DrawColor();
  for (const PlacedGlyph& glyph : layout_.Glyphs()) {
    const GlyphPage& page = GlyphCache::Page(glyph.page);
    const float width = static_cast<float>(page.Width());
    const float height = static_cast<float>(page.Height());
    Quad quad;
    quad.texture = page.Texture();
    // The offset is added before ToCanvas, so the outline scales with its widget.
    quad.min = placement.ToCanvas(glyph.min + offset);
    quad.max = placement.ToCanvas(glyph.max + offset);
    // uvMin belongs to the picture's top left, though quad.min is the bottom left corner. A place
    // at y 512 gives v 0.5 on a page 1024 tall and 0.25 once the page is 2048 tall.
    quad.uvMin = {static_cast<float>(glyph.place.x) / width, static_cast<float>(glyph.place.y) / height};
    quad.uvMax = {static_cast<float>(glyph.place.x + glyph.place.width) / width,
                  static_cast<float>(glyph.place.y + glyph.place.height) / height};
    if (only != nullptr) {
      quad.color = *only;
    } else if (glyph.tagged) {
      // The tag's colour replaces the text's, but the text's alpha still multiplies in, so fading
      // a text fades its tagged words as well.
      quad.color = Multiply(glyph.tagColor, Tint());
      quad.color.a *= GetColor().a;
    } else {
      quad.color = own;
    }
    sink.Add(quad);
  }
}

}  // namespace engine
