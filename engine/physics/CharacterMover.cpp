// The mover's sub-stepped slide: advance a little, push the footprint out of every solid, repeat.
#include "engine/physics/CharacterMover.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A sub-step never exceeds half the footprint, so a wall cannot slip between two of them.
constexpr float kStepPerRadius = 0.5f;
constexpr float kShortestStep = 0.01f;
// Bounds the cost of absurd moves; those may then take longer sub-steps.
constexpr int kMaxSubSteps = 64;
// Corners push back and forth between two solids; a few rounds settle them.
constexpr int kPushRounds = 4;

PlaneBounds Swept(Vector2 from, Vector2 to, float radius) {
  return {{std::min(from.x, to.x) - radius, std::min(from.y, to.y) - radius},
          {std::max(from.x, to.x) + radius, std::max(from.y, to.y) + radius}};
}

}  // namespace

void CharacterMover::SetRadius(float radius) { radius_ = PlaneCollider::CheckedRadius(radius, *this); }

void CharacterMover::Move(Vector3 delta) {
  if (!guard_.Allows(*this, "CharacterMover.Move", delta)) return;
  const Footprint footprint = CurrentFootprint();
  const Vector2 start = footprint.center;
  const Vector2 planeDelta{delta.x, delta.z};
  Engine::Current().GetPhysics().CollectSolids(Swept(start, start + planeDelta, footprint.radius), GetGameObject(),
                                               GetGameObject().Layer(), &solids_);
  std::erase_if(solids_, [&](const PlaneShape& solid) { return solid.Contains(start); });

  const float longestStep = std::max(footprint.radius * kStepPerRadius, kShortestStep);
  const int steps = std::clamp(static_cast<int>(std::ceil(planeDelta.Length() / longestStep)), 1, kMaxSubSteps);
  const Vector2 step = planeDelta * (1.0f / static_cast<float>(steps));
  Vector2 center = start;
  for (int i = 0; i < steps; ++i) {
    center = center + step;
    PushOutOfSolids(&center, footprint.radius);
  }
  const Vector2 moved = center - start;
  Transform& transform = GetTransform();
  transform.SetPosition(transform.Position() + Vector3{moved.x, delta.y, moved.y});
}

CharacterMover::Footprint CharacterMover::CurrentFootprint() const {
  if (const SphereCollider* sphere = GetComponent<SphereCollider>()) {
    const PlaneShape shape = sphere->WorldShape();
    return {shape.center, shape.radius};
  }
  const Transform& transform = GetTransform();
  const Vector3 position = transform.Position();
  const Vector3 scale = transform.LossyScale();
  return {{position.x, position.z}, radius_ * std::max(std::fabs(scale.x), std::fabs(scale.z))};
}

void CharacterMover::PushOutOfSolids(Vector2* center, float radius) const {
  for (int round = 0; round < kPushRounds; ++round) {
    bool pushed = false;
    for (const PlaneShape& solid : solids_) pushed |= solid.PushOut(center, radius);
    if (!pushed) return;
  }
}

}  // namespace engine
