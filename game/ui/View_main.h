// The main screen, as far as it stands now: it says which level a tap starts.
#pragma once

#include "engine/Ref.h"
#include "game/ui/ViewPanel.h"

namespace engine {
class Text;
}

namespace game {

class View_main : public ViewPanel {
 public:
  static constexpr int32_t kStartText = 200;  // "Tap to play level {0}"

  engine::Ref<engine::Text> text_start;

  void OnEnable() override;
};

}  // namespace game
