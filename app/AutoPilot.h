// A built-in player's steering: during a level it only moves the pointer over the field, the same
// way a finger drags the ship (the screens' taps are the screen bot's).
#pragma once

#include "CasualHand.h"
#include "engine/Ref.h"
#include "engine/math/Vector.h"
#include "game/player/PlayArea.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class BossBase;
class Enemy;
class Level;
}  // namespace game

namespace app {

class AutoPilot {
 public:
  // Without a hand the finger is the autopilot's own: at once, exactly where it chose, at any speed.
  explicit AutoPilot(std::optional<CasualHand> hand = std::nullopt) : hand_(std::move(hand)) {}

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
    bool hazard = false;    // a saw blade, a fire or a boss's blast: kept clear of, never ground
    bool hunting = false;   // walks after the ship
    bool bomber = false;    // blasts when it dies
    engine::Vector3 ahead;  // where it is a moment from now
  };
  // A stretch of the field (x and z) that a group of spots and the ways to them lie in.
  struct Box {
    float minX = 0.0f;
    float minZ = 0.0f;
    float maxX = 0.0f;
    float maxZ = 0.0f;
  };
  using Threats = std::vector<const Threat*>;
  // A block on a patrol path: its velocity is read from where it was a frame ago.
  struct Patroller {
    engine::Ref<game::Enemy> enemy;
    engine::Vector3 last;
  };

  void CollectThreats();
  void CollectHazards();
  void FindHazards(const engine::Transform& under);
  // What a boss is about to strike with: the blast it winds up for, the spots it has marked.
  void CollectBossAttacks(const game::BossBase& boss);
  void AddHazard(engine::Vector3 center, float radius);
  engine::Vector3 PathVelocity(game::Enemy& enemy);
  const Threat* PickTarget(engine::Vector3 ship);
  int SlowingBlock(engine::Vector3 ship) const;  // index in threats_, or -1
  engine::Vector3 ChooseSpot(engine::Vector3 ship, const Threat& target, bool contactIsHarmless);
  // The threats that may leave less room than kEnoughRoom somewhere in `box`; every other one leaves
  // exactly `enough` there, so that leaving it out changes no answer of the two below.
  void GatherNear(const Box& box, Threats* near) const;
  // Both answer at most `enough`: their callers only ask whether the room is below it.
  static float Clearance(engine::Vector3 spot, const Threat* grinding, float enough, const Threats& near);
  static float PathClearance(engine::Vector3 from, engine::Vector3 to, float enough, const Threats& near);
  static float Room(engine::Vector3 spot, const Threat& threat, float safety);
  // Room, or `enough` for a block plainly farther away than that (no square roots for it).
  static float RoomUpTo(engine::Vector3 spot, const Threat& threat, float safety, float enough);
  engine::Vector3 OrbitSpot(engine::Vector3 ship, const Threat& target);
  // Around a hunter the ship circles, and draws it back towards the middle of the view.
  float HuntedBonus(engine::Vector3 ship, const Threat& target, engine::Vector3 spot) const;
  float LureBonus(const Threat& target, engine::Vector3 spot) const;
  void KeepOrbit(engine::Vector3 ship, const Threat& target, engine::Vector3 spot);
  engine::Vector3 InsideView(engine::Vector3 spot) const;
  float EdgePenalty(engine::Vector3 spot) const;
  engine::Vector3 RestingSpot() const;
  void PointAt(engine::Vector3 world);

  std::vector<Threat> threats_;
  // One list of near threats for each group of spots weighed (reused, so that a frame allocates nothing).
  std::array<Threats, 3> near_;
  std::vector<engine::Ref<engine::GameObject>> hazards_;
  engine::Ref<game::Level> hazardsOf_;
  std::vector<Patroller> patrollers_;
  int target_ = -1;
  engine::Vector3 lastTargetCenter_;
  float orbitSign_ = 1.0f;  // +1 anticlockwise, -1 clockwise
  std::optional<CasualHand> hand_;
  bool pressed_ = false;
  float bodyRadius_ = 0.35f;
  // Where the ship may go, read once a frame: the camera stands still while the spots are weighed.
  game::PlayArea area_;
  engine::Vector3 viewMin_;  // the visible rectangle, read with the area
  engine::Vector3 viewMax_;
};

}  // namespace app
