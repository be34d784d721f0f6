// The in-game screen's warnings and buff bars as the level flow drives them.
#include "game/ui/View_game.h"

namespace game {

void View_game::Awake() { _instance = this; }

void View_game::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void View_game::ShowPrompt(bool p_isboss) {
  lastPromptBoss_ = p_isboss;
  ++promptCount_;
}

void View_game::AddBuff(PropType p_type) {
  lastBuff_ = p_type;
  ++buffCount_;
}

}  // namespace game
