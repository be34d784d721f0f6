// The casual finger: late by its reaction time, no faster than its sweep, and one path per seed.
#include "CasualHand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

float Flat(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A steady profile: no misses, no lapses, so the timing alone shows.
CasualProfile Steady() {
  CasualProfile profile;
  profile.aimNoise = 0.0f;
  profile.meanSecondsBetweenLapses = 1e9f;
  return profile;
}

std::vector<engine::Vector3> Path(uint64_t seed, int frames) {
  CasualHand hand(seed);
  hand.Press({});
  std::vector<engine::Vector3> path;
  for (int i = 0; i < frames; ++i)
    path.push_back(hand.Follow({3.0f, 0.0f, static_cast<float>(i % 90) * 0.05f}, kFrame));
  return path;
}

TEST(CasualHand, WaitsItsReactionTimeThenSweepsNoFasterThanAHand) {
  CasualHand hand(1, Steady());
  hand.Press({});
  const engine::Vector3 far{10.0f, 0.0f, 0.0f};
  engine::Vector3 last;
  float firstMove = -1.0f;
  for (int i = 1; i <= 120; ++i) {
    const engine::Vector3 at = hand.Follow(far, kFrame);
    if (firstMove < 0.0f && Flat(at, {}) > 0.0f) firstMove = static_cast<float>(i) * kFrame;
    EXPECT_LE(Flat(at, last), hand.profile().fingerSpeed * kFrame + 1e-4f) << "frame " << i;
    last = at;
  }
  EXPECT_NEAR(firstMove, hand.profile().reactionSeconds + kFrame, kFrame * 1.5f);
}

TEST(CasualHand, ReachesAStillSpotExactlyWithoutNoise) {
  CasualHand hand(1, Steady());
  hand.Press({1.0f, 0.0f, 1.0f});
  engine::Vector3 at;
  for (int i = 0; i < 120; ++i) at = hand.Follow({2.0f, 0.0f, 3.0f}, kFrame);
  EXPECT_LT(Flat(at, {2.0f, 0.0f, 3.0f}), 1e-4f);
}

TEST(CasualHand, OneSeedGivesOnePathAndAnotherSeedAnother) {
  const auto first = Path(7, 900);
  const auto again = Path(7, 900);
  const auto other = Path(8, 900);
  bool differs = false;
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].x, again[i].x);
    EXPECT_EQ(first[i].z, again[i].z);
    differs = differs || Flat(first[i], other[i]) > 1e-3f;
  }
  EXPECT_TRUE(differs);
}

// Over a long drag the player looks away now and then: the finger stops while the wish still moves.
TEST(CasualHand, RestsNowAndThenWhileTheWishMovesOn) {
  CasualProfile profile = Steady();
  profile.meanSecondsBetweenLapses = 2.0f;
  CasualHand hand(3, profile);
  hand.Press({});
  engine::Vector3 last;
  int stillFrames = 0;
  for (int i = 1; i <= 600; ++i) {
    const float t = static_cast<float>(i) * kFrame;
    const engine::Vector3 at = hand.Follow({4.0f * std::cos(t), 0.0f, 4.0f * std::sin(t)}, kFrame);
    if (t > 1.0f && Flat(at, last) == 0.0f) ++stillFrames;
    last = at;
  }
  EXPECT_GT(stillFrames, static_cast<int>(profile.shortestLapseSeconds / kFrame));
}

}  // namespace
}  // namespace app
