// Observable events.
#include "game/core/FreeEventListener.h"

namespace game {

// Appends before the optional raise, so p_init reaches the new listener too; Clear empties the
// lists of all five signatures.
void FreeEventListener::AddListener(const Delegate<>& p_action, bool p_init) {
  _listeners.push_back(p_action);
  if (p_init) SendEvent();
}

void FreeEventListener::Clear() {
  _listeners.clear();
  _listeners_string.clear();
  _listeners_int.clear();
  _listeners_long_int.clear();
  _listeners_long_string.clear();
}

}  // namespace game
