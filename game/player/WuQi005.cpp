// The missile weapon.
#include "game/player/WuQi005.h"

#include "engine/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "game/core/TriggerEventListener.h"
#include "game/enemy/Enemy.h"
#include "game/player/HomingShot.h"
#include "game/player/ShotCtrl.h"
#include "game/player/WuQiRange.h"

#include <algorithm>

namespace game {

// Collects the blocks that enter the warning range and keeps one of them as the target. The
// listeners wired here fill and empty _warningEnemy; Update picks a random entry when there is no
// target and drops the target once it is no longer alive. SetHomingTarget passes each of those
// changes on to the homing shots, while Fire cycles the launchers independently and only asks
// whether a target exists.
void WuQi005::Start() {
  engine::GameObject* range = warningRange.Get();
  if (range == nullptr) return;
  TriggerEventListener& listener = *TriggerEventListener::Get(*range);
  listener.mTriggerEnter.AddListener([this](engine::Collider& other) { WarningTriggerEnter(other); });
  listener.mTriggerExit.AddListener([this](engine::Collider& other) { WarningTriggerExit(other); });
}

void WuQi005::WarningTriggerEnter(engine::Collider& other) { WuQiRange::Enter(_warningEnemy, other); }

void WuQi005::WarningTriggerExit(engine::Collider& other) {
  WuQiRange::Exit(_warningEnemy, other, _target, _targetEnemy);
}

void WuQi005::WuQiActive(bool p_active) {
  _shotCd = ForStrength(kShotCds);
  SwitchRhythm(p_active, shotCtrl, [this] { return Fire(); });
}

// Left, up, right, down: each launcher opens, closes, and fires once loaded. Without a target the
// launchers still cycle but hold their missiles, which would only fly off straight.
engine::Routine WuQi005::Fire() {
  // The number is the index into shotCtrl, which differs from the firing order: up fires second
  // but uses index 2.
  const std::array<std::pair<engine::Ref<engine::Animator>*, size_t>, 4> order = {
      {{&animatorLeft, 0}, {&animatorUp, 2}, {&animatorRight, 1}, {&animatorDown, 3}}};
  // Taken once per run of the routine. With _shotCd at 2.0 a launcher stays open 1.0 s, and with
  // the 0.6 s reload a round of four takes 6.4 s.
  const float open = _shotCd * 0.5f;
  while (activeState) {
    for (const auto& [launcher, ctrl] : order) {
      if (engine::Animator* a = launcher->Get()) a->SetBool(NAME_ANIMATOR_ACTIVE, true);
      co_await engine::Wait(open);
      if (engine::Animator* a = launcher->Get()) a->SetBool(NAME_ANIMATOR_ACTIVE, false);
      co_await engine::Wait(kReloadSeconds);
      // The target is read after both waits, so one lost in the meantime holds this missile back.
      if (_target) StartShot(shotCtrl[ctrl]);
    }
  }
}

void WuQi005::Update() {
  WuQi::Update();
  if (!_target) PickTarget();
  if (_target) CheckTarget();
}

void WuQi005::PickTarget() {
  if (_warningEnemy.empty()) return;
  const int at = engine::Random::Range(0, static_cast<int>(_warningEnemy.size()));
  Enemy* block = _warningEnemy[static_cast<size_t>(at)].Get();
  if (block == nullptr) {
    // The block is gone and left an empty reference: it is removed, and the next Update picks
    // again.
    _warningEnemy.erase(_warningEnemy.begin() + at);
    return;
  }
  _target = &block->GetGameObject();
  _targetEnemy = block;
  SetHomingTarget(_target.Get());
}

void WuQi005::CheckTarget() {
  Enemy* block = _targetEnemy.Get();
  if (WuQiRange::Alive(block)) return;
  _target = nullptr;
  _targetEnemy = nullptr;
  SetHomingTarget(nullptr);
  // Empty references go along with the lost block, which keeps PickTarget from drawing them later.
  std::erase_if(_warningEnemy, [block](const engine::Ref<Enemy>& e) { return !e || e.Get() == block; });
}

void WuQi005::SetHomingTarget(engine::GameObject* target) {
  for (const engine::Ref<ShotCtrl>& ctrl : shotCtrl) {
    if (auto* homing = dynamic_cast<HomingShot*>(FirstShot(ctrl.Get()))) homing->m_targetTransform = target;
  }
}

}  // namespace game
