// Atlas pages: many small pictures packed onto a few large textures, so sprites drawn together
// share one texture and the renderer draws them in one batch.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/TextureRegistry.h"

#include <vector>

namespace engine {

struct Sprite;

// Pages are square, filled shelf by shelf (rows as tall as their tallest picture). Each picture gets a
// one-pixel border copied from its own edge, so filtering at its rim never picks up a neighbour.
class TextureAtlas {
 public:
  explicit TextureAtlas(int pageSize = 1024);

  // Copies the picture onto a page and points the sprite at that page and its rectangle there (and
  // gives it the picture's size when it has none). An empty picture, or one too large for a page, is
  // logged and leaves the sprite as it was: false.
  bool Pack(const Image& picture, Sprite& sprite);
  // Hands the pages changed since the last call to the texture registry (their versions go up).
  void Commit();

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TextureId PageTexture(int page) const { return pages_[static_cast<size_t>(page)].texture; }
  int PageSize() const { return pageSize_; }

 private:
  struct Page {
    TextureId texture = kNoTexture;
    Image image;
    int shelfX = 0;  // where the next picture goes on the current shelf
    int shelfY = 0;
    int shelfHeight = 0;
    bool changed = false;
  };
  struct Place {
    int x;
    int y;
  };

  // Where a cell of this size goes, opening a new shelf or page as needed.
  Place Reserve(int cellWidth, int cellHeight);
  Page& NewPage();

  int pageSize_;
  std::vector<Page> pages_;
};

}  // namespace engine
