// A built-in player: it only moves the pointer, the same way a finger does, and taps the pages a
// player would tap (tutorial pages, the revive video).
#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace game {
class Enemy;
}

namespace app {

class AutoPilot {
 public:
  // One frame of the finger, before the engine steps the frame.
  void Drive();
  // The finger leaves the screen (the level is over).
  void Lift();

 private:
  // A block as the ship's body must keep clear of it: its radius includes the ship's body.
  struct Threat {
    engine::Vector3 center;
    engine::Vector3 velocity;
    float radius = 0.0f;
    bool harmless = false;  // just spawned: its body does not hurt the ship yet
  };

  void CollectThreats();
  const Threat* PickTarget(engine::Vector3 ship);
  engine::Vector3 ChooseSpot(engine::Vector3 ship, const Threat& target, bool contactIsHarmless) const;
  float Clearance(engine::Vector3 spot, const Threat* grinding) const;
  float PathClearance(engine::Vector3 from, engine::Vector3 to) const;
  static float Room(engine::Vector3 spot, const Threat& threat, float safety);
  static engine::Vector3 InsideView(engine::Vector3 spot);
  static float EdgePenalty(engine::Vector3 spot);
  static engine::Vector3 RestingSpot();
  void PointAt(engine::Vector3 world);

  std::vector<Threat> threats_;
  int target_ = -1;
  engine::Vector3 lastTargetCenter_;
  bool pressed_ = false;
  float bodyRadius_ = 0.35f;
};

}  // namespace app
