// The toggle's own handling first, then the tap report.
#include "game/ui/Toggle_Self.h"

#include "engine/GameObject.h"
#include "engine/ui/UiLayout.h"

namespace game {

void Toggle_Self::OnPointerClick(const engine::PointerEventData& p_data) {
  engine::Toggle::OnPointerClick(p_data);
  toggleClickEvent.Invoke();
}

Toggle_Self* Toggle_Self::BindCell(engine::GameObject& p_cell, std::function<void()> p_onTap) {
  engine::GameObject* const frame = engine::UiLayout::FindObject(p_cell, "cell_frame");
  if (frame == nullptr) return nullptr;
  Toggle_Self* const toggle = frame->GetOrAddComponent<Toggle_Self>();
  toggle->SetCheckmark(engine::UiLayout::FindObject(p_cell, "cell_on"));
  toggle->toggleClickEvent.AddListener(std::move(p_onTap));
  return toggle;
}

// Out of the group while it changes, so the group does not switch its other members.
void Toggle_Self::SetLitInGroup(bool p_lit, engine::ToggleGroup* p_group) {
  SetGroup(nullptr);
  SetIsOnWithoutNotify(p_lit);
  SetGroup(p_group);
}

}  // namespace game
