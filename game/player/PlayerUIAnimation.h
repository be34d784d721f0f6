// Moves a ship between its fixed menu positions; and two small template helpers, RadiusReset and Follow.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/math/Vector.h"

#include <cstdint>

namespace engine {
class GameObject;
class SphereCollider;
}  // namespace engine

namespace game {

enum class PlayerUIAnimationType : int32_t { normal = 0, ui01 = 1, ui02 = 2, ui03 = 3, ui04 = 4, end = 5, init = 6 };

class PlayerUIAnimation : public engine::Behaviour {
 public:
  static constexpr engine::Vector3 POSITION_PLAYER_INIT{0.0f, 0.0f, -30.0f};
  static constexpr engine::Vector3 POSITION_PLAYER_Normal{0.0f, 0.0f, 0.0f};
  static constexpr engine::Vector3 POSITION_PLAYER_UI01{0.0f, 0.0f, -1.4f};
  static constexpr engine::Vector3 POSITION_PLAYER_UI02{0.0f, 0.0f, 2.0f};
  static constexpr engine::Vector3 POSITION_PLAYER_UI03{0.0f, 0.0f, 2.0f};
  static constexpr engine::Vector3 POSITION_PLAYER_UI04{0.0f, 0.0f, 2.0f};
  static constexpr engine::Vector3 POSITION_PLAYER_END{0.0f, 0.0f, 20.0f};

  // At once, with the equipped weapon brought along.
  void SetInitPosition();
  void SetAnimation(PlayerUIAnimationType p_type);

 private:
  // The `end` and `init` moves leave the screen: the ship keeps its x and goes to the z of their
  // position counted from the camera rig, out of the visible field above or below.
  static engine::Vector3 OffScreen(engine::Vector3 p_from, engine::Vector3 p_position);
};

// Keeps a bullet's sphere at the template's radius each time it comes back from the pool.
class RadiusReset : public engine::Behaviour {
 public:
  float radius = 0.5f;
  void OnEnable() override;

 private:
  engine::Ref<engine::SphereCollider> _circleCollider2D;
};

// Trails its object behind a target, closing in once it is farther than `distance`.
class Follow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  float distance = 1.0f;
  void Update() override;
};

}  // namespace game
