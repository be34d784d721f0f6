// Group membership and the one-on rule.
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  std::erase_if(toggles_, [&toggle](const Ref<Toggle>& member) { return !member || member.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
  // A copy: a member's callback may join or leave the group.
  const std::vector<Ref<Toggle>> members = toggles_;
  for (const Ref<Toggle>& member : members) {
    if (member && member.Get() != &toggle) member->SwitchOffForGroup();
  }
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle>& member : toggles_) {
    if (member && member->IsOn()) return member.Get();
  }
  return nullptr;
}

}  // namespace engine
