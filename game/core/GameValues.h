// The game-wide values the root holds for every folder: object-name markers, the world rectangle,
// the money-level flags and the vibration gate. The root (God) is one of these; the world reads them
// here, so it never reaches up to the start-up sequence.
#pragma once

#include "engine/math/Vector.h"
#include "game/core/BehaviourBase.h"

#include <cassert>
#include <cstdint>
#include <span>
#include <string_view>

namespace game {

class GameValues : public BehaviourBase {
 public:
  static GameValues* Instance() { return _values; }
  // Start-up always builds them (the root is one): missing ones are a wiring fault.
  static GameValues& Required() {
    assert(_values != nullptr && "the game-wide values start-up always builds are missing");
    return *_values;
  }

  // Object-name markers: collision code matches the other object's name by containment, so a
  // search for the ship first rules out "PlayerBullet".
  static constexpr std::string_view NAME_ENEMY_BULLET = "EnemyBullet";
  static constexpr std::string_view NAME_PLAYER_BULLET = "PlayerBullet";
  static constexpr std::string_view NAME_WUQI_BULLET = "WuQiBullet";
  static constexpr std::string_view NAME_JU = "jupian";
  static constexpr std::string_view NAME_HUOZHU = "HuoZhu";
  static constexpr std::string_view NAME_ENEMY = "Enemy";
  static constexpr std::string_view NAME_PLAYER = "Player";
  static constexpr std::string_view BORDER_UP = "borderUp";
  static constexpr std::string_view BORDER_DOWN = "borderDown";
  static constexpr std::string_view BORDER_LEFT = "borderLeft";
  static constexpr std::string_view BORDER_RIGHT = "borderRight";

  int32_t noMoneylevel = 0;
  bool isMoneyLevel = false;
  engine::Vector2 VIEW_PORT_LEFT_BOTTOM{0.0f, 0.0f};
  engine::Vector2 VIEW_PORT_RIGHT_TOP{1.0f, 1.0f};
  // Filled by the border component; z of the top border sits in the second component.
  engine::Vector2 MIN_WORLD{0.0f, 0.0f};
  engine::Vector3 MAX_WORLD{0.0f, 0.0f, 0.0f};

  void Awake() override;
  void OnDestroy() override;

  // The vibration gate: writing any value schedules its reopening 0.1 s later.
  bool shakeing() const { return _shakeing; }
  void Setshakeing(bool value);
  void ShakeEnd() { _shakeing = false; }

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  static inline GameValues* _values = nullptr;
  bool _shakeing = false;
};

}  // namespace game
