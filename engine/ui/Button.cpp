// Button presses, clicks and the tint that shows them.
#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Each handler that changes interactable_ or pressed_ ends in ShowState, which works the tint out
// afresh from both flags, so no earlier tint has to be remembered or restored.
constexpr Color kNormal = Color::White();
constexpr Color kPressed{0.78f, 0.78f, 0.78f, 1.0f};
constexpr Color kDisabled{0.78f, 0.78f, 0.78f, 0.5f};

}  // namespace

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable_) pressed_ = false;
  ShowState();
}

void Button::OnDisable() {
  // Drops the press, so a button enabled again does not come back looking held.
  pressed_ = false;
  ShowState();
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!interactable_) return;
  pressed_ = true;
  ShowState();
}

void Button::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ShowState();
}

void Button::OnPointerClick(const PointerEventData&) {
  if (interactable_) onClick.Invoke();
}

void Button::ShowState() {
  Graphic* graphic = GetComponent<Graphic>();
  if (graphic == nullptr) return;
  // Disabled is tested first and wins over pressed.
  graphic->SetTint(!interactable_ ? kDisabled : pressed_ ? kPressed : kNormal);
}

}  // namespace engine
