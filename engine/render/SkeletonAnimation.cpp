// Skeletal animation track 0 and its clock.
#include "engine/render/SkeletonAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>

namespace engine {
namespace {
// Tolerance in seconds for the summed time. Float frame steps such as sixty of 1/60 may add up to
// a hair under 1.0, and IsComplete would then report the end a frame late.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void SkeletonAnimation::AddAnimation(std::string name, float length) {
  // A negative length is stored as 0, so a non-looping play of it is complete at once.
  animations_.push_back({std::move(name), std::max(length, 0.0f)});
}

void SkeletonAnimation::SetStartingAnimation(std::string name, bool loop) {
  starting_ = std::move(name);
  startingLoop_ = loop;
}

void SkeletonAnimation::Initialize() {
  // Cleared first because SetAnimation leaves the state alone when it refuses a name: an unknown
  // starting animation then leaves nothing playing instead of the previous one.
  current_.clear();
  loop_ = false;
  time_ = 0.0;
  if (!starting_.empty()) SetAnimation(0, starting_, startingLoop_);
}

const SkeletonAnimation::Animation* SkeletonAnimation::Find(std::string_view name) const {
  // With duplicate names the first one added wins. The pointer is into animations_, so a later
  // AddAnimation may invalidate it.
  const auto it =
      std::find_if(animations_.begin(), animations_.end(), [&](const Animation& a) { return a.name == name; });
  return it != animations_.end() ? &*it : nullptr;
}

bool SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  if (track != 0) {
    Log::Warning("skeleton on '{}' has no track {}", GetGameObject().Name(), track);
    return false;
  }
  if (Find(name) == nullptr) {
    Log::Warning("skeleton on '{}' has no animation '{}'", GetGameObject().Name(), name);
    return false;
  }
  current_ = name;
  loop_ = loop;
  time_ = 0.0;
  return true;
}

float SkeletonAnimation::AnimationLength() const {
  const Animation* animation = Find(current_);
  return animation != nullptr ? animation->length : 0.0f;
}

bool SkeletonAnimation::IsComplete() const {
  // The empty test matters because AnimationLength is 0 while nothing plays, which would otherwise
  // count as an end reached.
  return !current_.empty() && !loop_ && time_ + kTimeSlack >= AnimationLength();
}

void SkeletonAnimation::Update() {
  if (!current_.empty()) time_ += Time::DeltaTime();
}

}  // namespace engine
