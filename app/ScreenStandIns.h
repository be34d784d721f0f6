// What the player does on the screens that the level flow opens, until those screens are built:
// start a level, close a tutorial page, watch the revive video, collect a result, buy upgrades.
// The autopilot and the window's taps both go through these.
#pragma once

namespace app {

// As the main screen's start area does it: the main screen goes, the in-game screen comes.
void StartLevel(int level);
// A tutorial page is closed, or the revive video watched; false when neither page is open.
bool TapOpenPage();
// The result screen's plain collect: the level's gold goes to the balance (saved), then the main screen.
void CollectResult();
// Spends the gold on the ship: always the cheaper of the attack and rate-of-fire steps, while it can
// be paid and the table has a next level; saved.
void BuyUpgrades();

// The window without the autopilot: a tap starts the next level from the main screen, closes an open
// page, and takes a result back to the main screen. The back key (Escape) closes the open page, or
// pauses a level on the settings panel; a tap there plays on.
class TapToPlay {
 public:
  TapToPlay();
  // After each frame: acts on a press of that frame.
  void AfterFrame();

 private:
  static void Back();
};

}  // namespace app
