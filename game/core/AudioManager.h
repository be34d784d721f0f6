// Plays the background music and the sound effects, with their two switches.
#pragma once

#include "engine/Behaviour.h"
#include "game/core/SingleInstance.h"

namespace game {

class AudioManager : public engine::Behaviour, public SingleInstance<AudioManager> {
 public:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
