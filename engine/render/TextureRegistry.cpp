// Texture pictures by id.
#include "engine/render/TextureRegistry.h"

#include "engine/Log.h"

#include <vector>

namespace engine {
namespace {

struct Entry {
  Image image;
  int version = 1;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

// Ids are indices into the entries, so kNoTexture and other negative ids fail here.
bool Known(TextureId id) { return id >= 0 && static_cast<size_t>(id) < Entries().size(); }

}  // namespace

TextureId TextureRegistry::Add(Image image) {
  Entries().push_back({std::move(image), 1});
  return static_cast<TextureId>(Entries().size() - 1);
}

void TextureRegistry::Update(TextureId id, Image image) {
  if (!Known(id)) {
    Log::Error("texture {} does not exist; update ignored", id);
    return;
  }
  Entry& entry = Entries()[static_cast<size_t>(id)];
  entry.image = std::move(image);
  ++entry.version;
}

// The pointer is into the entries: a later Add may move them and Clear destroys them, so fetch it
// again instead of keeping it.
const Image* TextureRegistry::Find(TextureId id) {
  return Known(id) ? &Entries()[static_cast<size_t>(id)].image : nullptr;
}

// Versions start at 1, which keeps 0 free to mean an unknown id.
int TextureRegistry::Version(TextureId id) { return Known(id) ? Entries()[static_cast<size_t>(id)].version : 0; }

int TextureRegistry::Count() { return static_cast<int>(Entries().size()); }

// Ids start again at 0 afterwards, so an id kept from before may name a different texture.
void TextureRegistry::Clear() { Entries().clear(); }

}  // namespace engine
