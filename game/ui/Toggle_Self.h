// A toggle that also reports every tap, even one that leaves it as it was (the lit member of a group
// that keeps one on), so list cells can react to a tap on the selected cell.
//
// Layouts build plain toggles; a cell adds this one in code on an Image widget and joins its group.
#pragma once

#include "engine/CallbackList.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"  // Toggle.h reads its group through a handle that needs the whole type

namespace game {

class Toggle_Self : public engine::Toggle {
 public:
  engine::CallbackList<> toggleClickEvent;

  void OnPointerClick(const engine::PointerEventData& p_data) override;
};

}  // namespace game
