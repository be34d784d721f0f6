// Walks its object over the x–z plane towards a destination, inside the level's walkable area.
#pragma once

#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/MoveCallGuard.h"

namespace engine {

class NavAgent : public Component {
 public:
  // Units per second.
  float Speed() const { return speed_; }
  void SetSpeed(float speed);
  // Units per second per second, from standing to full speed.
  float Acceleration() const { return acceleration_; }
  void SetAcceleration(float acceleration);
  // Degrees per second about y, while UpdateRotation is on.
  float AngularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degreesPerSecond);
  // The walk ends this far from the destination.
  float StoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance);
  // Turns the object to face where it walks.
  bool UpdateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool update) { updateRotation_ = update; }
  // A stopped agent keeps its destination and stands until set going again.
  bool IsStopped() const { return stopped_; }
  void SetStopped(bool stopped);

  // The destination is taken to the nearest walkable point. False (logged) while switched off or for a
  // target that is not finite, as for Move and Warp.
  bool SetDestination(Vector3 target);
  void ResetPath();
  bool HasPath() const { return hasPath_; }
  Vector3 Destination() const { return destination_; }
  // Along the plane, while there is a path; 0 without one.
  float RemainingDistance() const;
  Vector3 Velocity() const;

  // Moves by delta's x–z part now, kept inside the walkable area (height kept).
  void Move(Vector3 delta);
  // Puts the object at the nearest walkable point to `position` and forgets the path.
  bool Warp(Vector3 position);

  void OnEnable() override { ResetPath(); }
  void Update() override;

 private:
  void Walk(float dt);
  void TurnTowards(Vector2 direction, float dt);
  float Checked(float value, const char* what) const;

  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float stoppingDistance_ = 0.0f;
  bool updateRotation_ = true;
  bool stopped_ = false;
  bool hasPath_ = false;
  Vector3 destination_;
  Vector2 heading_;  // unit, the way it last walked
  float currentSpeed_ = 0.0f;
  MoveCallGuard guard_;
};

}  // namespace engine
