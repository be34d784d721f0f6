// A bullet-pattern controller: fires its list of shots in order or at random, once or looping.
#pragma once

#include "engine/Behaviour.h"
#include "engine/CallbackList.h"
#include "engine/Routine.h"
#include "game/player/PatternBullet.h"
#include "game/player/ShotInfo.h"

#include <vector>

namespace game {

class ShotCtrl : public engine::Behaviour {
 public:
  AXIS m_axisMove = AXIS::X_AND_Y;
  bool m_startOnAwake = true;
  float m_startOnAwakeDelay = 1.0f;
  bool m_loop = true;
  bool m_atRandom = false;
  std::vector<ShotInfo> m_shotList;
  engine::CallbackList<> m_shotRoutineFinishedCallbackEvents;
  bool m_shooting = false;

  ShotCtrl() { workShotList_.reserve(32); }

  void Start() override;
  void OnDisable() override { m_shooting = false; }

  // Refused with a warning when the list cannot be fired or the controller is already shooting.
  void StartShotRoutine();
  void StopShotRoutine();

 private:
  enum class Advance { Next, NewPass, End };

  bool CanStart() const;
  engine::Routine StartAfterDelay();
  engine::Routine ShotRoutine();
  // Moves to the next entry of the work list, refilling it for a new pass when looping.
  Advance NextEntry(size_t& index);

  std::vector<ShotInfo> workShotList_;
};

}  // namespace game
