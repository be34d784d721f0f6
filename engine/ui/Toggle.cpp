// Toggle state changes and their group rule.
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (Apply(on, false)) onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::SwitchOffForGroup() {
  if (Apply(false, true)) onValueChanged.Invoke(false);
}

// True when the state changed. The group's others go off (and say so) before this one reports.
bool Toggle::Apply(bool on, bool byGroup) {
  if (on == isOn_) return false;
  ToggleGroup* group = group_.Get();
  if (!on && !byGroup && group != nullptr && !group->AllowSwitchOff()) return false;
  isOn_ = on;
  ShowCheckmark();
  if (on && group != nullptr) group->NotifyToggleOn(*this);
  return true;
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get(); old != nullptr) old->Unregister(*this);
  group_ = group;
  if (group == nullptr) return;
  group->Register(*this);
  if (isOn_) group->NotifyToggleOn(*this);
}

void Toggle::SetCheckmark(GameObject* checkmark) {
  checkmark_ = checkmark;
  ShowCheckmark();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (interactable_) SetIsOn(!isOn_);
}

void Toggle::ShowCheckmark() const {
  if (GameObject* checkmark = checkmark_.Get()) checkmark->SetActive(isOn_);
}

}  // namespace engine
