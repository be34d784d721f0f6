// Colours written as "#rrggbb" or "#rrggbbaa", as layouts and the <color> tag give them.
#pragma once

#include "engine/render/Color.h"

#include <optional>
#include <string_view>

namespace engine {

std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
