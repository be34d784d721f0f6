// The first boss's attack cycle.
#include "game/enemy/Boss01.h"

#include "engine/GameObject.h"

namespace game {

void Boss01::Update() { WalkToTarget(); }

engine::Routine Boss01::AI() {
  co_await engine::InTurn(AttackOpening(3.0f));
  // AttackOpening returning early ends just that routine, so the flag is tested again here.
  if (!aiActive) co_return;
  while (true) {
    // The boss may stop acting during a wait, so steps that follow one test the flag again. A full
    // cycle takes 10.5 seconds.
    if (aiActive) {
      AnimationPlay(BOSSANIMATION::NormalAtk);
      PlaySound("B01_1");
      Invoke("CreateEnemy", 1.0f);
    }
    co_await engine::Wait(1.5f);
    if (aiActive) AnimationPlay(BOSSANIMATION::Wait);
    co_await engine::Wait(2.0f);
    if (aiActive) AnimationPlay(BOSSANIMATION::PowerAtk);
    co_await engine::Wait(1.5f);
    if (aiActive) {
      PlaySound("B01_3");
      if (const engine::GameObject* strike = power.Get()) PlayEffect("bo", strike->GetTransform().Position());
      // The blast shows 5 seconds into the cycle and is taken away half a second later.
      ShowPower(true);
    }
    co_await engine::Wait(0.5f);
    if (aiActive) ShowPower(false);
    co_await engine::Wait(1.0f);
    if (!aiActive) co_return;
    AnimationPlay(BOSSANIMATION::Wait);
    ShowPower(false);
    co_await engine::Wait(4.0f);
  }
}

}  // namespace game
