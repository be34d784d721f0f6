// The result screen, as far as it stands now: a tap takes the level's gold back to the main screen.
#pragma once

#include "engine/Ref.h"
#include "game/ui/ViewPanel.h"

namespace engine {
class Text;
}

namespace game {

class View_over : public ViewPanel {
 public:
  static constexpr int32_t kContinueText = 201;  // "Tap to continue"

  engine::Ref<engine::Text> text_tap;

  void OnEnable() override;
};

}  // namespace game
