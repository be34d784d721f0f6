// What the game does when the window (the phone: the app) loses the focus, as when a call comes
// in: analytics hears of the pause, the music goes quiet, and a running level waits on the
// settings panel. When the focus comes back, analytics hears of it and the music plays again; the
// level stays paused until the player closes the panel.
#pragma once

#include "engine/Behaviour.h"

namespace game {

class FocusPause : public engine::Behaviour {
 public:
  void Update() override;

 private:
  void Lost();
  void Regained();
  static void PauseLevel();

  bool focused_ = true;
  float musicVolume_ = 0.0f;  // the music's volume before the focus went
};

}  // namespace game
