// The toggle's own handling first, then the tap report.
#include "game/ui/Toggle_Self.h"

namespace game {

void Toggle_Self::OnPointerClick(const engine::PointerEventData& p_data) {
  engine::Toggle::OnPointerClick(p_data);
  toggleClickEvent.Invoke();
}

}  // namespace game
