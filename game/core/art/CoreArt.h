// The seven cores as cut gems, and the fragments of cores 1 to 5 in the same colours.
#pragma once

namespace game {

class ArtCanvas;

class CoreArt {
 public:
  static constexpr int kCores = 7;

  static void Core(ArtCanvas& canvas, int id);
  // Ids 1 to 5 (gold, purple, orange, green, yellow).
  static void Fragment(ArtCanvas& canvas, int id);
};

}  // namespace game
