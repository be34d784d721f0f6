// Runs every live tween once per frame, in game time or real time.
#pragma once

namespace engine {

class TweenRunner {
 public:
  void Update(float deltaTime, float unscaledDeltaTime);
};

}  // namespace engine
