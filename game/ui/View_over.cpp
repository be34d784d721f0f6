// The result screen's hint, refreshed each time it is shown.
#include "game/ui/View_over.h"

#include "engine/ui/Text.h"
#include "game/core/God.h"

namespace game {

void View_over::OnEnable() {
  const God* const god = God::Instance();
  if (text_tap && god != nullptr) text_tap->SetText(god->GetString(kContinueText));
}

}  // namespace game
