// Shares the game: the share sheet with the share link, one share at a time. On the desktop the
// sheet is the clipboard: the link is copied and the player is told so.
#pragma once

#include "engine/Behaviour.h"
#include "game/core/SingleInstance.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

class Rank_grade_shareMgr : public engine::Behaviour, public SingleInstance<Rank_grade_shareMgr> {
 public:
  // The game's store page: shared, and opened by the rate screen, unless the publisher's text
  // settings name another ("share_url").
  static constexpr std::string_view kShareLink = "https://play.google.com/store/apps/details?id=com.gearfall.game";
  static constexpr std::string_view kShareLinkKey = "share_url";
  static std::string ShareLink();

  // Tells the player the link was copied (the screens' prompt); set by whoever builds the scene.
  std::function<void()> event_link_copied;

  void Awake() override;
  // Deactivation stops the share's routine: it no longer blocks the next one.
  void OnDisable() override { isProcessing_ = false; }
  void OnDestroy() override;

  // Nothing while a share is in progress: one sheet per share.
  void Share();
  bool IsSharing() const { return isProcessing_; }
  // Sheets opened since the start: a screen tells by it whether its share went out.
  int SheetsOpened() const { return sheetsOpened_; }

 private:
  engine::Routine ShareRoutine();
  void OpenSheet();

  bool isProcessing_ = false;
  int sheetsOpened_ = 0;
};

}  // namespace game
