// The frame loop, in its fixed order, and the engine's lifetime.
#include "engine/Engine.h"

#include "engine/Log.h"
#include "engine/ResourceRegistry.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/FreeHeap.h"
#include "engine/platform/Random.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/StopSignal.h"
#include "engine/render/Camera.h"

#include <atomic>
#include <cassert>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {
Engine* current = nullptr;
// A window frame that took longer (a breakpoint, a dragged window) counts as this much.
constexpr double kMaxFrameDelta = 1.0 / 3.0;
}  // namespace

Engine::Engine(const EngineOptions& options)
    : options_(options), resources_(std::make_unique<ResourceRegistry>()), previous_(current) {
  current = this;
  Random::InitState(options.seed);
  if (options.dataFolder) {
    std::string error;
    if (!EnsureFolder(*options.dataFolder, &error)) Log::Error("data folder unusable: {}", error);
    settings_ = std::make_unique<SettingsStore>(*options.dataFolder / "settings.txt");
    deviceId_ = LoadOrCreateDeviceId(*options.dataFolder);
  } else {
    settings_ = std::make_unique<SettingsStore>(std::filesystem::path());
    deviceId_ = fmt::format("{:032x}", options.seed);
  }
}

std::size_t Engine::NextContextSlot() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1);
}

Engine::~Engine() {
  scene_.Clear();
  // Each goes out of the table before it ends: what it asks for while ending is made anew.
  while (!contexts_.empty()) {
    contextBySlot_[contexts_.back()->slot] = nullptr;
    contexts_.pop_back();
  }
  current = previous_;
}

Engine& Engine::Current() {
  assert(current != nullptr && "no engine is running");
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::StepFrame() { StepFrame(options_.frameStep); }

void Engine::StepFrame(double unscaledDelta) {
  const double delta = std::fmin(unscaledDelta, kMaxFrameDelta);
  time_.unscaledDeltaTime = static_cast<float>(delta);
  time_.deltaTime = static_cast<float>(delta * time_.timeScale);
  time_.realTime += delta;
  time_.gameTime += delta * time_.timeScale;
  ++time_.frameCount;

  input_.BeginFrame();
  StepPhysics();
  scene_.RunStarts();
  scene_.RunUpdates();
  routines_.ResumeDue(time_.gameTime, time_.realTime, time_.frameCount);
  delayedCalls_.RunDue(time_.gameTime, time_.frameCount);
  // The late updates (bullets, visibility notices) judge this frame's positions by this frame's view.
  Camera::PublishVisibleRect();
  scene_.RunLateUpdates();
  tweens_.Update(time_.deltaTime, time_.unscaledDeltaTime);
  scene_.FlushDestroys();
}

void Engine::StepPhysics() {
  constexpr double step = PhysicsWorld::kFixedStep;
  while (physicsTime_ + step <= time_.gameTime + 1e-9) {
    physicsTime_ += step;
    physics_.Step(PhysicsWorld::kFixedStep);
  }
}

void Engine::ReleaseSpareMemory() {
  physics_.ReleaseSpare();
  ReturnFreeHeapToSystem();
}

bool Engine::QuitRequested() const { return quitRequested_ || StopSignal::Requested(); }

int Engine::RunFrames(int frames) {
  int run = 0;
  for (; run < frames && !QuitRequested(); ++run) StepFrame();
  return run;
}

int Engine::RunSeconds(double simulatedSeconds) {
  return RunFrames(static_cast<int>(std::ceil(simulatedSeconds / options_.frameStep - 1e-9)));
}

}  // namespace engine
