// Contacts on the x–z plane: moves colliders with their objects, finds overlaps, dispatches them.
#pragma once

namespace engine {

class PhysicsWorld {
 public:
  // Game seconds per physics step; the loop runs as many steps as the frame's game time holds.
  static constexpr float kFixedStep = 0.02f;

  void Step(float dt);
};

}  // namespace engine
