// The follow runs at the physics step's pace: each factor is that step times a speed, clamped to 1.
#include "game/level/CameraFollow.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kStep = engine::PhysicsWorld::kFixedStep;
// With this speed any physics step of 0.02 s or more brings the factor to 1, and the camera then
// takes the target's x and its raised y at once instead of easing.
constexpr float kFollowSpeed = 50.0f;
constexpr float kTurnSpeed = 5.0f;
constexpr float kBehindSpeed = 5.0f;

float Toward(float from, float to, float factor) { return from + (to - from) * std::clamp(factor, 0.0f, 1.0f); }

// Degrees in (-180, 180], so easing towards 0 takes the short way round.
float Signed(float degrees) {
  while (degrees > 180.0f) degrees -= 360.0f;
  while (degrees <= -180.0f) degrees += 360.0f;
  // For example 350 comes out as -10, and -180 as 180.
  return degrees;
}

}  // namespace

void CameraFollow::Start() { instace = this; }

void CameraFollow::OnDestroy() {
  // A camera started later may have taken the slot over, and its registration must survive this
  // one's end.
  if (instace == this) instace = nullptr;
}

void CameraFollow::LateUpdate() {
  if (!target) return;
  const engine::Vector3 aim = target->GetTransform().Position();
  if (aim.z >= 0.0f) {
    // During a shake the coroutine places the camera, and chasing would overwrite its offsets.
    if (!shake) Chase(aim);
  } else {
    Behind(aim);
  }
}

void CameraFollow::Chase(engine::Vector3 aim) {
  // Easing continues from posCamera, not from the transform, so code that moves the camera
  // elsewhere must update posCamera too or the next chase starts from the old place.
  posCamera.x = Toward(posCamera.x, aim.x, kStep * kFollowSpeed);
  posCamera.y = Toward(posCamera.y, aim.y + height + _height_add, kStep * kFollowSpeed);
  posCamera.z = Toward(posCamera.z, aim.z + distance, kStep * _speed_distance);
  engine::Transform& self = GetTransform();
  self.SetPosition(posCamera);
  const engine::Vector3 now = self.EulerAngles();
  // Yaw is eased twice, here and again below, so it returns to 0 very slowly: with a step of 0.02,
  // a yaw of 10 gives a wanted 9 and a result of 9.98. Roll is left alone.
  const engine::Vector3 wanted{angle, Toward(Signed(now.y), 0.0f, kStep * kTurnSpeed), now.z};
  angleCam = {Toward(Signed(now.x), wanted.x, kStep), Toward(Signed(now.y), wanted.y, kStep), now.z};
  self.SetEulerAngles(angleCam);
}

// With the target below z 0 the camera drifts to the middle at its base height. Its z is pinned to
// distance, the value Chase aims for when the target stands at z 0.
void CameraFollow::Behind(engine::Vector3 /*aim*/) {
  posCamera.x = Toward(posCamera.x, 0.0f, kStep * kBehindSpeed);
  posCamera.y = Toward(posCamera.y, height, kStep * kBehindSpeed);
  posCamera.z = distance;
  GetTransform().SetPosition(posCamera);
  PlaceWithPitch();
}

void CameraFollow::PlaceWithPitch() {
  engine::Transform& self = GetTransform();
  const engine::Vector3 now = self.EulerAngles();
  self.SetEulerAngles({angle, now.y, now.z});
}

void CameraFollow::Reset() {
  shake = false;
  // Setting the stored position along with the transform lets the next chase ease from here.
  posCamera = {0.0f, height, distance};
  GetTransform().SetPosition(posCamera);
  PlaceWithPitch();
}

void CameraFollow::ActiveShake() {
  // The flag goes up before the coroutine starts, so no chase can come between.
  shake = true;
  StartCoroutine(Shake());
}

void CameraFollow::SetNormalDistance(float /*p_speed*/) { _speed_distance = kNormalDistanceSpeed; }

engine::Routine CameraFollow::Shake() {
  engine::Transform& self = GetTransform();
  // Unscaled time gives the shake its full length even when game time is slowed or stopped.
  for (float shaken = 0.0f; shaken < kShakeSeconds; shaken += engine::Time::UnscaledDeltaTime()) {
    const engine::Vector3 aim = target ? target->GetTransform().Position() : engine::Vector3{};
    // Each offset is added to the current x, so the camera wanders sideways rather than jittering
    // about a fixed point, while y and z follow the target without easing.
    const float x = self.Position().x + shakeDraws_.Range(-kShakeReach, kShakeReach);
    self.SetPosition({x, aim.y + height, aim.z + distance});
    co_await engine::NextFrame();
  }
  const engine::Vector3 aim = target ? target->GetTransform().Position() : engine::Vector3{};
  // The sideways drift is handed to posCamera, so the chase eases back from where the shake ended
  // instead of jumping.
  posCamera = {self.Position().x, aim.y + height, aim.z + distance};
  PlaceWithPitch();
  shake = false;
}

}  // namespace game
