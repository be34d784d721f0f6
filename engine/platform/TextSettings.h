// Settings whose values are texts (addresses), which the int settings store cannot hold: "key=text"
// lines in the file "text_settings" of the data folder, put there by the publisher or a test and
// only read by the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextSettings {
 public:
  static constexpr std::string_view kFileName = "text_settings";

  // The text of `key`; nullopt without a data folder, a file or the key.
  static std::optional<std::string> Get(std::string_view key);
};

}  // namespace engine
