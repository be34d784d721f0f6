// The core box offered after a win: watching a video opens it for one core fragment. It cannot be
// refused during its first seconds. The fragment is credited and saved the moment the video pays,
// before the box's opening plays, so nothing is lost if the screen goes away meanwhile.
#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/ui/ViewPanel.h"

#include <cstdint>
#include <span>

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class View_box_hexin : public ViewPanel {
 public:
  static constexpr float kRefuseAfter = 2.0f;
  static constexpr float kShakeSeconds = 0.8f;
  static constexpr float kBurstSeconds = 0.6f;

  engine::Ref<engine::GameObject> objNormal;
  engine::Ref<engine::GameObject> objBox;
  engine::Ref<engine::SkeletonAnimation> boxAnimator;
  engine::Ref<engine::GameObject> btClose;
  engine::Ref<engine::GameObject> btOpen;
  engine::Ref<engine::GameObject> objEffect;

  void Awake() override;
  void OnEnable() override;
  bool OnBackKey() override;

  void ShowClose();
  void ClickCloseCallback();
  void ClickOpenCallback();
  // The video paid: the fragment is credited at once (only once per showing), then the box opens.
  void BoxAdfinish();

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  engine::Routine Animation(int32_t p_id);

  bool opened_ = false;
};

}  // namespace game
