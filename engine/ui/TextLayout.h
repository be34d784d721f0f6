// Laying a string out in a rectangle: colour tags, UTF-8, line breaks, alignment; the result is
// one quad place per visible glyph, kept until the text or its settings change.
#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/ui/GlyphPage.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Glyph;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
  int fontSize = 32;  // canvas pixels per em
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  bool wrap = true;          // break lines at the rectangle's width; otherwise run past it
  float lineSpacing = 1.0f;  // times the font's line height
  bool richText = true;      // <color=#rrggbb>…</color> tags colour what they enclose

  bool operator==(const TextStyle&) const = default;
};

// One glyph, in unscaled pixels from the text rectangle's bottom left.
struct PlacedGlyph {
  Vector2 min;
  Vector2 max;
  int page = -1;
  PagePlace place;
  Color tagColor;
  bool tagged = false;  // tagColor replaces the text's own colour
};

class TextLayout {
 public:
  void Build(std::string_view text, const TextStyle& style, Vector2 area);

  const std::vector<PlacedGlyph>& Glyphs() const { return glyphs_; }
  float Width() const { return width_; }    // of the widest line
  float Height() const { return height_; }  // from the first line's ascent to the last one's descent
  int LineCount() const { return static_cast<int>(lines_.size()); }
  // The characters of line `line`, spaces included: where the breaks fell.
  std::u32string LineText(int line) const;

 private:
  struct Letter {
    char32_t codepoint;
    float advance;
    const Glyph* glyph;
    Color color;
    bool tagged;
  };
  struct Line {
    int begin;
    int end;
    float width;
  };

  void Decode(std::string_view text, const TextStyle& style, int bucket, float scale);
  void BreakLines(bool wrap, float maxWidth);
  void EndLine(int begin, int end);
  void Place(const TextStyle& style, Vector2 area, int bucket, float scale);
  bool BreakAllowedBefore(int index) const;

  std::vector<Letter> letters_;
  std::vector<Color> colorStack_;
  std::vector<Line> lines_;
  std::vector<PlacedGlyph> glyphs_;
  float width_ = 0.0f;
  float height_ = 0.0f;
};

}  // namespace engine
