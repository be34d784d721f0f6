// The agent's walk: accelerate towards the destination, never past it, clamped to the walkable area.
#include "engine/physics/NavAgent.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Walks an object in a straight line over the x–z plane. SetDestination stores a clamped target
// and raises hasPath_; each Update then lets Walk speed up, step and turn, until ResetPath drops
// the path on arrival. Calls that aim or place the object pass guard_ first, and each position
// written goes through the area's Clamp.
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
// Closer than this counts as there (float steps rarely land exactly).
constexpr float kArrived = 1e-4f;

NavArea& Area() { return Engine::Current().GetPhysics().GetNavArea(); }

Vector2 PlaneOffset(Vector3 from, Vector3 to) { return {to.x - from.x, to.z - from.z}; }

// The signed turn from one heading to another, in (-180, 180].
float TurnBetween(float fromDegrees, float toDegrees) {
  // fmod keeps the sign of the difference and stays within a full turn, so one correction is
  // enough: from 350 to 10 gives -340, then 20.
  float turn = std::fmod(toDegrees - fromDegrees, 360.0f);
  if (turn > 180.0f) turn -= 360.0f;
  if (turn <= -180.0f) turn += 360.0f;
  return turn;
}

}  // namespace

float NavAgent::Checked(float value, const char* what) const {
  // NaN fails this comparison as well, so it ends as 0 and never enters the walk.
  if (value >= 0.0f) return value;
  Log::Warning("nav agent on '{}': {} {} is negative (or not a number), taken as 0", GetGameObject().Name(), what,
               value);
  return 0.0f;
}

void NavAgent::SetSpeed(float speed) { speed_ = Checked(speed, "speed"); }
void NavAgent::SetAcceleration(float acceleration) { acceleration_ = Checked(acceleration, "acceleration"); }
void NavAgent::SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = Checked(degreesPerSecond, "angular speed"); }
void NavAgent::SetStoppingDistance(float distance) { stoppingDistance_ = Checked(distance, "stopping distance"); }

void NavAgent::SetStopped(bool stopped) {
  stopped_ = stopped;
  // Once set going again, the agent accelerates from standing.
  if (stopped) currentSpeed_ = 0.0f;
}

bool NavAgent::SetDestination(Vector3 target) {
  if (!guard_.Allows(*this, "NavAgent.SetDestination", target)) return false;
  destination_ = Area().Clamp(target);
  // currentSpeed_ is left alone, so a new target in mid-walk does not restart the acceleration.
  hasPath_ = true;
  return true;
}

void NavAgent::ResetPath() {
  hasPath_ = false;
  currentSpeed_ = 0.0f;
}

float NavAgent::RemainingDistance() const {
  // Measured to the destination itself; stoppingDistance_ is not taken off.
  return hasPath_ ? PlaneOffset(GetTransform().Position(), destination_).Length() : 0.0f;
}

Vector3 NavAgent::Velocity() const {
  if (!hasPath_ || stopped_) return Vector3::Zero();
  return {heading_.x * currentSpeed_, 0.0f, heading_.y * currentSpeed_};
}

void NavAgent::Move(Vector3 delta) {
  if (!guard_.Allows(*this, "NavAgent.Move", delta)) return;
  Transform& transform = GetTransform();
  transform.SetPosition(Area().Clamp(transform.Position() + Vector3{delta.x, 0.0f, delta.z}));
}

bool NavAgent::Warp(Vector3 position) {
  if (!guard_.Allows(*this, "NavAgent.Warp", position)) return false;
  GetTransform().SetPosition(Area().Clamp(position));
  ResetPath();
  return true;
}

void NavAgent::Update() {
  if (!hasPath_ || stopped_) return;
  Walk(Time::DeltaTime());
}

void NavAgent::Walk(float dt) {
  Transform& transform = GetTransform();
  const Vector3 position = transform.Position();
  const Vector2 toGo = PlaneOffset(position, destination_);
  const float remaining = toGo.Length() - stoppingDistance_;
  // Since stoppingDistance_ is never negative, passing this test also means toGo has length, which
  // the division below needs.
  if (remaining <= kArrived) {
    ResetPath();
    return;
  }
  heading_ = toGo * (1.0f / toGo.Length());
  // With the default values and a dt of 0.02, the first step reaches speed 0.16 and covers 0.0032
  // units.
  currentSpeed_ = std::min(speed_, currentSpeed_ + acceleration_ * dt);
  const float step = std::min(currentSpeed_ * dt, remaining);
  transform.SetPosition(Area().Clamp(position + Vector3{heading_.x * step, 0.0f, heading_.y * step}));
  if (updateRotation_) TurnTowards(heading_, dt);
  // Ends the path in the same frame as the last step, so HasPath is already false afterwards.
  if (remaining - step <= kArrived) ResetPath();
}

void NavAgent::TurnTowards(Vector2 direction, float dt) {
  Transform& transform = GetTransform();
  const Vector3 euler = transform.EulerAngles();
  // x comes first because a turn of 0 faces +z and 90 faces +x.
  const float turn = TurnBetween(euler.y, std::atan2(direction.x, direction.y) * kRadToDeg);
  const float most = angularSpeed_ * dt;
  // At 120 degrees per second and a dt of 0.02, the turn is at most 2.4 degrees.
  transform.SetEulerAngles({euler.x, euler.y + std::clamp(turn, -most, most), euler.z});
}

}  // namespace engine
