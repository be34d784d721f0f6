// The fifth boss's attack cycle. It walks by the block's own rule, so its target is only kept.
#include "game/enemy/Boss05.h"

#include "engine/GameObject.h"

namespace game {

engine::Routine Boss05::AI() {
  co_await engine::Wait(3.0f);
  PlaySound("B05_1");
  co_await engine::InTurn(AttackOpening(2.0f));
  if (!aiActive) co_return;
  while (true) {
    if (aiActive) {
      AnimationPlay(BOSSANIMATION::NormalAtk);
      PlaySound("B05_1");
      Invoke("CreateEnemy", 1.0f);
    }
    co_await engine::Wait(2.0f);
    if (aiActive) AnimationPlay(BOSSANIMATION::Wait);
    co_await engine::Wait(2.0f);
    if (aiActive) {
      AnimationPlay(BOSSANIMATION::PowerAtk);
      PlaySound("B05_2");
    }
    co_await engine::Wait(1.5f);
    if (aiActive) ShowPower(true);
    co_await engine::Wait(2.5f);
    if (!aiActive) co_return;
    AnimationPlay(BOSSANIMATION::Wait);
    ShowPower(false);
    co_await engine::Wait(4.0f);
  }
}

}  // namespace game
