// The camera rig: carries the main camera and, while a level runs, the ship.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Vector.h"
#include "game/core/SingleInstance.h"

namespace engine {
class GameObject;
}

namespace game {

class CameraCtrl : public engine::Behaviour, public SingleInstance<CameraCtrl> {
 public:
  static constexpr engine::Vector3 kRestPosition{0.0f, 10.0f, 0.0f};
  // Half the visible height in world units.
  static constexpr float kOrthographicSize = 12.0f;
  // The visible field, in world units: the picture is always 9:16.
  static constexpr float kViewHeight = 2.0f * kOrthographicSize;
  static constexpr float kViewWidth = kViewHeight * 9.0f / 16.0f;

  void Awake() override;
  void OnDestroy() override;
  // Back to rest; a move still running would carry the rig away again, so it ends here.
  void ResetPosition();

  // The rig with its child camera looking straight down, and the ground the touch ray hits.
  static CameraCtrl& CreateRig(engine::GameObject* parent = nullptr);
};

}  // namespace game
