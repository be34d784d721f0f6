// The bullets' clock: the frame time, the frame count it stands for, and the bullets' pause.
#pragma once

#include "engine/Component.h"
#include "game/core/SingleInstance.h"

namespace game {

class ShotTimer : public engine::Component, public SingleInstance<ShotTimer> {
 public:
  float m_deltaTime = 0.0f;
  float m_deltaFrameCount = 0.0f;  // the frame time in frames of the target rate
  float m_frameCount = 0.0f;
  bool m_pausing = false;

  void Awake() override { RegisterInstance(this); }
  void OnDestroy() override { UnregisterInstance(this); }
  void Update() override;

  void Pause() { m_pausing = true; }
  void Resume() { m_pausing = false; }
  // What bullets step by: nothing while paused.
  float BulletDeltaTime() const { return m_pausing ? 0.0f : m_deltaTime; }
  float BulletDeltaFrameCount() const { return m_pausing ? 0.0f : m_deltaFrameCount; }
  // Frames of the target rate (60 unless set) a frame time stands for.
  static float FrameCountOf(float deltaTime);
};

}  // namespace game
