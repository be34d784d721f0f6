// Which gold counter a catcher sits on.
#pragma once

#include <cstdint>

namespace game {

enum class GoldPoolView : int32_t {
  MainView = 0,  // the main screen's counter: credits the saved balance
  GameView = 1,  // the in-play counter: credits the level
};

}  // namespace game
