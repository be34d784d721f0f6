// The auxiliary weapon riding on the ship; each weapon type is its own component deriving from this.
#pragma once

#include "game/core/BehaviourBase.h"

namespace game {

class WuQi : public BehaviourBase {
 public:
  // Starts (true) or stops (false) the weapon's fire; a weapon never fires by itself.
  virtual void WuQiActive(bool p_active) { active_ = p_active; }
  bool IsFiring() const { return active_; }

 private:
  bool active_ = false;
};

}  // namespace game
