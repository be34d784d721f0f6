// Rating opens the store page and marks the player as having rated; the video's reward is saved at
// once, together with that mark.
#include "game/ui/View_rateUs.h"

#include "engine/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TextSettings.h"
#include "game/data/GameDataManager.h"
#include "game/data/MoneyActivite.h"
#include "game/platform/AdManager.h"
#include "game/platform/Rank_grade_shareMgr.h"
#include "game/ui/View_getWuQi.h"

#include <optional>

namespace game {

std::string View_rateUs::StoreAddress() {
  const std::optional<std::string> setting = engine::TextSettings::Get(kStoreAddressKey);
  return setting && !setting->empty() ? *setting : std::string(Rank_grade_shareMgr::kShareLink);
}

void View_rateUs::Awake() {
  btClose = Widget("btClose");
  btGet = Widget("btGet");
  btRate = Widget("btRate");
  OnTap(btClose.Get(), [this] { ClickCloseCallback(); });
  OnTap(btGet.Get(), [this] { ClickGetCallback(); });
  OnTap(btRate.Get(), [this] { ClickRateCallback(); });
}

void View_rateUs::OnEnable() {
  SetShown(btGet.Get(), false);
  SetShown(btRate.Get(), true);
}

void View_rateUs::OnDisable() {
  if (AdManager* ads = AdManager::Instance()) ads->WithdrawReward(this);
}

bool View_rateUs::OnBackKey() {
  ClickCloseCallback();
  return true;
}

void View_rateUs::ClickCloseCallback() {
  PlayTapSound();
  Hide();
}

// The mark is kept with the next save: the result screen stops offering this screen.
void View_rateUs::ClickRateCallback() {
  PlayTapSound();
  engine::Platform::OpenAddress(StoreAddress());
  SetShown(btRate.Get(), false);
  SetShown(btGet.Get(), true);
  GameDataManager::Required().gameData.rated = true;
}

void View_rateUs::ClickGetCallback() {
  PlayTapSound();
  AdManager::AskRewardVideo(
      ADScene::rewardVideo_money_rate, [this] { ADfinish_GetMoney_Callback(); }, this);
}

void View_rateUs::ADfinish_GetMoney_Callback() {
  GameDataManager& manager = GameDataManager::Required();
  const int64_t credited = MoneyActivite::Credit(manager.gameData, kReward);
  manager.SaveAtFrameEnd();
  Hide();
  View_getWuQi::Required().Set_money(credited);
}

}  // namespace game
