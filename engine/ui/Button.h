// A button: raises onClick when tapped while interactable, and tints its image while pressed or disabled.
#pragma once

#include "engine/CallbackList.h"
#include "engine/ui/EventTrigger.h"

namespace engine {

class Button : public EventTrigger {
 public:
  CallbackList<> onClick;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool Pressed() const { return pressed_; }

  void OnEnable() override { ShowState(); }
  void OnDisable() override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;

 private:
  void ShowState();

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
