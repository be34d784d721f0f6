// The door sequence: open, glow, draw the ship in, and win a moment later.
#include "game/level/LevelLight.h"

#include "engine/GameObject.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/level/LevelManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace {

constexpr engine::Vector3 kOutOfSight{3000.0f, 3000.0f, 0.0f};
constexpr engine::Vector3 kShrunk{0.3f, 0.3f, 0.3f};
constexpr engine::Vector3 kShipScale{0.85f, 0.85f, 0.85f};

Player* Ship() { return PlayerManager::Required().player.Get(); }

}  // namespace

// Invoke finds its target by these names, so a method started through Invoke in this class needs
// an entry here.
std::span<const engine::Operation> LevelLight::Operations() const {
  static constexpr engine::Operation kOperations[] = {
      {"Over", &engine::CallOperation<&LevelLight::Over>},
      {"DelayWin", &engine::CallOperation<&LevelLight::DelayWin>},
  };
  return kOperations;
}

void LevelLight::Awake() {
  RegisterInstance(this);
  if (mDoor) mDoor->SetActive(true);
  if (mSprite) mSprite->GetGameObject().SetActive(false);
}

void LevelLight::OnDestroy() { UnregisterInstance(this); }

void LevelLight::OpenDoor() {
  LevelManager& level = LevelManager::Required();
  // The level's end check repeats every second and may call again while the door is opening; the
  // flag, which is not cleared here, keeps the sequence from restarting.
  if (opening || !level.leveling) return;
  // From here LevelManager::HitPlayer ignores hits, while leveling stays true because Win does
  // nothing without it.
  opening = true;
  level.event_door_open.SendEvent();
  if (mDoor) mDoor->SetActive(false);
  ShowGlow();
  if (mAni) mAni->Play(kAnimation);
  Invoke("Over", kOverDelay);
}

// The animator only keeps time, so the glow's fade-in over the light animation is a tween.
void LevelLight::ShowGlow() {
  if (!mSprite) return;
  engine::SpriteRenderer& glow = *mSprite;
  glow.GetGameObject().SetActive(true);
  // Fully transparent before the tween starts, so the glow does not flash at full strength.
  glow.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  const float seconds = mAni ? mAni->CurrentStateLength() : kOverDelay;
  engine::Tween::Value(
      0.0f, 1.0f, seconds,
      [sprite = mSprite](float alpha) {
        sprite->SetColor({1.0f, 1.0f, 1.0f, alpha});
      },
      &glow);
}

void LevelLight::Over() {
  Player* const ship = Ship();
  // With no ship to draw in, the sequence skips to its end, so the level is still won.
  if (ship == nullptr) {
    AnimationEnd();
    return;
  }
  // The mover is off so that only the tween sets the ship's position.
  if (ship->mAgent) ship->mAgent->SetEnabled(false);
  engine::Transform& transform = ship->GetTransform();
  // The move takes 0.3 s and the shrink 0.25 s, so the ship is small just before it arrives; only
  // the move's completion carries the sequence on.
  engine::Tween::Move(transform, GetTransform().Position(), kMoveInSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([door = engine::Ref<LevelLight>(this)] {
        if (door) door->AnimationEnd();
      });
  engine::Tween::Scale(transform, kShrunk, kShrinkSeconds);
}

// The ship regains its size out of view, ready for later use. From opening to Win takes about 1 +
// 0.3 + 0.5 = 1.8 s with a ship.
void LevelLight::AnimationEnd() {
  if (Player* ship = Ship()) {
    ship->GetTransform().SetPosition(kOutOfSight);
    ship->GetTransform().SetLocalScale(kShipScale);
  }
  Invoke("DelayWin", kWinDelay);
}

void LevelLight::DelayWin() {
  Player* const ship = Ship();
  if (ship != nullptr && ship->wuAnimation) ship->wuAnimation->SetActive(false);
  LevelManager::Required().Win();
}

}  // namespace game
