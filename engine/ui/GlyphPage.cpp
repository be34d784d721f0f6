// Row packing of glyph pictures and the page's upload.
#include "engine/ui/GlyphPage.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr int kFirstHeight = 256;
// Empty pixels around each glyph, so filtering a scaled glyph never reads its neighbour.
constexpr int kPadding = 2;

}  // namespace

GlyphPage::GlyphPage() : image_(kWidth, kFirstHeight), texture_(TextureRegistry::Add(image_)) {}

std::optional<PagePlace> GlyphPage::Reserve(int width, int height) {
  const int w = width + kPadding;
  const int h = height + kPadding;
  if (w > kWidth || h > kMaxHeight) return std::nullopt;
  if (rowX_ + w > kWidth) {
    rowY_ += rowHeight_;
    rowX_ = 0;
    rowHeight_ = 0;
  }
  while (rowY_ + h > image_.height) {
    if (image_.height >= kMaxHeight) return std::nullopt;
    Grow();
  }
  const PagePlace place{rowX_, rowY_, width, height};
  rowX_ += w;
  rowHeight_ = std::max(rowHeight_, h);
  return place;
}

void GlyphPage::Write(const PagePlace& place, const std::uint8_t* coverage) {
  for (int row = 0; row < place.height; ++row) {
    for (int column = 0; column < place.width; ++column) {
      std::uint8_t* pixel = image_.Pixel(place.x + column, place.y + row);
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = coverage[row * place.width + column];
    }
  }
  changed_ = true;
}

void GlyphPage::Upload() {
  if (!changed_) return;
  TextureRegistry::Update(texture_, image_);
  changed_ = false;
}

// Rows count from the top, so what is packed keeps its pixels; texture coordinates are worked out
// from the page's current size when quads are made.
void GlyphPage::Grow() {
  Image taller(kWidth, std::min(image_.height * 2, kMaxHeight));
  std::memcpy(taller.rgba.data(), image_.rgba.data(), image_.rgba.size());
  image_ = std::move(taller);
  changed_ = true;
}

}  // namespace engine
