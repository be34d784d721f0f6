// The program's icon for desktops and package managers: the ship on its blue saw gear over a dark tile.
#pragma once

namespace game {

class ArtCanvas;

class AppIconArt {
 public:
  static constexpr int kPixels = 256;

  static void Icon(ArtCanvas& canvas);
};

}  // namespace game
