// Lazy font loading, the glyph table and the pages glyphs are drawn onto.
#include "engine/ui/GlyphCache.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// Turns a character and a size bucket into a picture on a glyph page, made once and then looked
// up. Get picks the font, main before fallback, and Make measures the glyph, reserves room,
// rasterises it and writes it to its bucket's page. Canvas::Build calls Flush after the widgets
// have asked for their glyphs, so that new ones are uploaded. All of it shares one Cache, which
// SetFontFiles replaces whole under a higher generation number.
constexpr std::array<int, 8> kBuckets = {16, 24, 32, 48, 64, 96, 128, 192};

struct FontSlot {
  std::filesystem::path path;
  Font font;
  bool tried = false;
};

struct Cache {
  FontSlot main;
  FontSlot fallback;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  std::vector<std::unique_ptr<GlyphPage>> pages;
  // Index into pages, -1 until the bucket first needs one. Needs a -1 for each bucket: an entry
  // left out would be 0, which is a real page index.
  std::array<int, kBuckets.size()> bucketPage{-1, -1, -1, -1, -1, -1, -1, -1};
  std::array<bool, kBuckets.size()> fullLogged{};
  std::vector<std::uint8_t> coverage;  // scratch for one glyph's picture
  int generation = 0;
};

std::unique_ptr<Cache> MakeCache(std::filesystem::path main, std::filesystem::path fallback, int generation) {
  auto cache = std::make_unique<Cache>();
  cache->main.path = std::move(main);
  cache->fallback.path = std::move(fallback);
  cache->generation = generation;
  return cache;
}

std::unique_ptr<Cache>& SharedSlot() {
  static std::unique_ptr<Cache> cache = MakeCache(GlyphCache::kMainFontFile, GlyphCache::kFallbackFontFile, 0);
  return cache;
}

Cache& Shared() { return *SharedSlot(); }

std::filesystem::path FontFile(const std::filesystem::path& path) {
  return path.is_relative() ? Resources::AssetRoot() / path : path;
}

// Loads on first use, and says once when the file is not there and what that means.
const Font* Ready(FontSlot& slot, const char* role, const char* consequence) {
  if (!slot.tried) {
    // Set before loading, so a missing font is tried and logged once, not again for each glyph.
    slot.tried = true;
    const std::filesystem::path file = FontFile(slot.path);
    if (!slot.font.Load(file)) Log::Error("{} font '{}' missing or unreadable: {}", role, file.string(), consequence);
  }
  return slot.font.Loaded() ? &slot.font : nullptr;
}

const Font* Main(Cache& cache) { return Ready(cache.main, "main", "text draws as nothing"); }
const Font* Fallback(Cache& cache) {
  return Ready(cache.fallback, "fallback", "characters the main font lacks draw as boxes");
}

int BucketSlot(int bucket) {
  for (size_t i = 0; i < kBuckets.size(); ++i) {
    if (kBuckets[i] == bucket) return static_cast<int>(i);
  }
  // Reached only for a size outside the table; what BucketFor returns is always found above.
  return static_cast<int>(kBuckets.size()) - 1;
}

GlyphPage& PageFor(Cache& cache, int slot) {
  int& index = cache.bucketPage[static_cast<size_t>(slot)];
  if (index < 0) {
    // Pages are held by pointer, so a reference to one stays good while the vector grows.
    cache.pages.push_back(std::make_unique<GlyphPage>());
    index = static_cast<int>(cache.pages.size()) - 1;
  }
  return *cache.pages[static_cast<size_t>(index)];
}

// Rasterises `glyph` of `font` at the bucket's size onto the bucket's page.
Glyph Make(Cache& cache, const Font& font, int glyph, int bucket) {
  const float scale = font.ScaleForEm(static_cast<float>(bucket));
  Glyph made;
  made.advance = font.Advance(glyph, scale);
  made.box = font.Box(glyph, scale);
  const int width = made.box.Width();
  const int height = made.box.Height();
  // A glyph with no picture, such as a space, keeps its advance but takes no room on a page.
  if (width <= 0 || height <= 0) return made;
  const int slot = BucketSlot(bucket);
  GlyphPage& page = PageFor(cache, slot);
  const std::optional<PagePlace> place = page.Reserve(width, height);
  if (!place) {
    if (!cache.fullLogged[static_cast<size_t>(slot)])
      Log::Warning("glyph page for size {} is full; new glyphs draw as nothing", bucket);
    cache.fullLogged[static_cast<size_t>(slot)] = true;
    // Get stores this result too, so the glyph is not tried again, and its advance still moves the
    // pen.
    return made;
  }
  // The scratch buffer is reused between glyphs and zeroed here; its rows are packed, so the
  // stride passed below is the width.
  cache.coverage.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  font.Render(glyph, scale, cache.coverage.data(), width, height, width);
  page.Write(*place, cache.coverage.data());
  made.page = cache.bucketPage[static_cast<size_t>(slot)];
  made.place = *place;
  return made;
}

}  // namespace

int GlyphCache::BucketFor(float fontSize) {
  for (const int bucket : kBuckets) {
    // Rounds up to the next bucket: size 33 uses 48, and anything above 192 falls through to 192.
    if (fontSize <= static_cast<float>(bucket)) return bucket;
  }
  return kBuckets.back();
}

const Glyph& GlyphCache::Get(char32_t codepoint, int bucket) {
  static const Glyph nothing;
  Cache& cache = Shared();
  // The bucket fills the high 32 bits and the codepoint the low ones, so sizes never collide: 'A'
  // (65) at bucket 16 gives 0x1000000041.
  const std::uint64_t key = (static_cast<std::uint64_t>(bucket) << 32) | codepoint;
  if (const auto found = cache.glyphs.find(key); found != cache.glyphs.end()) return found->second;
  const Font* main = Main(cache);
  if (main == nullptr) return nothing;
  const Font* font = main;
  int glyph = main->GlyphIndex(codepoint);
  if (glyph == 0) {
    const Font* fallback = Fallback(cache);
    const int other = fallback != nullptr ? fallback->GlyphIndex(codepoint) : 0;
    // When neither font has the character, glyph 0 of the main font stays chosen, its "missing"
    // box.
    if (other != 0) {
      font = fallback;
      glyph = other;
    }
  }
  // References into an unordered_map survive rehashing, so the returned glyph stays valid until
  // SetFontFiles drops the cache.
  return cache.glyphs.emplace(key, Make(cache, *font, glyph, bucket)).first->second;
}

FontMetrics GlyphCache::Metrics(int bucket) {
  // Line metrics come from the main font alone, so a fallback character does not change them.
  const Font* main = Main(Shared());
  if (main == nullptr) return {};
  return main->Metrics(main->ScaleForEm(static_cast<float>(bucket)));
}

void GlyphCache::SetFontFiles(std::filesystem::path main, std::filesystem::path fallback) {
  std::unique_ptr<Cache>& cache = SharedSlot();
  // The new cache is built before the assignment destroys the old one, so the old generation can
  // still be read. References handed out by Get and Page end here, except the shared empty glyph.
  cache = MakeCache(std::move(main), std::move(fallback), cache->generation + 1);
}

const GlyphPage& GlyphCache::Page(int index) { return *Shared().pages[static_cast<size_t>(index)]; }

void GlyphCache::Flush() {
  for (const auto& page : Shared().pages) page->Upload();
}

int GlyphCache::Generation() { return Shared().generation; }

}  // namespace engine
