// A toggle that also reports every tap, even one that leaves it as it was (the lit member of a group
// that keeps one on), so list cells can react to a tap on the selected cell.
//
// Layouts build plain toggles; a cell adds this one in code on an Image widget and joins its group.
#pragma once

#include "engine/CallbackList.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"  // Toggle.h reads its group through a handle that needs the whole type

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

class Toggle_Self : public engine::Toggle {
 public:
  engine::CallbackList<> toggleClickEvent;

  void OnPointerClick(const engine::PointerEventData& p_data) override;

  // A list cell's toggle: on its "cell_frame" widget, lit by "cell_on", reporting every tap; null
  // when the cell has no frame.
  static Toggle_Self* BindCell(engine::GameObject& p_cell, std::function<void()> p_onTap);
  // Lights or darkens it without a change report, then joins `p_group`.
  void SetLitInGroup(bool p_lit, engine::ToggleGroup* p_group);
};

}  // namespace game
