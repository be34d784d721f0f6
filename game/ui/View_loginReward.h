// The seven-day login reward: the cycle's days with their rewards, today's marked, the taken ones
// ticked; collect takes today's once.
#pragma once

#include "engine/Ref.h"
#include "game/ui/ClosablePanel.h"

#include <array>
#include <cstdint>

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class WuQiIcon;

class View_loginReward : public ClosablePanel {
 public:
  static constexpr int32_t kDayLabel = 350;  // "Day {0}"

  // Opened by the screen manager at start (the day's reward not yet taken): when it closes it leads
  // on to the idle income. ("auto" in the screen flow; a C++ keyword.)
  static inline bool auto_ = false;

  std::array<engine::Ref<engine::Toggle>, 7> days;
  std::array<engine::Ref<engine::Text>, 7> counts;
  std::array<engine::Ref<engine::GameObject>, 7> tag_get;
  engine::Ref<WuQiIcon> icon_day7;
  engine::Ref<engine::GameObject> bt_get;
  engine::Ref<engine::GameObject> text_tomorrow;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Credits and saves today's reward, then hides and shows it in the reward pop-up.
  void ClickGetCallback();

 private:
  void ShowDays();
};

}  // namespace game
