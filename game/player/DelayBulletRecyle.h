// Releases an area bullet a moment after it hit a block, so it still reaches the blocks around.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

class PatternBullet;

class DelayBulletRecyle : public engine::Behaviour {
 public:
  static constexpr float kDelay = 0.1f;

  engine::Ref<PatternBullet> _bullet;
  // On an area bullet's template: its resting radius. A block that takes the bullet's hit widens the
  // bullet's sphere past it, and that starts the release. 0: only `Get` starts it.
  float watchRadius = 0.0f;

  // A second hit within the delay keeps the first timer. The timer belongs to this flight of the
  // bullet: released earlier by anyone else, the bullet's next flight starts clean.
  static void Get(PatternBullet* p_bullet);

  void LateUpdate() override;
  void OnDisable() override { pending_ = false; }

 private:
  engine::Routine ReleaseLater();

  bool pending_ = false;
};

}  // namespace game
