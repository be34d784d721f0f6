// Share first, then the video: the reward needs both, and closing the screen withdraws it.
#include "game/ui/View_share.h"

#include "engine/GameObject.h"
#include "engine/platform/Platform.h"
#include "game/data/GameStrings.h"
#include "game/data/DateTime.h"
#include "game/data/GameDataManager.h"
#include "game/data/MoneyActivite.h"
#include "game/platform/AdManager.h"
#include "game/platform/Rank_grade_shareMgr.h"
#include "game/ui/View_getWuQi.h"
#include "game/ui/View_prompt.h"

namespace game {

std::span<const engine::Operation> View_share::Operations() const {
  static constexpr engine::Operation kOperations[] = {{"Delay", &engine::CallOperation<&View_share::Delay>}};
  return kOperations;
}

void View_share::PromptLinkCopied() { View_prompt::Required().ShowDialog(GetString(kLinkCopiedText)); }

void View_share::Awake() {
  btClose = Widget("btClose");
  btShare = Widget("btShare");
  btGet = Widget("btGet");
  OnTap(btClose.Get(), [this] { ClickCloseCallback(); });
  OnTap(btShare.Get(), [this] { ClickShareCallback(); });
  OnTap(btGet.Get(), [this] { ClickGetCallback(); });
}

void View_share::OnEnable() {
  SetShown(btGet.Get(), false);
  SetShown(btShare.Get(), true);
}

// A share of an earlier showing never brings the collect button to this one, nor pays on it.
void View_share::OnDisable() {
  CancelInvoke("Delay");
  if (AdManager* ads = AdManager::Instance()) ads->WithdrawReward(this);
}

bool View_share::OnBackKey() {
  ClickCloseCallback();
  return true;
}

void View_share::ClickCloseCallback() {
  PlayTapSound();
  Hide();
}

void View_share::ClickShareCallback() {
  PlayTapSound();
  Rank_grade_shareMgr* const share = Rank_grade_shareMgr::Instance();
  if (share == nullptr) return;
  sheetsBefore_ = share->SheetsOpened();
  share->Share();
  CancelInvoke("Delay");
  Invoke("Delay", kDelay);
}

// Two seconds on, and then until a sheet has opened for this share and the player is back.
void View_share::Delay() {
  const Rank_grade_shareMgr* const share = Rank_grade_shareMgr::Instance();
  if (share == nullptr) return;
  const bool opened = share->SheetsOpened() > sheetsBefore_;
  if (opened && engine::Platform::HasFocus()) {
    SetShown(btShare.Get(), false);
    SetShown(btGet.Get(), true);
    return;
  }
  if (opened || share->IsSharing()) Invoke("Delay", kRecheck);
}

void View_share::ClickGetCallback() {
  PlayTapSound();
  AdManager::AskRewardVideo(
      ADScene::rewardVideo_money_share, [this] { ADfinish_GetMoney_Callback(); }, this);
}

void View_share::ADfinish_GetMoney_Callback() {
  GameDataManager& manager = GameDataManager::Required();
  GameData& data = manager.gameData;
  data.SHARE_TIME = DateTime::Now();
  data.SHARE_TIMES_MONEY += 1;
  const int64_t credited = MoneyActivite::Credit(data, kReward);
  manager.SaveAtFrameEnd();
  View_getWuQi::Required().Set_money(credited);
  Hide();
}

}  // namespace game
