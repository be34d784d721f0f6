// A casual player's finger: it acts on what it saw a moment ago, sweeps no faster than a hand does,
// misses the spot it meant by a little, and now and then rests while the player looks elsewhere.
#pragma once

#include "engine/math/Vector.h"
#include "engine/platform/Random.h"

#include <array>
#include <cstdint>

namespace app {

// Every number of the casual profile (README, "The casual player"). Distances are world units; the
// field is 13.5 wide and the ship itself follows the finger at up to 30 per second.
struct CasualProfile {
  float reactionSeconds = 0.25f;  // the finger acts on what the player saw this long ago
  float fingerSpeed = 12.0f;      // the fastest sweep of the finger, per second
  float aimNoise = 0.25f;         // the finger lands up to this far from the spot it meant
  float aimHoldSeconds = 0.6f;    // a new aiming error this often
  // Now and then the player looks at the counters or the gold: the finger rests where it is, and
  // a block on its way may reach the ship.
  float meanSecondsBetweenLapses = 10.0f;
  float shortestLapseSeconds = 0.3f;
  float longestLapseSeconds = 0.8f;
};

class CasualHand {
 public:
  // The hand's own stream, drawn from the game's seed, so that it never moves the game's draws and one
  // seed still gives one run.
  explicit CasualHand(uint64_t gameSeed, CasualProfile profile = {});

  // The finger goes down at `at`: it starts there, with nothing seen yet.
  void Press(engine::Vector3 at);
  // One frame of `dt` seconds: the autopilot wants the finger at `wanted`; returns where it is.
  engine::Vector3 Follow(engine::Vector3 wanted, float dt);

  const CasualProfile& profile() const { return profile_; }

 private:
  struct Seen {
    double time = 0.0;
    engine::Vector3 wanted;
  };
  // Enough frames for the reaction time at any frame rate the game runs at.
  static constexpr size_t kSeenFrames = 64;

  engine::Vector3 Remembered() const;
  void DrawAimError();
  void UpdateLapse(float dt);

  CasualProfile profile_;
  engine::RandomStream random_;
  std::array<Seen, kSeenFrames> seen_{};
  size_t newest_ = 0;
  size_t count_ = 0;
  double now_ = 0.0;
  engine::Vector3 finger_;
  engine::Vector3 aimError_;
  float aimErrorLeft_ = 0.0f;
  float untilLapse_ = 0.0f;
  float lapseLeft_ = 0.0f;
};

}  // namespace app
