// A toggle: flips on tap while interactable, raises onValueChanged, shows a checkmark object while
// on, and keeps to its group's one-at-a-time rule.
#pragma once

#include "engine/CallbackList.h"
#include "engine/Ref.h"
#include "engine/ui/EventTrigger.h"

namespace engine {

class GameObject;
class ToggleGroup;

class Toggle : public EventTrigger {
 public:
  CallbackList<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Refused (stays on) when this is the lit member of a group that does not allow switching off.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  ToggleGroup* Group() const { return group_.Get(); }
  // Joining a group while on turns the group's other members off.
  void SetGroup(ToggleGroup* group);
  // Shown while on, hidden while off.
  void SetCheckmark(GameObject* checkmark);

  void OnPointerClick(const PointerEventData& data) override;
  void OnDestroy() override { SetGroup(nullptr); }

 private:
  friend class ToggleGroup;
  // The group's rule is not asked when the group itself switches a member off.
  bool Apply(bool on, bool byGroup);
  void SwitchOffForGroup();
  void ShowCheckmark() const;

  bool isOn_ = false;
  bool interactable_ = true;
  Ref<ToggleGroup> group_;
  Ref<GameObject> checkmark_;
};

}  // namespace engine
