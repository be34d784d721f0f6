// The settings panel, as far as it stands now: shown during play it holds the game still.
#pragma once

#include "engine/Ref.h"
#include "game/ui/ViewPanel.h"

namespace engine {
class Text;
}

namespace game {

class View_set : public ViewPanel {
 public:
  static constexpr int32_t kPausedText = 202;  // "Paused: tap to play on"

  engine::Ref<engine::Text> text_paused;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
