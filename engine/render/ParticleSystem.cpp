// Particle system play state and its clock.
#include "engine/render/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <cmath>

namespace engine {
namespace {

// Runs the play state and clock of particle systems. Play and Stop both go through SetPlaying,
// which resets the clock, and Update advances it until the duration is reached, then wraps or
// stops. The slack lets frame times that add up to just under the duration count as reaching it.
constexpr double kTimeSlack = 1e-6;

template <typename Visit>
void ForEachBelow(const Transform& transform, const Visit& visit) {
  for (int i = 0; i < transform.ChildCount(); ++i) {
    const Transform& child = *transform.GetChild(i);
    for (ParticleSystem* system : child.GetGameObject().GetComponents<ParticleSystem>()) visit(*system);
    ForEachBelow(child, visit);
  }
}

}  // namespace

void ParticleSystem::Play(bool withChildren) { SetPlaying(true, withChildren); }

void ParticleSystem::Stop(bool withChildren) { SetPlaying(false, withChildren); }

void ParticleSystem::SetPlaying(bool playing, bool withChildren) {
  playing_ = playing;
  time_ = 0.0;
  // ForEachBelow already reaches every depth, so the systems below are set without their children.
  if (withChildren)
    ForEachBelow(GetTransform(), [playing](ParticleSystem& system) { system.SetPlaying(playing, false); });
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) Play(false);
}

void ParticleSystem::OnDisable() {
  playing_ = false;
  time_ = 0.0;
}

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += Time::DeltaTime();
  if (time_ + kTimeSlack < duration_) return;
  if (looping_ && duration_ > 0.0f) {
    // The overshoot carries into the next round: 2.3 with a duration of 2 goes on at about 0.3.
    time_ = std::fmod(time_ + kTimeSlack, static_cast<double>(duration_));
  } else {
    time_ = duration_;
    playing_ = false;
  }
}

}  // namespace engine
