// A chase camera: follows its target from behind and above with smoothing, and a short shake. Put
// on a camera of its own; the game's top-down camera does not chase.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "engine/platform/Random.h"

namespace engine {
class GameObject;
}

namespace game {

class CameraFollow : public engine::Behaviour {
 public:
  static constexpr float kShakeSeconds = 0.2f;
  static constexpr float kShakeReach = 0.05f;
  static constexpr float kNormalDistanceSpeed = 30.0f;

  static inline CameraFollow* instace = nullptr;  // spelled so

  engine::Ref<engine::GameObject> target;
  float angle = 15.0f;  // pitch, degrees
  float distance = -4.0f;
  float height = 2.5f;
  engine::Vector3 posCamera;
  engine::Vector3 angleCam;
  bool shake = false;
  float _speed_distance = kNormalDistanceSpeed;
  float _height_add = 0.0f;

  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void Reset();
  void ActiveShake();
  // Whatever is asked for, the normal speed comes back.
  void SetNormalDistance(float p_speed);

 private:
  void Chase(engine::Vector3 aim);
  void Behind(engine::Vector3 aim);
  void PlaceWithPitch();
  engine::Routine Shake();

  engine::RandomStream shakeDraws_{0x5368616b65ull};  // a look: never the game's draws
};

}  // namespace game
