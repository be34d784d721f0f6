// The game root: runs the start-up sequence and holds the game-wide values (world rectangle, border
// and object-name markers, money-level flags, the vibration gate, localized text, big-number display).
#pragma once

#include "engine/math/Vector.h"
#include "game/core/BehaviourBase.h"
#include "game/core/BigInteger.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

enum class Language { chinese = 0, english = 1 };

class God : public BehaviourBase {
 public:
  static God* Instance() { return _instance; }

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

  // Start-up sequence, in its order (the root's creation step).
  void Awake() override;
  void OnDestroy() override;

  // The vibration gate: writing any value schedules its reopening 0.1 s later.
  bool shakeing() const { return _shakeing; }
  void Setshakeing(bool value);
  void ShakeEnd() { _shakeing = false; }

  // The event's second phase; does nothing once it has begun.
  void CutActivite();
  // The string-table text of `p_id` in the device's language; empty for an unknown id.
  std::string GetString(int32_t p_id) const;
  // Short display: three digits, then one cut (never rounded) decimal and K, M, B, T, P, E, Z or Y.
  std::string BigIntToString(const BigInteger& p_num) const;
  // The language the texts are shown in.
  static Language CurrentLanguage();
  // Why the start-up sequence stopped (a table that cannot be loaded); empty when it completed.
  const std::string& StartupFailure() const { return startupFailure_; }
  // Stops the start-up for a reason found after the root's own steps (a screen that cannot be built).
  void FailStartup(std::string reason) { startupFailure_ = std::move(reason); }

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  void AddManagers();
  void BuildShip();

  static inline God* _instance = nullptr;
  bool _shakeing = false;
  const BigInteger _bigK{std::string_view("1000")};
  const BigInteger _bigM{std::string_view("1000000")};
  const BigInteger _bigB{std::string_view("1000000000")};
  const BigInteger _bigT{std::string_view("1000000000000")};
  const BigInteger _bigP{std::string_view("1000000000000000")};
  const BigInteger _bigE{std::string_view("1000000000000000000")};
  const BigInteger _bigZ{std::string_view("1000000000000000000000")};
  const BigInteger _bigY{std::string_view("1000000000000000000000000")};
  std::string startupFailure_;
};

}  // namespace game
