// TrueType fonts through stb_truetype; the one place its implementation is compiled.
#include "engine/ui/Font.h"

#include "engine/platform/FileIO.h"

#include <optional>
#include <string>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {

// Keeps the font file's bytes together with the stb state that points into them, out of the
// header's sight. Load must succeed before anything is measured or drawn, since those calls read
// through face_, which is null until then. A caller takes a scale from ScaleForEm and passes the
// same one to Metrics, Advance, Box and Render, so that the results agree in pixels.
struct Font::Face {
  std::string bytes;  // stb reads the file in place: it lives as long as the face
  stbtt_fontinfo info{};
};

Font::Font() = default;
// Defined here because unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

bool Font::Load(const std::filesystem::path& path) {
  // The old face goes first, so a failed load leaves no font, not the previous one.
  face_.reset();
  // A CJK font is several MB; the limit only keeps a device or a huge file out.
  constexpr size_t kFontLimit = size_t{64} << 20;
  std::optional<std::string> bytes = ReadWholeFile(path, nullptr, kFontLimit);
  if (!bytes) return false;
  auto face = std::make_unique<Face>();
  // The bytes reach their final home before stb sees them, as info keeps a raw pointer to them.
  // Moving the unique_ptr later does not move the Face.
  face->bytes = std::move(*bytes);
  const auto* data = reinterpret_cast<const unsigned char*>(face->bytes.data());
  const int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0 || stbtt_InitFont(&face->info, data, offset) == 0) return false;
  face_ = std::move(face);
  return true;
}

bool Font::Loaded() const { return face_ != nullptr; }

int Font::GlyphIndex(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
}

float Font::ScaleForEm(float pixels) const { return stbtt_ScaleForMappingEmToPixels(&face_->info, pixels); }

FontMetrics Font::Metrics(float scale) const {
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &lineGap);
  return {static_cast<float>(ascent) * scale, static_cast<float>(descent) * scale, static_cast<float>(lineGap) * scale};
}

float Font::Advance(int glyph, float scale) const {
  int advance = 0;
  int bearing = 0;
  stbtt_GetGlyphHMetrics(&face_->info, glyph, &advance, &bearing);
  return static_cast<float>(advance) * scale;
}

GlyphBox Font::Box(int glyph, float scale) const {
  GlyphBox box;
  stbtt_GetGlyphBitmapBox(&face_->info, glyph, scale, scale, &box.x0, &box.y0, &box.x1, &box.y1);
  return box;
}

void Font::Render(int glyph, float scale, std::uint8_t* out, int width, int height, int stride) const {
  stbtt_MakeGlyphBitmap(&face_->info, out, width, height, stride, scale, scale, glyph);
}

}  // namespace engine
