// A set of toggles of which at most one is on; with switching off disallowed, exactly one once any is.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

  // Toggles join and leave through Toggle::SetGroup.
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  // `toggle` came on: every other member goes off.
  void NotifyToggleOn(Toggle& toggle);
  bool AnyTogglesOn() const;
  Toggle* ActiveToggle() const;

 private:
  std::vector<Ref<Toggle>> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace engine
