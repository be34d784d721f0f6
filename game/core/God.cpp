// The root's end: it lets go of the game-wide values with its object.
#include "game/core/God.h"

namespace game {

void God::OnDestroy() {
  if (_instance == this) _instance = nullptr;
  GameValues::OnDestroy();
}

}  // namespace game
