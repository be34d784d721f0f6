// Steps every pattern bullet in flight once a frame, out of one flat list.
#pragma once

#include "engine/Component.h"
#include "game/core/SingleInstance.h"
#include "game/player/PatternBullet.h"

#include <vector>

namespace game {

class BulletUpdater : public engine::Component, public SingleInstance<BulletUpdater> {
 public:
  // The frame's values, read from the shot timer.
  struct FrameStep {
    float deltaTime = 0.0f;        // moves the bullets; 0 while paused
    float deltaFrameCount = 0.0f;  // advances their waving; 0 while paused
    float timerDeltaTime = 0.0f;   // counts their automatic release, paused or not
  };

  void Awake() override;
  void OnDestroy() override;
  // After the frame's shots and routines, so a bullet fired this frame moves this frame.
  void LateUpdate() override;

  // Shown bullets only; a bullet already in the list keeps its entry. A new entry counts as visible.
  void AddBullet(PatternBullet& bullet);
  void RemoveBullet(PatternBullet& bullet);
  int BulletCount() const { return liveCount_; }
  // One step of every bullet in flight, in list order.
  void StepBullets(const FrameStep& step);

  BulletMotion& MotionAt(int slot) { return bullets_[static_cast<size_t>(slot)]; }
  static void SetHeading(BulletMotion& motion, float angle);

 private:
  FrameStep ReadTimer();
  // Bullets that left during a step leave holes, closed up here in list order.
  void CloseHoles();

  std::vector<BulletMotion> bullets_;
  int liveCount_ = 0;
  bool stepping_ = false;
  bool hasHoles_ = false;
  bool reportedNoTimer_ = false;
};

}  // namespace game
