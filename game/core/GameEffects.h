// The game's visual effects: a particle template per effect name, registered under "Effect/".
#pragma once

#include <array>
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

  // Registers (again) every effect template.
  static void RegisterAll();
};

}  // namespace game
