// The event's exchange stage screen.
#include "game/ui/View_yamaxun.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/BigNumberText.h"
#include "game/data/GameStrings.h"
#include "game/data/GameDataManager.h"
#include "game/data/Income.h"
#include "game/data/MoneyActivite.h"
#include "game/ui/View_getWuQi.h"

#include <fmt/format.h>

#include <optional>

namespace game {

namespace {

// Prices the player's event points in gold and trades them on a tap. Refresh reads the game data
// and decides whether the button is live and what it prints; the tap handler goes by that state,
// has MoneyActivite make the exchange, redraws the screen from the changed data and hands the gold
// to the reward pop-up.
std::string Filled(int32_t p_id, const BigInteger& p_gold) {
  return fmt::format(fmt::runtime(GetString(p_id)), BigIntToString(p_gold));
}

}  // namespace

void View_yamaxun::Awake() {
  RegisterInstance(this);
  text_rate = Widget<engine::Text>("text_rate");
  if (engine::GameObject* button = Widget("bt_get")) OnTap(button, [this] { ClickGetCallback(); });
  EventPanel::Awake();
}

void View_yamaxun::OnDestroy() { UnregisterInstance(this); }

void View_yamaxun::Refresh(const GameData& data) {
  const BigInteger gold = MoneyActivite::ExchangeGold(data);
  const bool offered = data.activiteType() == 1 && MoneyActivite::Running(data) && gold > BigInteger(0);
  if (bt_get) bt_get->SetInteractable(offered);
  if (bt_get_label) {
    bt_get_label->SetText(offered ? Filled(kExchangeText, gold) : GetString(kNothingText));
  }
  if (text_rate) {
    // A point is worth kGoldMinutesPerPoint times the present income rate, so this line changes as
    // the income does.
    text_rate->SetText(
        Filled(kRateText, IncomeRate(data) * BigInteger(static_cast<long long>(MoneyActivite::kGoldMinutesPerPoint))));
  }
}

void View_yamaxun::ClickGetCallback() {
  if (bt_get && !bt_get->Interactable()) return;
  PlayTapSound();
  GameDataManager& manager = GameDataManager::Required();
  const std::optional<BigInteger> gold = MoneyActivite::Exchange(manager);
  // Both redraws run even when the exchange gave nothing, so the button and points match the data
  // before a pop-up covers them.
  RefreshPoints(manager.gameData);
  Refresh(manager.gameData);
  if (gold) {
    View_getWuQi::Required().Set_gold(*gold);
  }
}

}  // namespace game
