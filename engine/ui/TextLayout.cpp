// Text layout: decoding (UTF-8 and colour tags), line breaking, alignment and glyph placement.
#include "engine/ui/TextLayout.h"

#include "engine/ui/GlyphCache.h"
#include "engine/ui/HexColor.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kColorOpen = "<color=";
constexpr std::string_view kColorClose = "</color>";

// The code point at `i`, moving `i` past it; a broken sequence is one replacement character per byte.
char32_t NextCodepoint(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  // Bytes still to come after the lead; -1 marks a continuation byte with no lead before it.
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  // The negative case is tested first, since -1 cast to size_t would wrap. `i` is already past the
  // lead, so a failure consumes just that byte.
  if (extra < 0 || lead > 0xF4 || i + static_cast<size_t>(extra) > text.size()) return kReplacement;
  // Keeps the lead's payload bits: for C3 A9, 0xC3 & 0x1F gives 3, and (3 << 6) | 0x29 gives 0xE9.
  char32_t codepoint = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
    if ((next & 0xC0) != 0x80) return kReplacement;
    codepoint = (codepoint << 6) | (next & 0x3F);
  }
  i += static_cast<size_t>(extra);
  return codepoint;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Chinese and its neighbours break between any two characters, not only at spaces.
bool IsIdeographic(char32_t c) {
  // These ranges also take in 0x3000 and fullwidth punctuation, so BreakAllowedBefore has to rule
  // those out separately.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Chinese (and fullwidth or Western) punctuation that closes: a line never starts with it.
bool ClosesPhrase(char32_t c) {
  static constexpr std::u32string_view kClosing = U"，。！？、；：）》」』】〉〕〗”’…—～·％,.!?;:)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}

// And that opens: a line never ends with it.
bool OpensPhrase(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（《「『【〈〔〖“‘([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

// "#rrggbb" of a "<color=#rrggbb>" tag at `at`, and where the tag ends.
std::optional<std::pair<Color, size_t>> ColorTagAt(std::string_view text, size_t at) {
  if (text.substr(at, kColorOpen.size()) != kColorOpen) return std::nullopt;
  const size_t valueStart = at + kColorOpen.size();
  const size_t close = text.find('>', valueStart);
  if (close == std::string_view::npos) return std::nullopt;
  // A value that does not parse makes this no tag at all, and Decode then lays the characters out
  // as ordinary text.
  const std::optional<Color> color = ParseHexColor(text.substr(valueStart, close - valueStart));
  if (!color) return std::nullopt;
  return std::pair{*color, close + 1};
}

}  // namespace

// The order matters: each step reads what the one before stored, letters, then lines, then glyphs.
// Glyphs are measured at the cache's bucket size, and `scale` brings them to the font size: size
// 30 from a bucket of 40 would give 0.75.
void TextLayout::Build(std::string_view text, const TextStyle& style, Vector2 area) {
  const int bucket = GlyphCache::BucketFor(static_cast<float>(style.fontSize));
  const float scale = static_cast<float>(style.fontSize) / static_cast<float>(bucket);
  Decode(text, style, bucket, scale);
  BreakLines(style.wrap, area.x);
  Place(style, area, bucket, scale);
}

void TextLayout::Decode(std::string_view text, const TextStyle& style, int bucket, float scale) {
  letters_.clear();
  colorStack_.clear();
  size_t i = 0;
  while (i < text.size()) {
    if (style.richText && text[i] == '<') {
      if (const auto tag = ColorTagAt(text, i)) {
        // Tags nest: the innermost colour is on top, and a closing tag brings back the one around
        // it.
        colorStack_.push_back(tag->first);
        i = tag->second;
        continue;
      }
      // A closing tag with nothing open is not swallowed; it falls through and is laid out as
      // text.
      if (text.substr(i, kColorClose.size()) == kColorClose && !colorStack_.empty()) {
        colorStack_.pop_back();
        i += kColorClose.size();
        continue;
      }
    }
    const char32_t codepoint = NextCodepoint(text, i);
    // Control characters stay in the list with no glyph and no width, because BreakLines still
    // needs to see the newline.
    const bool control = codepoint < 0x20;
    const Glyph* glyph = control ? nullptr : &GlyphCache::Get(codepoint, bucket);
    const float advance = glyph != nullptr ? glyph->advance * scale : 0.0f;
    const bool tagged = !colorStack_.empty();
    letters_.push_back({codepoint, advance, glyph, tagged ? colorStack_.back() : Color{}, tagged});
  }
}

// Needs `index` of at least 1, which the caller's `i > begin` test ensures.
bool TextLayout::BreakAllowedBefore(int index) const {
  const char32_t before = letters_[static_cast<size_t>(index - 1)].codepoint;
  const char32_t at = letters_[static_cast<size_t>(index)].codepoint;
  // The prohibitions come first, so a fullwidth comma stays with the character before it although
  // both count as ideographic.
  if (ClosesPhrase(at) || OpensPhrase(before)) return false;
  return IsSpace(before) || (IsIdeographic(at) && !IsSpace(at)) || IsIdeographic(before);
}

std::u32string TextLayout::LineText(int line) const {
  std::u32string text;
  if (line < 0 || line >= LineCount()) return text;
  const Line& range = lines_[static_cast<size_t>(line)];
  for (int k = range.begin; k < range.end; ++k) text += letters_[static_cast<size_t>(k)].codepoint;
  return text;
}

// Fills lines_ with half-open letter ranges. Empty text still gives one empty line, and so does
// the end of a text after its last newline.
void TextLayout::BreakLines(bool wrap, float maxWidth) {
  lines_.clear();
  const int count = static_cast<int>(letters_.size());
  int begin = 0;
  int lastBreak = -1;
  float x = 0.0f;
  for (int i = 0; i < count; ++i) {
    const Letter& letter = letters_[static_cast<size_t>(i)];
    if (letter.codepoint == U'\n') {
      // The newline itself belongs to neither line.
      EndLine(begin, i);
      begin = i + 1;
      x = 0.0f;
      lastBreak = -1;
      continue;
    }
    if (i > begin && BreakAllowedBefore(i)) lastBreak = i;
    // Spaces may hang past the edge; anything else starts a new line, at the last break if there is one.
    if (wrap && i > begin && !IsSpace(letter.codepoint) && x + letter.advance > maxWidth + 0.01f) {
      // With advances of 10 and a width of 45, "ab cd" overflows at 'd' (40 + 10) and is cut
      // before 'c'. Without a break place the word is split at `i`; since `i > begin`, a line
      // keeps at least one letter however narrow the area.
      const int cut = lastBreak > begin ? lastBreak : i;
      EndLine(begin, cut);
      begin = cut;
      lastBreak = -1;
      x = 0.0f;
      // Letters between the cut and `i` move to the new line, so their advances count towards it.
      for (int k = cut; k < i; ++k) x += letters_[static_cast<size_t>(k)].advance;
    }
    x += letter.advance;
  }
  EndLine(begin, count);
}

// The range keeps trailing spaces but the width leaves them out, so they do not shift centred or
// right-aligned lines.
void TextLayout::EndLine(int begin, int end) {
  int visibleEnd = end;
  while (visibleEnd > begin && IsSpace(letters_[static_cast<size_t>(visibleEnd - 1)].codepoint)) --visibleEnd;
  float width = 0.0f;
  for (int k = begin; k < visibleEnd; ++k) width += letters_[static_cast<size_t>(k)].advance;
  lines_.push_back({begin, end, width});
}

void TextLayout::Place(const TextStyle& style, Vector2 area, int bucket, float scale) {
  glyphs_.clear();
  const FontMetrics metrics = GlyphCache::Metrics(bucket);
  const float ascent = metrics.ascent * scale;
  const float descent = metrics.descent * scale;
  const float lineHeight = (ascent - descent + metrics.lineGap * scale) * style.lineSpacing;
  const int lineCount = static_cast<int>(lines_.size());
  // The last line adds only its ascent and descent: with ascent 24, descent -8, no gap and spacing
  // 1.5, two lines take 32 + 48 = 80.
  height_ = (ascent - descent) + lineHeight * static_cast<float>(lineCount - 1);
  width_ = 0.0f;
  for (const Line& line : lines_) width_ = std::max(width_, line.width);

  // y grows upwards from the rectangle's bottom. For an area 100 high and a block of 80, the
  // block's top is at 100, 90 or 80 for top, middle and bottom.
  float top = area.y;
  if (style.vertical == VerticalAlignment::Middle) top = 0.5f * (area.y + height_);
  if (style.vertical == VerticalAlignment::Bottom) top = height_;
  for (int l = 0; l < lineCount; ++l) {
    const Line& line = lines_[static_cast<size_t>(l)];
    const float baseline = top - ascent - lineHeight * static_cast<float>(l);
    float pen = 0.0f;
    // Negative when the line is wider than the area, which then overflows equally on both sides.
    if (style.horizontal == HorizontalAlignment::Center) pen = 0.5f * (area.x - line.width);
    if (style.horizontal == HorizontalAlignment::Right) pen = area.x - line.width;
    for (int k = line.begin; k < line.end; ++k) {
      const Letter& letter = letters_[static_cast<size_t>(k)];
      if (letter.glyph != nullptr && letter.glyph->page >= 0) {
        const GlyphBox& box = letter.glyph->box;
        PlacedGlyph placed;
        // The glyph box counts y downwards from the baseline, so its y1 becomes the lower edge.
        placed.min = {pen + static_cast<float>(box.x0) * scale, baseline - static_cast<float>(box.y1) * scale};
        placed.max = {pen + static_cast<float>(box.x1) * scale, baseline - static_cast<float>(box.y0) * scale};
        placed.page = letter.glyph->page;
        placed.place = letter.glyph->place;
        placed.tagColor = letter.color;
        placed.tagged = letter.tagged;
        glyphs_.push_back(placed);
      }
      // Letters without a quad, such as spaces, still move the pen.
      pen += letter.advance;
    }
  }
}

}  // namespace engine
