// The lottery wheel: a free spin every 6 hours and three video spins a day; a ball runs round the
// four sectors and stops on the one drawn, whose prize the reward pop-up then shows.
#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/ui/ClosablePanel.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine {
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class View_lottery : public ClosablePanel {
 public:
  static constexpr int32_t kFreeSpinLabel = 352;
  static constexpr int32_t kVideoSpinLabel = 353;
  static constexpr int32_t kVideoSpinsLeft = 354;  // "{0} left today"
  static constexpr float kSpinSeconds = 5.0f;
  static constexpr int32_t kExtraTurns = 2160;  // six turns before the sector's angle
  static constexpr float kBallRadius = 320.0f;  // wheel pixels from its centre

  engine::Ref<engine::GameObject> zhen;  // the ball that runs round
  engine::Ref<engine::GameObject> selected;
  std::array<engine::Ref<engine::Text>, 4> counts;
  engine::Ref<engine::GameObject> bt_lottery;
  engine::Ref<engine::UiImage> image_lottery;
  engine::Ref<engine::Text> time_lottery;
  engine::Ref<engine::GameObject> bt_lottery_free;
  engine::Ref<engine::Text> text_free_count;
  bool _lotterying = false;
  int32_t _lotteryAngle = 0;
  int32_t _rewardIndex = 0;

  void Awake() override;
  void OnEnable() override;
  // A spin cut short (the panel hidden under it) pays its prize at once: nothing drawn is lost.
  void OnDisable() override;

  void ClickLotteryCallback();
  void ClickLotteryFreeCallback();
  void ClickCloseCallback() override;
  void ADfinishCallback();
  void RefreshShow();
  // The wheel turns to sector p_sector, already drawn and used up by the rules.
  void Lottery(int32_t p_sector);
  // The ball's angle now, degrees counter-clockwise from the top.
  float BallAngle() const { return angle_; }

 private:
  engine::Routine TimeCalc();
  engine::Routine LotteryComplete();
  void PlaceBall(float p_angle);
  void PayPrize();
  void RefreshFreeSpinLook();

  float angle_ = 0.0f;
  std::optional<int32_t> pending_;  // the drawn sector not yet paid
  engine::RoutineId spinRoutine_ = 0;
};

}  // namespace game
