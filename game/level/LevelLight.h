// The exit door: opens when the level is cleared, takes the ship in and wins the level.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/core/SingleInstance.h"

#include <string_view>

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LevelLight : public engine::Behaviour, public SingleInstance<LevelLight> {
 public:
  static constexpr std::string_view kAnimation = "levelLight";
  static constexpr float kOverDelay = 1.0f;
  static constexpr float kMoveInSeconds = 0.3f;
  static constexpr float kShrinkSeconds = 0.25f;
  static constexpr float kWinDelay = 0.5f;

  engine::Ref<engine::SpriteRenderer> mSprite;  // the glow
  engine::Ref<engine::Animator> mAni;
  engine::Ref<engine::GameObject> mDoor;
  bool opening = false;

  void Awake() override;
  void OnDestroy() override;
  // Once per level, and only while the level is being played.
  void OpenDoor();
  void Over();
  void AnimationEnd();
  void DelayWin();

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  void ShowGlow();
};

}  // namespace game
