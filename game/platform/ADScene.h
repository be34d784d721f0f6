// The ad occasions the screens name when they ask for an ad or a rewarded video.
#pragma once

#include <cstdint>

namespace game {

enum class ADScene : int32_t {
  banner_mainView = 0,
  banner_overView = 1,
  rewardVideo_mainView = 2,
  rewardVideo_overView = 3,
  rewardVideo_box = 4,
  rewardVideo_box_chip = 5,
  rewardVideo_reviveView = 6,
  rewardVideo_lottery = 7,
  rewardVideo_upgrade = 8,
  rewardVideo_money = 9,
  rewardVideo_money_yamaxun = 10,
  rewardVideo_money_rate = 11,
  rewardVideo_money_share = 12,
  table_overView = 13,
  table_revive = 14,
  openActive = 15,
};

}  // namespace game
