// The share's timing: the sheet opens at the end of the frame and 0.3 s later; the next share may
// start once a second has passed and the game has the focus again. Real time, so a paused clock
// never holds a share up.
#include "game/platform/Rank_grade_shareMgr.h"

#include "engine/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TextSettings.h"

#include <optional>
#include <string>

namespace game {

namespace {

constexpr float kSheetDelay = 0.3f;
constexpr float kBlockedAfterSheet = 1.0f;

}  // namespace

void Rank_grade_shareMgr::Awake() { RegisterInstance(this); }

void Rank_grade_shareMgr::OnDestroy() { UnregisterInstance(this); }

void Rank_grade_shareMgr::Share() {
  if (isProcessing_) return;
  isProcessing_ = true;
  if (StartCoroutine(ShareRoutine()) == 0) isProcessing_ = false;
}

engine::Routine Rank_grade_shareMgr::ShareRoutine() {
  co_await engine::NextFrame();
  co_await engine::WaitRealtime(kSheetDelay);
  OpenSheet();
  co_await engine::WaitRealtime(kBlockedAfterSheet);
  co_await engine::WaitUntil([] { return engine::Platform::HasFocus(); });
  isProcessing_ = false;
}

std::string Rank_grade_shareMgr::ShareLink() {
  const std::optional<std::string> setting = engine::TextSettings::Get(kShareLinkKey);
  return setting && !setting->empty() ? *setting : std::string(kShareLink);
}

// The send-text sheet ("Share", text/plain) of a phone is the clipboard here.
void Rank_grade_shareMgr::OpenSheet() {
  const std::string link = ShareLink();
  engine::Platform::SetClipboard(link);
  ++sheetsOpened_;
  engine::Log::Info("share: \"Share\" sheet, text/plain: {}", link);
  if (event_link_copied) event_link_copied();
}

}  // namespace game
