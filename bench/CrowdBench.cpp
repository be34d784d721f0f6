// How the engine's frame grows with the crowd: blocks (a body sphere, every eighth with a sense sphere
// that keeps the bodies it touches by contacts, as a weapon's range does) and bullets (five for every four blocks,
// fast) moving and bouncing on a square field, one frame of the loop each. At a fixed density the field grows with the
// crowd (100 to 800 blocks: linear would be 8 times); on a fixed field the crowd thickens (400 to 800 blocks). Figures
// per frame against the 16.67 ms budget, and per block.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include "bench/FrameBudget.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace {

using engine::Vector3;

constexpr int kBody = 9;
constexpr int kSense = 10;
constexpr int kBullet = 12;
constexpr float kAreaPerBlock = 1.0f;  // square units of field for each block at the fixed density
constexpr int kFixedFieldBlocks = 400;

// Moves its object at a constant velocity and turns it back at the field's edges.
class Bouncer : public engine::Component {
 public:
  Bouncer(Vector3 velocity, float side) : velocity_(velocity), side_(side) {}
  void Update() override {
    engine::Transform& transform = GetTransform();
    Vector3 at = transform.Position() + velocity_ * (1.0f / 60.0f);
    if (at.x < 0.0f || at.x > side_) velocity_.x = -velocity_.x;
    if (at.z < 0.0f || at.z > side_) velocity_.z = -velocity_.z;
    at.x = std::clamp(at.x, 0.0f, side_);
    at.z = std::clamp(at.z, 0.0f, side_);
    transform.SetPosition(at);
  }

 private:
  Vector3 velocity_;
  float side_;
};

// Counts what its body meets, as a block's hit listener does.
class HitCounter : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider&) override { ++hits; }
  long hits = 0;
};

// Keeps the bodies inside its sphere by their contacts, as a weapon's range does.
class Reach : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override { inside.push_back(&other); }
  void OnTriggerExit(engine::Collider& other) override { std::erase(inside, &other); }
  std::vector<engine::Collider*> inside;
};

class Crowd {
 public:
  Crowd(int blocks, float side) {
    engine::PhysicsWorld& physics = engine_.GetPhysics();
    physics.SetLayersCollide(kBody, kBody, false);
    physics.SetLayersCollide(kBullet, kBullet, false);
    for (int layer = 0; layer < 32; ++layer) {
      if (layer != kBody) physics.SetLayersCollide(kSense, layer, false);
    }
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(0.0f, side);
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    const auto place = [&](const char* name, int layer, float radius, float speed) -> engine::GameObject& {
      engine::GameObject& object = engine_.GetScene().CreateObject(name);
      object.SetLayer(layer);
      object.GetTransform().SetPosition({across(random), 0.0f, across(random)});
      auto* sphere = object.AddComponent<engine::SphereCollider>();
      sphere->SetRadius(radius);
      sphere->SetTrigger(true);
      const float angle = turn(random);
      object.AddComponent<Bouncer>(Vector3{std::cos(angle), 0.0f, std::sin(angle)} * speed, side);
      return object;
    };
    for (int i = 0; i < blocks; ++i) {
      engine::GameObject& block = place("Enemy", kBody, 0.6f, 1.0f);
      block.AddComponent<HitCounter>();
      if (i % 8 != 0) continue;
      engine::GameObject& sense = engine_.GetScene().CreateObject("warning", &block);
      sense.SetLayer(kSense);
      auto* sphere = sense.AddComponent<engine::SphereCollider>();
      sphere->SetRadius(2.0f);
      sphere->SetTrigger(true);
      sense.AddComponent<Reach>();
    }
    for (int i = 0; i < blocks * 5 / 4; ++i) place("PlayerBulletWuQiBullet", kBullet, 0.2f, 6.0f);
    for (int i = 0; i < 30; ++i) engine_.StepFrame();  // contacts settle
  }
  void Frame() { engine_.StepFrame(); }

 private:
  engine::Engine engine_;
};

void Measure(benchmark::State& state, int blocks, float side) {
  Crowd crowd(blocks, side);
  double seconds = 0.0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    crowd.Frame();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  const double perFrame = seconds / static_cast<double>(state.iterations());
  bench::ReportFrameBudgetShare(state, perFrame);
  state.counters["ms_per_frame"] = 1000.0 * perFrame;
  state.counters["us_per_block"] = 1e6 * perFrame / blocks;
}

void BM_CrowdAtFixedDensity(benchmark::State& state) {
  const int blocks = static_cast<int>(state.range(0));
  Measure(state, blocks, std::sqrt(kAreaPerBlock * static_cast<float>(blocks)));
}
BENCHMARK(BM_CrowdAtFixedDensity)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);

void BM_CrowdOnFixedField(benchmark::State& state) {
  Measure(state, static_cast<int>(state.range(0)), std::sqrt(kAreaPerBlock * kFixedFieldBlocks));
}
BENCHMARK(BM_CrowdOnFixedField)->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
