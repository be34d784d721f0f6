// The casual finger, frame by frame: remember, recall a reaction time late, miss a little, sweep.
#include "CasualHand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {

// Keeps the hand's stream apart from the game's, which starts from the seed itself.
constexpr uint64_t kHandStream = 0x48414e44ull;

}  // namespace

CasualHand::CasualHand(uint64_t gameSeed, CasualProfile profile) : profile_(profile), random_(gameSeed ^ kHandStream) {
  untilLapse_ = profile_.meanSecondsBetweenLapses * random_.Range(0.5f, 1.5f);
}

void CasualHand::Press(engine::Vector3 at) {
  finger_ = at;
  count_ = 0;
  aimErrorLeft_ = 0.0f;
}

engine::Vector3 CasualHand::Follow(engine::Vector3 wanted, float dt) {
  now_ += dt;
  newest_ = (newest_ + 1) % kSeenFrames;
  seen_[newest_] = {now_, wanted};
  count_ = std::min(count_ + 1, kSeenFrames);
  UpdateLapse(dt);
  if (lapseLeft_ > 0.0f) return finger_;
  aimErrorLeft_ -= dt;
  if (aimErrorLeft_ <= 0.0f) DrawAimError();
  engine::Vector3 aim = Remembered() + aimError_;
  aim.y = finger_.y;
  const engine::Vector3 way = aim - finger_;
  const float length = std::sqrt(way.x * way.x + way.z * way.z);
  const float reach = profile_.fingerSpeed * dt;
  finger_ = length <= reach ? aim : finger_ + way * (reach / length);
  return finger_;
}

// The newest wish at least a reaction time old; until the first one is that old, the finger waits.
engine::Vector3 CasualHand::Remembered() const {
  const double seenBy = now_ - profile_.reactionSeconds;
  for (size_t back = 0; back < count_; ++back) {
    const Seen& seen = seen_[(newest_ + kSeenFrames - back) % kSeenFrames];
    if (seen.time <= seenBy) return seen.wanted;
  }
  return finger_ - aimError_;
}

void CasualHand::DrawAimError() {
  const float angle = random_.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  // Uniform over the disc: the square root spreads the misses evenly instead of bunching them at the middle.
  const float distance = profile_.aimNoise * std::sqrt(random_.Range(0.0f, 1.0f));
  aimError_ = {std::cos(angle) * distance, 0.0f, std::sin(angle) * distance};
  aimErrorLeft_ = profile_.aimHoldSeconds;
}

void CasualHand::UpdateLapse(float dt) {
  if (lapseLeft_ > 0.0f) {
    lapseLeft_ -= dt;
    return;
  }
  untilLapse_ -= dt;
  if (untilLapse_ > 0.0f) return;
  lapseLeft_ = random_.Range(profile_.shortestLapseSeconds, profile_.longestLapseSeconds);
  untilLapse_ = profile_.meanSecondsBetweenLapses * random_.Range(0.5f, 1.5f);
}

}  // namespace app
