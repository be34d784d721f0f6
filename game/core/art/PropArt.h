// What blocks drop and screens pay out: power-up badges, the treasure box, event points and gold coins.
#pragma once

namespace game {

class ArtCanvas;

class PropArt {
 public:
  // Power-up badge of template "Prop00N", N = 1 … 8 (no 4).
  static void Badge(ArtCanvas& canvas, int number);
  // The dropped box: the chest in a warm glow.
  static void DroppedBox(ArtCanvas& canvas);
  // The dropped event point: the event's gem in a glow.
  static void DroppedMoney(ArtCanvas& canvas);
  static void Chest(ArtCanvas& canvas);
  static void Coin(ArtCanvas& canvas);
  // The limited-time event's point: a gem with a star.
  static void EventPoint(ArtCanvas& canvas);
};

}  // namespace game
