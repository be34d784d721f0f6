// The enemy blocks: a tile per type and colour level, and the ornament that turns around it.
#pragma once

namespace game {

class ArtCanvas;

class BlockArt {
 public:
  static constexpr int kTypes = 13;
  static constexpr int kColorLevels = 5;
  static constexpr int kGoldType = 13;

  // A rounded tile in the colour of the level (1 white … 5 red) with the type's emblem at its top;
  // the hit-point label is drawn over its middle.
  static void Block(ArtCanvas& canvas, int type, int colorLevel);
  // Meant for an object about 1.5 times the block's size: its inner part stays clear of the tile.
  // Types drawn under the block reach out past its edges; the others are rings around it.
  static void Ornament(ArtCanvas& canvas, int type);
};

}  // namespace game
