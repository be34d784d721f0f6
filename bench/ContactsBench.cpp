// Cost of one physics step over 200, 800 and 3200 moving colliders (three in four triggers; spheres and
// turned boxes at a constant density), and of a brute-force all-pairs check of the same colliders in the
// same run. Each figure is also printed as a share of the 16.67 ms frame budget.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include "bench/FrameBudget.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace {

using engine::Vector3;

constexpr float kAreaPerCollider = 4.0f;  // square units of field per collider, the same at every count

// Counts the contacts delivered to its object, as the game's listeners would receive them.
class ContactCounter : public engine::Component {
 public:
  explicit ContactCounter(long* contacts) : contacts_(contacts) {}
  void OnTriggerEnter(engine::Collider&) override { ++*contacts_; }
  void OnTriggerStay(engine::Collider&) override { ++*contacts_; }

 private:
  long* contacts_;
};

class MovingField {
 public:
  explicit MovingField(int count) : side_(std::sqrt(kAreaPerCollider * static_cast<float>(count))) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(0.0f, side_);
    std::uniform_real_distribution<float> speed(-2.0f, 2.0f);
    for (int i = 0; i < count; ++i) {
      engine::GameObject& object = engine_.GetScene().CreateObject("body");
      object.GetTransform().SetPosition({across(random), 0.0f, across(random)});
      engine::Collider* collider = nullptr;
      if (i % 3 == 0) {
        auto* box = object.AddComponent<engine::BoxCollider>();
        box->SetSize({1.0f, 1.0f, 0.6f});
        object.GetTransform().SetEulerAngles({0.0f, static_cast<float>(i % 90), 0.0f});
        collider = box;
      } else {
        collider = object.AddComponent<engine::SphereCollider>();
      }
      collider->SetTrigger(i % 4 != 0);
      object.AddComponent<ContactCounter>(&contacts_);
      bodies_.push_back(&object.GetTransform());
      colliders_.push_back(collider);
      velocities_.push_back(Vector3{speed(random), 0.0f, speed(random)} * engine::PhysicsWorld::kFixedStep);
    }
  }

  // One step's worth of movement, bouncing off the field's sides.
  void Move() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
      Vector3 p = bodies_[i]->Position() + velocities_[i];
      Vector3& v = velocities_[i];
      if (p.x < 0.0f || p.x > side_) v.x = -v.x;
      if (p.z < 0.0f || p.z > side_) v.z = -v.z;
      p.x = std::clamp(p.x, 0.0f, side_);
      p.z = std::clamp(p.z, 0.0f, side_);
      bodies_[i]->SetPosition(p);
    }
  }

  long TakeContacts() { return std::exchange(contacts_, 0); }
  engine::PhysicsWorld& Physics() { return engine_.GetPhysics(); }
  const std::vector<engine::Collider*>& Colliders() const { return colliders_; }

 private:
  engine::Engine engine_;
  float side_;
  long contacts_ = 0;
  std::vector<engine::Transform*> bodies_;
  std::vector<Vector3> velocities_;
  std::vector<engine::Collider*> colliders_;
};

// The baseline: read every footprint, then test every pair with a trigger side.
class AllPairs {
 public:
  long Count(MovingField& field) {
    footprints_.clear();
    for (const engine::Collider* collider : field.Colliders()) {
      const engine::PlaneShape shape = collider->WorldShape();
      footprints_.push_back({shape, shape.Bounds(), collider->GetGameObject().Layer(), collider->IsTrigger()});
    }
    pairs_.clear();
    for (size_t i = 0; i < footprints_.size(); ++i) {
      const Footprint& a = footprints_[i];
      for (size_t j = i + 1; j < footprints_.size(); ++j) {
        const Footprint& b = footprints_[j];
        if ((!a.trigger && !b.trigger) || !a.bounds.Overlaps(b.bounds)) continue;
        if (field.Physics().LayersCollide(a.layer, b.layer) && a.shape.Overlaps(b.shape)) pairs_.emplace_back(i, j);
      }
    }
    return static_cast<long>(pairs_.size());
  }

 private:
  struct Footprint {
    engine::PlaneShape shape;
    engine::PlaneBounds bounds;
    int layer;
    bool trigger;
  };
  std::vector<Footprint> footprints_;
  std::vector<std::pair<size_t, size_t>> pairs_;
};

template <typename StepFunction>
void MeasureSteps(benchmark::State& state, MovingField& field, StepFunction step) {
  field.Move();
  // Both variants see the same first step: their pair counts must agree.
  const long pairs = step();
  double total = 0.0;
  for (auto _ : state) {
    field.Move();
    const auto begin = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(step());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
    state.SetIterationTime(elapsed.count());
    total += elapsed.count();
  }
  state.counters["pairs"] = static_cast<double>(pairs);
  bench::ReportFrameBudgetShare(state, total / static_cast<double>(state.iterations()));
}

void BM_ContactStep(benchmark::State& state) {
  MovingField field(static_cast<int>(state.range(0)));
  MeasureSteps(state, field, [&] {
    field.Physics().Step(engine::PhysicsWorld::kFixedStep);
    return field.TakeContacts() / 2;  // each contact reaches both objects
  });
}
BENCHMARK(BM_ContactStep)->Arg(200)->Arg(800)->Arg(3200)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BruteForceAllPairs(benchmark::State& state) {
  MovingField field(static_cast<int>(state.range(0)));
  AllPairs allPairs;
  MeasureSteps(state, field, [&] { return allPairs.Count(field); });
}
BENCHMARK(BM_BruteForceAllPairs)->Arg(200)->Arg(800)->Arg(3200)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
