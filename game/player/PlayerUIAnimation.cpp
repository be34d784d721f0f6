// The ship's menu moves, and the bullet radius reset and the follower used by templates.
#include "game/player/PlayerUIAnimation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tween.h"
#include "game/level/CameraCtrl.h"
#include "game/player/PlayerManager.h"
#include "game/player/PropManager.h"
#include "game/player/WuQi.h"

namespace game {

// Places ships at fixed points, or slides them there with a tween, and holds two small helpers for
// bullets and followers. A menu move replaces the one still running, and the moves that leave the
// screen are measured from the camera. Follow works without tweens, by closing part of the gap
// each frame.
void PlayerUIAnimation::SetInitPosition() {
  GetTransform().SetPosition(POSITION_PLAYER_INIT);
  const PlayerManager& manager = PlayerManager::Required();
  if (manager.wuQi) manager.wuQi->GetTransform().SetPosition(GetTransform().Position());
}

void PlayerUIAnimation::SetAnimation(PlayerUIAnimationType p_type) {
  engine::Transform& ship = GetTransform();
  // Two moves running on one transform would pull it towards different targets.
  engine::Tween::Kill(ship);
  engine::Vector3 target = engine::Vector3::Zero();
  float seconds = 1.0f;
  switch (p_type) {
    case PlayerUIAnimationType::normal:
      target = POSITION_PLAYER_Normal;
      break;
    case PlayerUIAnimationType::ui01:
      target = POSITION_PLAYER_UI01;
      break;
    case PlayerUIAnimationType::ui02:
      target = POSITION_PLAYER_UI02;
      break;
    case PlayerUIAnimationType::ui03:
      target = POSITION_PLAYER_UI03;
      break;
    case PlayerUIAnimationType::ui04:
      target = POSITION_PLAYER_UI04;
      break;
    case PlayerUIAnimationType::end:
      // Sends the companion off with its own `init` move, a case that does not come back here.
      PropManager::Required().ClearPlayer2();
      target = OffScreen(ship.Position(), POSITION_PLAYER_END);
      seconds = 5.0f;
      break;
    case PlayerUIAnimationType::init:
      target = OffScreen(ship.Position(), POSITION_PLAYER_INIT);
      // Equal to kPlayer2ExitSeconds in PropManager, which recycles the companion once this move
      // is over; change both together.
      seconds = 3.0f;
      break;
  }
  engine::Tween::Move(ship, target, seconds);
}

engine::Vector3 PlayerUIAnimation::OffScreen(engine::Vector3 p_from, engine::Vector3 p_position) {
  // With the camera at z 10, POSITION_PLAYER_END gives z 30 and POSITION_PLAYER_INIT gives z -20.
  return {p_from.x, p_position.y, CameraCtrl::Required().GetTransform().Position().z + p_position.z};
}

void RadiusReset::OnEnable() {
  if (!_circleCollider2D) _circleCollider2D = GetComponent<engine::SphereCollider>();
  if (_circleCollider2D) _circleCollider2D->SetRadius(radius);
}

void Follow::Update() {
  if (!target) return;
  engine::Transform& self = GetTransform();
  const engine::Vector3 to = target->GetTransform().Position();
  const engine::Vector3 offset = to - self.Position();
  const float d = offset.Length();
  if (d <= distance) return;
  // The step grows with the gap: at d = 4 and 0.02 s it is 0.4. From 0.2 s per frame on it would
  // pass the target, so the next line lands on it instead.
  const float step = d * 5.0f * engine::Time::DeltaTime();
  self.SetPosition(step >= d ? to : self.Position() + offset * (step / d));
}

}  // namespace game
