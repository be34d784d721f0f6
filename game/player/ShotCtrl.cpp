// The controller's start, its checks and the shot routine over its work list.
#include "game/player/ShotCtrl.h"

#include "engine/Log.h"
#include "engine/platform/Random.h"
#include "game/player/BaseShot.h"

#include <algorithm>

namespace game {

// Fires the shot list from a coroutine: StartShotRoutine checks the list, then ShotRoutine copies
// it to workShotList_, fires an entry, waits out its delay and asks NextEntry what follows.
// m_shooting is the shared state: it refuses a second start, and clearing it ends the loop at its
// next test. In random order the work list shrinks as entries are fired, while in sequence only
// the index moves. The automatic start passes through the same checks as a call from outside.
void ShotCtrl::Start() {
  if (m_startOnAwake) StartCoroutine(StartAfterDelay());
}

engine::Routine ShotCtrl::StartAfterDelay() {
  if (m_startOnAwakeDelay > 0.0f) co_await engine::Wait(m_startOnAwakeDelay);
  StartShotRoutine();
}

void ShotCtrl::StartShotRoutine() {
  if (!CanStart()) return;
  StartCoroutine(ShotRoutine());
}

// Also drops a delayed start that is still waiting. A routine cut off at its wait does not reach
// its own end, so the finished callbacks are not invoked and m_shooting has to be cleared here, or
// CanStart would refuse the next start.
void ShotCtrl::StopShotRoutine() {
  StopAllCoroutines();
  m_shooting = false;
}

bool ShotCtrl::CanStart() const {
  if (m_shotList.empty()) {
    engine::Log::Warning("Cannot shot because ShotList is not set.");
    return false;
  }
  if (std::none_of(m_shotList.begin(), m_shotList.end(), [](const ShotInfo& info) { return bool(info.m_shotObj); })) {
    engine::Log::Warning("Cannot shot because all ShotObj of ShotList is not set.");
    return false;
  }
  // One positive delay is enough: 0, 0 and 0.5 pass, because the loop then yields once a pass.
  // With none, ShotRoutine would go round forever within a single frame.
  if (m_loop && std::none_of(m_shotList.begin(), m_shotList.end(),
                             [](const ShotInfo& info) { return info.m_afterDelay > 0.0f; })) {
    engine::Log::Warning("Cannot shot because loop is true and all AfterDelay of ShotList is zero.");
    return false;
  }
  if (m_shooting) {
    engine::Log::Warning("Already shooting.");
    return false;
  }
  return true;
}

engine::Routine ShotCtrl::ShotRoutine() {
  m_shooting = true;
  workShotList_.assign(m_shotList.begin(), m_shotList.end());
  size_t index = 0;
  bool waitedThisPass = false;
  while (m_shooting) {
    // Drawn from what is left of the pass. NextEntry erases the entry just fired, so an entry does
    // not come up again before the refill.
    if (m_atRandom) index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(workShotList_.size())));
    // A copy: the shot may change the list (and a wait lets anyone do so).
    const ShotInfo info = workShotList_[index];
    // An entry whose shot is gone fires nothing but still waits its delay below, which keeps the
    // timing of the others. The controller is set first so that it is in place when Shot runs.
    if (BaseShot* shot = info.m_shotObj.Get()) {
      shot->m_shotCtrl = this;
      shot->Shot();
    }
    if (info.m_afterDelay > 0.0f) {
      waitedThisPass = true;
      co_await engine::Wait(info.m_afterDelay);
    }
    const Advance advance = NextEntry(index);
    if (advance == Advance::End) break;
    if (advance == Advance::NewPass) {
      // The delays were set to zero while looping: looping on would never yield the frame.
      if (!waitedThisPass) {
        engine::Log::Warning("Cannot shot because loop is true and all AfterDelay of ShotList is zero.");
        break;
      }
      waitedThisPass = false;
    }
  }
  workShotList_.clear();
  m_shotRoutineFinishedCallbackEvents.Invoke();
  m_shooting = false;
}

// In random order the index is stale after the erase, and ShotRoutine draws a new one. In
// sequence, three looping entries go 0, 1, 2, 0, and the return to 0 counts as a new pass; without
// looping, index 2 gives End.
ShotCtrl::Advance ShotCtrl::NextEntry(size_t& index) {
  if (m_atRandom) {
    workShotList_.erase(workShotList_.begin() + static_cast<std::ptrdiff_t>(index));
    if (!workShotList_.empty()) return Advance::Next;
    if (!m_loop) return Advance::End;
    // The refill reads m_shotList again, so changes made to it while shooting take effect from
    // this pass on. It may have been emptied meanwhile, which ends the routine.
    workShotList_.assign(m_shotList.begin(), m_shotList.end());
    return workShotList_.empty() ? Advance::End : Advance::NewPass;
  }
  if (!m_loop && index + 1 >= workShotList_.size()) return Advance::End;
  index = (index + 1) % workShotList_.size();
  return index == 0 ? Advance::NewPass : Advance::Next;
}

}  // namespace game
