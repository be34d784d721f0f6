// The settings panel stops the game clock while it is open.
#include "game/ui/View_set.h"

#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/core/God.h"

namespace game {

void View_set::OnEnable() {
  engine::Time::SetTimeScale(0.0f);
  const God* const god = God::Instance();
  if (text_paused && god != nullptr) text_paused->SetText(god->GetString(kPausedText));
}

void View_set::OnDisable() { engine::Time::SetTimeScale(1.0f); }

}  // namespace game
