// The game-wide values and the vibration gate.
#include "game/core/GameValues.h"

namespace game {

std::span<const engine::Operation> GameValues::Operations() const {
  // The text must match the name that Setshakeing passes to Invoke.
  static constexpr engine::Operation kOperations[] = {{"ShakeEnd", &engine::CallOperation<&GameValues::ShakeEnd>}};
  return kOperations;
}

void GameValues::Awake() { _values = this; }

void GameValues::OnDestroy() {
  // A newer instance may already have taken the slot; then it is left alone.
  if (_values == this) _values = nullptr;
}

void GameValues::Setshakeing(bool value) {
  _shakeing = value;
  Invoke("ShakeEnd", 0.1f);
}

}  // namespace game
