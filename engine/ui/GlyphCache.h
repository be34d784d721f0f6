// Glyphs by character and size bucket, rasterised on first use onto one glyph page per bucket: from
// the main font (DejaVu Sans), or the fallback (WenQuanYi Micro Hei, for Chinese) when it lacks one.
#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/GlyphPage.h"

#include <filesystem>

namespace engine {

struct Glyph {
  float advance = 0.0f;  // pixels at the bucket's size
  GlyphBox box;          // at the bucket's size
  int page = -1;         // -1: nothing to draw (a space, or no room left on the page)
  PagePlace place;
};

class GlyphCache {
 public:
  // Shipped under the asset root, cut to the game's characters (scripts/subset-fonts); a relative
  // font path is read from the asset root when the font is first needed.
  static constexpr const char* kMainFontFile = "Fonts/DejaVuSans.ttf";
  static constexpr const char* kFallbackFontFile = "Fonts/WenQuanYiMicroHei.ttf";

  // The size a font size is rasterised at; quads scale it to the exact size.
  static int BucketFor(float fontSize);
  static const Glyph& Get(char32_t codepoint, int bucket);
  // Of the main font at the bucket's size; all zero without a font.
  static FontMetrics Metrics(int bucket);

  // The fonts from now on; glyphs and pages made so far are dropped.
  static void SetFontFiles(std::filesystem::path main, std::filesystem::path fallback);
  static const GlyphPage& Page(int index);
  // Hands every page that changed to the texture registry.
  static void Flush();
  // Changes whenever the fonts do: layouts made before are stale.
  static int Generation();
};

}  // namespace engine
