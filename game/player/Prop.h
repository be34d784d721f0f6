// One dropped power-up: drifts over the field bouncing on the visible bounds, times out and blinks
// away, or is picked up by the ship.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "game/player/PropType.h"

namespace engine {
class GameObject;
}

namespace game {

class Prop : public engine::Behaviour {
 public:
  static constexpr int kBlinks = 12;
  static constexpr float kBlinkHalf = 0.1f;  // seconds hidden, then seconds shown

  PropType type = PropType::HuoLi_QiangHua;
  float _timeOfDuration = 10.0f;
  float _speed = 3.0f;
  engine::Vector3 _direction{0.0f, -1.0f, 0.0f};
  float _directionX = 0.0f;
  float _directionY = 0.0f;
  engine::Ref<engine::GameObject> animationP;  // "aniP", the visuals, scaled to blink

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void Play();
  // Picked up by the ship.
  void Recycle();
  void Recycle_auto();
  // Ends this life's timeout and blink and shows the visuals whole (every recycle and every drop).
  void StopLife();
  bool IsBlinking() const { return blink_ != 0; }

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  engine::Routine Blink();
  void SetVisualScale(float p_scale);
  void Bounce();

  engine::RoutineId blink_ = 0;
};

}  // namespace game
