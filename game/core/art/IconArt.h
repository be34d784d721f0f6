// The icons of the ten auxiliary weapons: a coloured tile with the weapon's symbol.
#pragma once

namespace game {

class ArtCanvas;

class IconArt {
 public:
  static constexpr int kWeapons = 10;

  // Weapon type 0 … 9.
  static void Weapon(ArtCanvas& canvas, int type);
};

}  // namespace game
