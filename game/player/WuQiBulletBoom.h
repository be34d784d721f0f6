// The bang of a weapon bullet when it leaves play: the frost, lightning and missile explosions.
#pragma once

#include "engine/Behaviour.h"

#include <string_view>

namespace game {

class WuQiBulletBoom : public engine::Behaviour {
 public:
  WuQiBulletBoom(std::string_view sound, std::string_view effect, int effectCount, bool onlyOnScreen)
      : sound_(sound), effect_(effect), effectCount_(effectCount), onlyOnScreen_(onlyOnScreen) {}

  bool _visible = true;

  void OnEnable() override { _visible = true; }
  // The bullet's own visibility is gone once it is released, so it is kept here while it flies.
  void LateUpdate() override;
  void OnDisable() override;

 private:
  std::string_view sound_;
  std::string_view effect_;
  int effectCount_;
  bool onlyOnScreen_;  // a bullet released off the screen stays quiet
};

// Frost bullets burst when they go.
class WuQi008_audio : public WuQiBulletBoom {
 public:
  WuQi008_audio() : WuQiBulletBoom("Sound_powerCharmboom", "FrostExplosionBlue", 1, true) {}
};

// Lightning bullets crack when they go.
class WuQi009_audio : public WuQiBulletBoom {
 public:
  WuQi009_audio() : WuQiBulletBoom("Sound_LightningExplosion", "LightningExplosionBlue", 1, true) {}
};

// Missiles blow up however they go, with a double flash.
class WuQi005_audio : public WuQiBulletBoom {
 public:
  WuQi005_audio() : WuQiBulletBoom("FWQ5", "WuQi005Bomb", 2, false) {}
};

}  // namespace game
