// The running engine: one scene, one loop, the clock, routines and delayed calls, its resources, platform services.
#pragma once

#include "engine/DelayedCalls.h"
#include "engine/Input.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenRunner.h"
#include "engine/platform/SystemLanguage.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SettingsStore;
struct ResourceRegistry;

struct EngineOptions {
  double frameStep = 1.0 / 60.0;  // headless frame time, in real seconds
  std::uint64_t seed = 1;
  // Without a data folder nothing is written: settings live in memory (tests).
  std::optional<std::filesystem::path> dataFolder;
  SystemLanguage language = SystemLanguage::English;
};

class Engine {
 public:
  explicit Engine(const EngineOptions& options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  Scene& GetScene() { return scene_; }
  TimeState& GetTimeState() { return time_; }
  InputState& GetInputState() { return input_; }
  RoutineScheduler& GetRoutines() { return routines_; }
  DelayedCalls& GetDelayedCalls() { return delayedCalls_; }
  PhysicsWorld& GetPhysics() { return physics_; }
  TweenRunner& GetTweens() { return tweens_; }
  SettingsStore& GetSettings() { return *settings_; }
  ResourceRegistry& GetResources() { return *resources_; }
  // This engine's one T, made on first use: state of the program built on the engine (the game's
  // tables, say) that lives as long as the engine and goes after the scene's objects.
  template <typename T>
  T& Context();
  const std::optional<std::filesystem::path>& DataFolder() const { return options_.dataFolder; }
  const std::string& DeviceId() const { return deviceId_; }
  SystemLanguage Language() const { return options_.language; }
  double FrameStep() const { return options_.frameStep; }

  // One frame of the loop; headless frames last exactly one frame step.
  void StepFrame();
  void StepFrame(double unscaledDelta);
  // Headless runs as fast as the CPU allows; both stop early when quit is asked for.
  int RunFrames(int frames);
  int RunSeconds(double simulatedSeconds);

  // Between levels: the buffers sized by the busiest moment so far give back their spare capacity,
  // and the heap returns its free pages to the system.
  void ReleaseSpareMemory();

  void RequestQuit() { quitRequested_ = true; }
  // Asked by the game, or by SIGINT / SIGTERM (StopSignal).
  bool QuitRequested() const;
  bool RunInBackground() const { return runInBackground_; }
  void SetRunInBackground(bool run) { runInBackground_ = run; }

 private:
  struct ContextEntry {
    virtual ~ContextEntry() = default;
    std::size_t slot = 0;
  };
  template <typename T>
  struct ContextOf final : ContextEntry {
    T value;
  };
  // Each context type's place in contextBySlot_, numbered once for the program when first asked for:
  // the game asks for some contexts many times a frame.
  static std::size_t NextContextSlot();
  template <typename T>
  static std::size_t ContextSlot() {
    static const std::size_t slot = NextContextSlot();
    return slot;
  }

  void StepPhysics();

  EngineOptions options_;
  TimeState time_;
  InputState input_;
  std::unique_ptr<SettingsStore> settings_;
  std::string deviceId_;
  // Declared before the scene: templates, sprites and clips outlive every object made from them.
  std::unique_ptr<ResourceRegistry> resources_;
  // In the order made; ended the other way round, after the scene's objects.
  std::vector<std::unique_ptr<ContextEntry>> contexts_;
  std::vector<ContextEntry*> contextBySlot_;  // null for the types this engine has none of
  // Declared before the scene: the scene's teardown stops routines, delayed calls, tweens and contacts.
  RoutineScheduler routines_;
  DelayedCalls delayedCalls_;
  PhysicsWorld physics_;
  TweenRunner tweens_;
  double physicsTime_ = 0.0;  // game time the physics steps have covered
  Scene scene_;
  bool quitRequested_ = false;
  bool runInBackground_ = false;
  Engine* previous_ = nullptr;
};

template <typename T>
T& Engine::Context() {
  const std::size_t slot = ContextSlot<T>();
  if (slot < contextBySlot_.size() && contextBySlot_[slot] != nullptr) {
    return static_cast<ContextOf<T>&>(*contextBySlot_[slot]).value;
  }
  auto made = std::make_unique<ContextOf<T>>();
  made->slot = slot;
  T& value = made->value;
  if (slot >= contextBySlot_.size()) contextBySlot_.resize(slot + 1, nullptr);
  contextBySlot_[slot] = made.get();
  contexts_.push_back(std::move(made));
  return value;
}

}  // namespace engine
