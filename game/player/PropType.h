// The kinds of power-up a block can drop.
#pragma once

#include <cstdint>

namespace game {

enum class PropType : int32_t {
  HuoLi_QiangHua = 0,    // the ship's attack counts double
  ShotSpeed_FanBei = 1,  // wider saw reach
  EnemySpeed_XueRuo = 2,
  ZhaoHuanDuiYou = 3,   // a companion ship
  DianShiChengJin = 4,  // every saw tick also pays a coin
  DongLiSuoJian = 5,
  DiRenJiaSu = 6,   // blocks move faster
  EnemyBodyx2 = 7,  // blocks are drawn larger
  Box = 8,
  Money = 9,
};

}  // namespace game
