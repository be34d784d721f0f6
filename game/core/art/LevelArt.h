// The level's pieces: floor, borders and walls, the exit door and its glow, spawn marks, link lines,
// background chips and the hazards.
#pragma once

namespace game {

class ArtCanvas;

class LevelArt {
 public:
  // A dark panel of tiles, opaque to its edges.
  static void Floor(ArtCanvas& canvas);
  // Metal plates that stay clean when stretched into bars.
  static void Border(ArtCanvas& canvas);
  static void Wall(ArtCanvas& canvas);
  static void Door(ArtCanvas& canvas);
  static void DoorGlow(ArtCanvas& canvas);
  static void Spawn(ArtCanvas& canvas);
  // A soft band across the picture, brightest along its middle.
  static void Line(ArtCanvas& canvas);
  static void Chip(ArtCanvas& canvas);
  // Faint specks on nothing, tiling up and down: the backdrop's dust drifting over the field.
  static void Dust(ArtCanvas& canvas);
  static void SawBlade(ArtCanvas& canvas);
  static void FirePillar(ArtCanvas& canvas);
  static void BounceWall(ArtCanvas& canvas);
  static void Quicksand(ArtCanvas& canvas);
};

}  // namespace game
