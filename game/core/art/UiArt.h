// The screens' own pictures: panels, buttons, marks, bars, currencies, the lottery wheel and the logo.
#pragma once

#include "engine/render/Color.h"

namespace game {

class ArtCanvas;

class UiArt {
 public:
  static constexpr engine::Color kGreen{0.24f, 0.78f, 0.36f, 1.0f};
  static constexpr engine::Color kBlue{0.2f, 0.52f, 1.0f, 1.0f};
  static constexpr engine::Color kYellow{1.0f, 0.76f, 0.16f, 1.0f};

  // Panels and buttons fill their picture with round corners of a quarter of its size, so a nine-slice
  // border of 40 of 128 pixels keeps them.
  static void Panel(ArtCanvas& canvas);
  static void Button(ArtCanvas& canvas, engine::Color color);
  static void Close(ArtCanvas& canvas);
  static void Star(ArtCanvas& canvas);
  static void Lock(ArtCanvas& canvas);
  static void NewMark(ArtCanvas& canvas);
  static void RedPoint(ArtCanvas& canvas);
  static void BarBack(ArtCanvas& canvas);
  static void BarFill(ArtCanvas& canvas);
  static void Boss(ArtCanvas& canvas);
  static void Diamond(ArtCanvas& canvas);
  static void Ticket(ArtCanvas& canvas);
  // Four sectors centred at the top, right, bottom and left.
  static void LotteryWheel(ArtCanvas& canvas);
  // The needle, pointing up.
  static void LotteryPointer(ArtCanvas& canvas);
  // The highlight of the top sector.
  static void LotterySelected(ArtCanvas& canvas);
  // The event's exchange: a gold coin with an arrow pointing in, for the exchange stage.
  static void Exchange(ArtCanvas& canvas);
  static void Logo(ArtCanvas& canvas);
  static void Settings(ArtCanvas& canvas);
  static void Video(ArtCanvas& canvas);
  static void Home(ArtCanvas& canvas);
  static void Share(ArtCanvas& canvas);
  static void Sound(ArtCanvas& canvas);
  static void Music(ArtCanvas& canvas);
  // A phone between shake marks.
  static void Vibrate(ArtCanvas& canvas);
  // A hand pointing down, its fingertip at the bottom middle of the picture.
  static void Hand(ArtCanvas& canvas);
};

}  // namespace game
