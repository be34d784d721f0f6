// The bot's hands for the rewards over time: the login reward when it opens, the idle income when
// there is some (plain collect), the lottery's free spin when its dot shows, and, in a month run,
// the daily button and the video spins too.
#pragma once

namespace engine {
class GameObject;
}

namespace app {

class RewardBot {
 public:
  // The month run also opens the login reward from the main screen and takes the video spins.
  void SetLivingAMonth(bool living) { livingAMonth_ = living; }

  // The login reward's collect, or its close once today's is taken.
  engine::GameObject* LoginRewardTarget() const;
  // The lottery's spin on offer, else its close; null while the wheel turns (the bot waits).
  engine::GameObject* LotteryTarget() const;
  // The idle-income dialog's plain collect, or its background when there is nothing to take.
  engine::GameObject* IdleDialogTarget() const;
  // A reward on offer from the main screen: its button or bar; null for none.
  engine::GameObject* MainScreenTarget() const;

 private:
  bool livingAMonth_ = false;
};

}  // namespace app
