// The laser weapon.
#include "game/player/WuQi004.h"

#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioManager.h"

namespace game {

// Flashes two beams together on a repeating wait. WuQiActive picks the beam width and the interval
// for the current strength and hands Fire to SwitchRhythm; Fire lights both beams through Flash
// and schedules their hiding by name. The names in this table have to match the strings Fire
// passes to Invoke.
std::span<const engine::Operation> WuQi004::Operations() const {
  static constexpr engine::Operation kOperations[] = {
      {"HideJiGuang", &engine::CallOperation<&WuQi004::HideJiGuang>},
      {"HideJiGuang1", &engine::CallOperation<&WuQi004::HideJiGuang1>},
  };
  return kOperations;
}

void WuQi004::OnEnable() {
  for (const engine::Ref<engine::GameObject>* beam : {&jiGuang, &jiGuang1}) {
    if (engine::GameObject* b = beam->Get()) b->GetTransform().SetLocalScale(engine::Vector3::Zero());
  }
}

void WuQi004::WuQiActive(bool p_active) {
  _size = ForStrength(kSizes);
  shotCD = ForStrength(kShotCDs);
  SwitchRhythm(p_active, {}, [this] { return Fire(); });
}

engine::Routine WuQi004::Fire() {
  while (activeState) {
    co_await engine::Wait(shotCD);
    // The weapon may have been switched off during the wait, so the flag is read again before
    // anything is lit.
    if (!activeState) co_return;
    Flash(jiGuang.Get(), true);
    Invoke("HideJiGuang", kHideSeconds);
    Flash(jiGuang1.Get(), false);
    Invoke("HideJiGuang1", kHideSeconds);
  }
}

void WuQi004::Flash(engine::GameObject* beam, bool withSound) {
  if (beam == nullptr) return;
  beam->SetActive(true);
  engine::Transform& t = beam->GetTransform();
  t.SetLocalScale({_size, 1.0f, 1.0f});
  if (withSound) AudioManager::Required().Play("Sound_laser");
  engine::Tween::Kill(t);
  // InBack widens the beam slightly before it narrows; the width reaches zero after 0.4 s, ahead
  // of the hide at 0.5 s.
  engine::Tween::Scale(t, {0.0f, 1.0f, 1.0f}, kShrinkSeconds).SetEase(engine::Ease::InBack);
}

void WuQi004::HideJiGuang() {
  if (engine::GameObject* b = jiGuang.Get()) b->SetActive(false);
}

void WuQi004::HideJiGuang1() {
  if (engine::GameObject* b = jiGuang1.Get()) b->SetActive(false);
}

}  // namespace game
