// A background sprite of a chain that scrolls down the screen: once past the bottom it rejoins the
// chain just above the sprite it follows. "Down" is the screen's down, the field's -z.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class Bg : public engine::Behaviour {
 public:
  engine::Ref<Bg> lastBg;                   // the sprite this one follows
  engine::Ref<engine::GameObject> nextPos;  // the point on this sprite where the next one joins
  float _downBoder = -17.7f;                // local z at which it leaves the bottom
  float _speed = 5.0f;                      // world units a second

  void Update() override;
};

}  // namespace game
