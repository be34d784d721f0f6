// The game root: runs the start-up sequence; the game-wide values it holds for everyone (world
// rectangle, object-name markers, money-level flags, the vibration gate) are its GameValues.
#pragma once

#include "game/core/GameValues.h"

#include <string>

namespace game {

class God : public GameValues {
 public:
  static God* Instance() { return _instance; }

  // Start-up sequence, in its order (the root's creation step).
  void Awake() override;
  void OnDestroy() override;

  // Why the start-up sequence stopped (a table that cannot be loaded); empty when it completed.
  const std::string& StartupFailure() const { return startupFailure_; }
  // Stops the start-up for a reason found after the root's own steps (a screen that cannot be built).
  void FailStartup(std::string reason) { startupFailure_ = std::move(reason); }

 private:
  static inline God* _instance = nullptr;
  std::string startupFailure_;
};

}  // namespace game
