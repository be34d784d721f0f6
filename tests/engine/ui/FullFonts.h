// The engine's tests draw with the whole fonts the shipped ones are cut from (fonts-dejavu-core,
// fonts-wqy-microhei), so their sample texts need not be among the game's characters.
#pragma once

#include "engine/ui/GlyphCache.h"

namespace engine {

inline constexpr const char* kFullMainFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kFullFallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

inline void UseFullFonts() { GlyphCache::SetFontFiles(kFullMainFont, kFullFallbackFont); }

}  // namespace engine
