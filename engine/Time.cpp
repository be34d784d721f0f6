// Time's accessors over the running engine's clock.
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {
namespace {
// Forwards every accessor to the clock state of the current engine, fetched anew on each call, so
// no time value is kept here and an engine must be current.
TimeState& State() { return Engine::Current().GetTimeState(); }
}  // namespace

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::GameTime() { return State().gameTime; }
double Time::RealTime() { return State().realTime; }
float Time::TimeScale() { return State().timeScale; }
// A negative scale is stored as 0: -0.5 stops game time.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
int Time::FrameCount() { return State().frameCount; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

}  // namespace engine
