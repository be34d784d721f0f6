// Hex colour parsing.
#include "engine/ui/HexColor.h"

#include <charconv>

namespace engine {
namespace {

// Reads a colour's hex digits pair by pair into floats from 0 to 1; one bad pair voids the whole
// colour.
std::optional<float> Channel(std::string_view two) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
  // from_chars stops at the first character that is no digit, so only the end check rejects "1g".
  if (error != std::errc() || end != two.data() + two.size()) return std::nullopt;
  return static_cast<float>(value) / 255.0f;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // Seven characters give three pairs, so alpha keeps its preset 1.0: "#ff8000" becomes 1, about
  // 0.502, 0, 1.
  for (size_t i = 0; 1 + 2 * i < text.size(); ++i) {
    const std::optional<float> channel = Channel(text.substr(1 + 2 * i, 2));
    if (!channel) return std::nullopt;
    channels[i] = *channel;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
