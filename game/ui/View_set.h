// The settings panel: one switch for music and effects together, one for vibration, and during a
// level a home button that abandons it. A tap on the panel outside its controls closes it.
#pragma once

#include "engine/Ref.h"
#include "game/core/SingleInstance.h"
#include "game/ui/ViewPanel.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace game {

class View_set : public ViewPanel, public SingleInstance<View_set> {
 public:
  engine::Ref<engine::Toggle> shake;
  engine::Ref<engine::Toggle> sound;
  engine::Ref<engine::GameObject> home;
  engine::Ref<engine::GameObject> touch;  // the hint, not driven by code

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ShakeCallback(bool p_on);
  void SoundCallback(bool p_on);
  void ClickCallback();
  void ClickHomeCallback();
  bool OnBackKey() override;

 private:
  bool pausedLevel_ = false;
};

}  // namespace game
