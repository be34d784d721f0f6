// Shelf packing of pictures onto atlas pages.
#include "engine/render/TextureAtlas.h"

#include "engine/Log.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Pixels added on each side of a picture: one of 10x6 takes a cell of 12x8.
constexpr int kBorder = 1;

// Copies the picture into the page at (x, y), then repeats its outermost pixels one step outward.
void Blit(const Image& picture, Image& page, int x, int y) {
  // Clamping sends a position outside the picture to its nearest edge pixel, so border and corners
  // need no code of their own. It needs a picture of at least 1x1, which Pack checks beforehand.
  const auto source = [&](int px, int py) {
    const int cx = std::clamp(px, 0, picture.width - 1);
    const int cy = std::clamp(py, 0, picture.height - 1);
    return &picture.rgba[(static_cast<size_t>(cy) * static_cast<size_t>(picture.width) + static_cast<size_t>(cx)) * 4];
  };
  for (int py = -kBorder; py < picture.height + kBorder; ++py) {
    for (int px = -kBorder; px < picture.width + kBorder; ++px)
      std::memcpy(page.Pixel(x + px, y + py), source(px, py), 4);
  }
}

}  // namespace

TextureAtlas::TextureAtlas(int pageSize) : pageSize_(std::max(pageSize, 1)) {}

bool TextureAtlas::Pack(const Image& picture, Sprite& sprite) {
  const int cellWidth = picture.width + 2 * kBorder;
  const int cellHeight = picture.height + 2 * kBorder;
  // Blit trusts width and height when it reads the pixels, so the buffer must hold exactly four
  // bytes for each of them.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4) {
    Log::Error("atlas: picture of sprite '{}' is empty or malformed; not packed", sprite.name);
    return false;
  }
  // Tested before Reserve, which does not check a fresh page again: a larger cell would be written
  // past the page's edge.
  if (cellWidth > pageSize_ || cellHeight > pageSize_) {
    Log::Error("atlas: sprite '{}' ({}x{}) does not fit a {}-pixel page; not packed", sprite.name, picture.width,
               picture.height, pageSize_);
    return false;
  }
  const Place place = Reserve(cellWidth, cellHeight);
  // Reserve places cells on the last page only, so the place it returned belongs to this one.
  Page& page = pages_.back();
  const int x = place.x + kBorder;
  const int y = place.y + kBorder;
  Blit(picture, page.image, x, y);
  page.changed = true;
  const float size = static_cast<float>(pageSize_);
  sprite.atlasPage = page.texture;
  // The rectangle leaves the border out: a picture 10 wide in the first cell of a 1024-pixel page
  // spans 1/1024 to 11/1024.
  sprite.uvMin = {static_cast<float>(x) / size, static_cast<float>(y) / size};
  sprite.uvMax = {static_cast<float>(x + picture.width) / size, static_cast<float>(y + picture.height) / size};
  if (sprite.width == 0 && sprite.height == 0) {
    sprite.width = picture.width;
    sprite.height = picture.height;
  }
  return true;
}

// Earlier shelves and pages are not revisited, so room left on them stays empty. On a 100-pixel
// page a 60x20 cell goes to (0, 0); a 50x30 cell no longer fits beside it, since 60 + 50 > 100,
// and opens a shelf at (0, 20).
TextureAtlas::Place TextureAtlas::Reserve(int cellWidth, int cellHeight) {
  Page* page = pages_.empty() ? &NewPage() : &pages_.back();
  if (page->shelfX + cellWidth > pageSize_) {
    page->shelfY += page->shelfHeight;
    page->shelfX = 0;
    page->shelfHeight = 0;
  }
  if (page->shelfY + cellHeight > pageSize_) page = &NewPage();
  const Place place{page->shelfX, page->shelfY};
  page->shelfX += cellWidth;
  // The current shelf may still grow taller, because nothing lies below it yet.
  page->shelfHeight = std::max(page->shelfHeight, cellHeight);
  return place;
}

TextureAtlas::Page& TextureAtlas::NewPage() {
  // The reference holds until the next page is added, since growing the vector may move the pages.
  Page& page = pages_.emplace_back();
  page.image = Image(pageSize_, pageSize_);
  // Registered while still blank, so Pack has a texture id to give to sprites; the pixels follow
  // with Commit.
  page.texture = TextureRegistry::Add(page.image);
  return page;
}

void TextureAtlas::Commit() {
  for (Page& page : pages_) {
    // However many pictures a page took since the last call, it is handed over once.
    if (!page.changed) continue;
    TextureRegistry::Update(page.texture, page.image);
    page.changed = false;
  }
}

}  // namespace engine
