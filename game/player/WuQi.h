// The auxiliary weapon riding on the ship; each weapon type is its own component deriving from this.
// Here too: what every weapon shares (strength brackets, bullet names, driving its controllers).
#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "game/core/BehaviourBase.h"
#include "game/core/BigInteger.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class BaseShot;
class ShotCtrl;

class WuQi : public BehaviourBase {
 public:
  // Strength levels 1–7, 8–15, 16–23, 24–31 and 32 up.
  static constexpr int kBrackets = 5;
  template <typename T>
  using ByBracket = std::array<T, kBrackets>;

  bool activeState = false;
  engine::Ref<engine::GameObject> followtarget;  // the weapon glides to it when set
  float _speed = 50.0f;
  float _fireCD = 1.0f;

  // Starts (true) or stops (false) the weapon's fire; a weapon never fires by itself.
  virtual void WuQiActive(bool p_active) { activeState = p_active; }
  bool IsFiring() const { return activeState; }

  void Update() override;

  static int Bracket(int32_t p_strengthLv);
  // The bracket of the equipped weapon's strength level; the lowest (logged) without a record.
  static int StrengthBracket();
  template <typename T>
  static T ForStrength(const ByBracket<T>& values) {
    return values[static_cast<size_t>(StrengthBracket())];
  }

  // The equipped weapon's firepower, the damage of one hit; 0 (logged) without a record or table row.
  static BigInteger EquippedAtk();

  // Blocks tell weapon bullets by these three parts of their object names.
  static std::string BulletName(std::string_view mark, std::string_view what);

  // The first shot of a controller's list, or null.
  static BaseShot* FirstShot(ShotCtrl* ctrl);
  static void StartShot(const engine::Ref<ShotCtrl>& ctrl);
  static void StopShots(std::span<const engine::Ref<ShotCtrl>> ctrls);

 protected:
  // One rhythm routine per weapon: starting a new one ends the old.
  void StartRhythm(engine::Routine routine);
  void StopRhythm();
  // Switched on, the rhythm `make` returns starts afresh; off, the rhythm ends and `ctrls` stop.
  template <typename MakeRhythm>
  void SwitchRhythm(bool p_active, std::span<const engine::Ref<ShotCtrl>> ctrls, MakeRhythm make) {
    activeState = p_active;
    if (p_active) {
      StartRhythm(make());
      return;
    }
    StopRhythm();
    StopShots(ctrls);
  }

 private:
  engine::RoutineId rhythm_ = 0;
};

}  // namespace game
