// The bullets' clock, read once a frame from the engine's.
#include "game/player/ShotTimer.h"

#include "engine/Time.h"

namespace game {
namespace {
constexpr int kDefaultFrameRate = 60;
}  // namespace

void ShotTimer::Update() {
  m_deltaTime = engine::Time::DeltaTime();
  m_deltaFrameCount = FrameCountOf(m_deltaTime);
  if (!m_pausing) m_frameCount += m_deltaFrameCount;
}

float ShotTimer::FrameCountOf(float deltaTime) {
  const int rate = engine::Time::TargetFrameRate() > 0 ? engine::Time::TargetFrameRate() : kDefaultFrameRate;
  return deltaTime * static_cast<float>(rate);
}

}  // namespace game
