// One power-up bar of the HUD: starts full and drains over the effect's ten seconds, then leaves its slot.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class UiImage;
}

namespace game {

class BuffTimer : public engine::Component {
 public:
  // A full bar drains in this many seconds of game time.
  static constexpr float kDrainPerSecond = 0.1f;

  // Shows the bar full.
  void Set();
  void Update() override;

 private:
  engine::Ref<engine::UiImage> _bar;
};

}  // namespace game
