// The HUD bar's drain and its return to the buff list once empty.
#include "game/player/BuffTimer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UiImage.h"

namespace game {

void BuffTimer::Set() {
  if (!_bar) _bar = GetComponent<engine::UiImage>();
  if (_bar) _bar->SetFillAmount(1.0f);
  GetGameObject().SetActive(true);
}

void BuffTimer::Update() {
  if (!_bar) return;
  const float left = _bar->FillAmount() - kDrainPerSecond * engine::Time::DeltaTime();
  _bar->SetFillAmount(left);
  if (left > 0.0f) return;
  // Out of its slot, back under the buff list, so that the slot is free for the next bar.
  GetGameObject().SetActive(false);
  engine::Transform* slot = GetTransform().Parent();
  if (slot != nullptr && slot->Parent() != nullptr) GetTransform().SetParent(slot->Parent());
}

}  // namespace game
