// One TrueType font file (a collection's first face): its metrics and the glyph pictures it makes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

// A glyph's picture box in pixels, relative to the pen on the baseline, y growing downwards.
struct GlyphBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  int Width() const { return x1 - x0; }
  int Height() const { return y1 - y0; }
};

struct FontMetrics {
  float ascent = 0.0f;   // pixels above the baseline
  float descent = 0.0f;  // pixels below it, negative
  float lineGap = 0.0f;
};

class Font {
 public:
  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // False when the file is missing or is not a font; the caller decides what to log.
  bool Load(const std::filesystem::path& path);
  bool Loaded() const;

  int GlyphIndex(char32_t codepoint) const;  // 0: the font has no such glyph (its "missing" box)
  float ScaleForEm(float pixels) const;      // font units to pixels for an em of `pixels`
  FontMetrics Metrics(float scale) const;
  float Advance(int glyph, float scale) const;
  GlyphBox Box(int glyph, float scale) const;
  // Coverage, one byte per pixel, rows `stride` bytes apart, the box's size.
  void Render(int glyph, float scale, std::uint8_t* out, int width, int height, int stride) const;

 private:
  struct Face;
  std::unique_ptr<Face> face_;
};

}  // namespace engine
