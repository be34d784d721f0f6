// The shared part of the auxiliary weapons.
#include "game/player/WuQi.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/data/GameDataManager.h"
#include "game/player/BaseShot.h"
#include "game/player/PlayerManager.h"
#include "game/player/ShotCtrl.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

// Moves the weapon after followtarget, reads the equipped weapon's values from the player's
// record, and starts and stops shot controllers for the deriving weapons. Each frame covers the
// share _speed times frame time of the remaining distance, capped at 1 so that a long frame lands
// on the target instead of beyond it: at speed 50, 0.01 s goes half the way and 0.02 s all of it.
// FUWUQI_ID is an index into FUWUQI_POOL, and both lookups check it before use. rhythm_ holds the
// id of the one running rhythm, 0 for none.
void WuQi::Update() {
  const engine::GameObject* target = followtarget.Get();
  if (target == nullptr) return;
  engine::Transform& self = GetTransform();
  const float t = std::min(1.0f, _speed * engine::Time::DeltaTime());
  const engine::Vector3 from = self.Position();
  self.SetPosition(from + (target->GetTransform().Position() - from) * t);
}

// Tested from the top down, with 8 to 15 left for the last line: 7 gives 0, 8 gives 1, 16 gives 2,
// 31 gives 3 and 32 gives 4. Zero and negative levels also give 0, so the result is always a valid
// index into a ByBracket array.
int WuQi::Bracket(int32_t p_strengthLv) {
  if (p_strengthLv > 31) return 4;
  if (p_strengthLv > 23) return 3;
  if (p_strengthLv > 15) return 2;
  if (p_strengthLv < 8) return 0;
  return 1;
}

int WuQi::StrengthBracket() {
  const GameData& record = GameDataManager::Required().gameData;
  if (record.FUWUQI_ID < 0 || static_cast<size_t>(record.FUWUQI_ID) >= record.FUWUQI_POOL.size()) {
    engine::Log::Warning("equipped weapon {} is not among the {} owned: the lowest strength is used", record.FUWUQI_ID,
                         record.FUWUQI_POOL.size());
    return 0;
  }
  return Bracket(record.FUWUQI_POOL[static_cast<size_t>(record.FUWUQI_ID)].PROPERTY_STRENGTH_LV);
}

BigInteger WuQi::EquippedAtk() {
  const GameData& record = GameDataManager::Required().gameData;
  if (record.FUWUQI_ID >= 0 && static_cast<size_t>(record.FUWUQI_ID) < record.FUWUQI_POOL.size()) {
    const FuWuQiProperty& weapon = record.FUWUQI_POOL[static_cast<size_t>(record.FUWUQI_ID)];
    // A missing table row and a text that does not parse fall through to the same warning and zero
    // damage as a bad index.
    if (const auto config = PlayerManager::Required().GetConfigWuQi(weapon.PROPERTY_TYPE, weapon.PROPERTY_ATK_LV)) {
      if (const auto atk = BigInteger::Parse(config->atk)) return *atk;
    }
  }
  engine::Log::Warning("the equipped weapon has no firepower value: its hits do no damage");
  return BigInteger(0);
}

std::string WuQi::BulletName(std::string_view mark, std::string_view what) {
  return fmt::format("PlayerBullet_WuQiBullet_{}_{}", mark, what);
}

BaseShot* WuQi::FirstShot(ShotCtrl* ctrl) {
  if (ctrl == nullptr || ctrl->m_shotList.empty()) return nullptr;
  return ctrl->m_shotList.front().m_shotObj.Get();
}

void WuQi::StartShot(const engine::Ref<ShotCtrl>& ctrl) {
  if (ShotCtrl* c = ctrl.Get()) c->StartShotRoutine();
}

// A shot still firing its stream (a spiral, a homing burst) is cut off too: off means no more bullets.
void WuQi::StopShots(std::span<const engine::Ref<ShotCtrl>> ctrls) {
  for (const engine::Ref<ShotCtrl>& ctrl : ctrls) {
    ShotCtrl* c = ctrl.Get();
    if (c == nullptr) continue;
    // The controller is stopped before its shots, so it cannot fire another entry once they are
    // silent.
    c->StopShotRoutine();
    for (const ShotInfo& info : c->m_shotList) {
      if (BaseShot* shot = info.m_shotObj.Get()) {
        shot->StopAllCoroutines();
        // A stopped coroutine does not run its remaining lines, so the flag is cleared by hand.
        shot->m_shooting = false;
      }
    }
  }
}

// The old rhythm ends even when the new one cannot start. On an inactive object the routine passed
// in is dropped and rhythm_ stays 0.
void WuQi::StartRhythm(engine::Routine routine) {
  StopRhythm();
  if (GetGameObject().ActiveInHierarchy()) rhythm_ = StartCoroutine(std::move(routine));
}

void WuQi::StopRhythm() {
  if (rhythm_ != 0) StopCoroutine(rhythm_);
  rhythm_ = 0;
}

}  // namespace game
