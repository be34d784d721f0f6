// What the limited-time event's two screens share: the points, the time left (ticking each second),
// the exchange button, and the close buttons that may bring a full-screen ad.
#pragma once

#include "engine/Ref.h"
#include "game/ui/ClosablePanel.h"

#include <cstdint>
#include <span>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class GameData;

class EventPanel : public ClosablePanel {
 public:
  static constexpr int32_t kTimeLeftText = 95;  // "Time left: "
  static constexpr int32_t kAdChancePercent = 50;

  engine::Ref<engine::GameObject> bt_close_;
  engine::Ref<engine::Button> bt_get;
  engine::Ref<engine::Text> bt_get_label;
  engine::Ref<engine::Text> text_money;
  engine::Ref<engine::Text> text_time;

  void Awake() override;
  // Shown any way: the points, the screen's own widgets and the timer, from the record as it is now.
  void OnEnable() override;
  // Hidden any way (its close buttons, the back key): the timer stops.
  void OnDisable() override;

  // Opens the screen (p_first is ignored: the callers pass false).
  void Show(bool p_first);
  using ViewPanel::Show;
  // Each second while shown: the time left; once the phase is over the timer stops and hides.
  void ActiveMoneyTime();
  // Tap sound, hide, then a full-screen ad about every second time.
  void ClickCloseCallback() override;

 protected:
  EventPanel() { hideWhenCreated_ = true; }
  std::span<const engine::Operation> Operations() const override;
  // The screen's own widgets, from what the record says now.
  virtual void Refresh(const GameData& data) = 0;
  // The stage this screen shows is still the record's.
  virtual bool ShowsCurrentStage(const GameData& /*data*/) const { return true; }
  // The stage's end noticed by this screen's timer, or the stage moved on while it was open.
  virtual void PhaseEnded() {}
  void RefreshPoints(const GameData& data);
};

}  // namespace game
