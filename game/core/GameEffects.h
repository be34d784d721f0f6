// The game's visual effects: a particle template per effect name, registered under "Effect/".
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

class GameEffects {
 public:
  // Every effect the game shows. The looks in GameEffects.cpp follow this order.
  static constexpr std::array<std::string_view, 20> kNames = {
      "MagicSwordHitBlue",
      "WuQi002Bomb",
      "SoftFightAction",
      "SoftFightAction_adv",
      "MagicNovaBlue",
      "death_enemy_red",
      "death_enemy_gold",
      "death_enemy_purple",
      "blood_red",
      "blood_yellow",
      "blood_purple",
      "bomb",
      "bo",
      "WarningPoint",
      "HuoZhu",
      "SoulExplosionOrange",
      "MagicSoftmuzzleFire",
      "WuQi005Bomb",
      "FrostExplosionBlue",
      "LightningExplosionBlue",
  };

  // Effects built idle at a level's entry, so that play builds none: the saw's hit shows on every block it
  // grinds, up to about 120 at once in the benchmark's crowd of 400 blocks around the ship.
  struct Reserved {
    std::string_view name;
    size_t count;
  };
  static constexpr std::array<Reserved, 1> kReserved = {{{"SoftFightAction", 160}}};

  // Registers (again) every effect template.
  static void RegisterAll();
};

}  // namespace game
