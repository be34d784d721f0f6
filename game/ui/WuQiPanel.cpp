// The weapon panel's list, rows, selling and boxes.
#include "game/ui/WuQiPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiLayout.h"
#include "game/core/AudioManager.h"
#include "game/core/EffectManager.h"
#include "game/core/BigNumberText.h"
#include "game/data/GameStrings.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/platform/AdManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/player/WuQiInventory.h"
#include "game/ui/Button_upgrade.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_Self.h"
#include "game/ui/View_getWuQi.h"
#include "game/ui/View_main.h"
#include "game/ui/ViewPanel.h"
#include "game/ui/WuQiCellView.h"

#include <fmt/format.h>

namespace game {

namespace {

// The label string of each property kind.
constexpr std::array<int32_t, WuQiInventory::kPropertyKinds> kLabels{5, 7, 11, 13};
constexpr std::string_view kUnknownLabel = "？？？？？？";
constexpr std::string_view kUnknownValue = "？？？";

// The panel grows upwards with the rows: the sell area, the list and the rows' background from the
// bottom, where the box buttons sit beside the sell area.
struct Fitting {
  // Height of the rows' background; the panel's own height is derived from it in Fit.
  float background;
  PlayerUIAnimationType ship;
};
// Indexed by the number of rows less one: a single row takes 280 and ui04, three rows take 580 and
// ui02.
constexpr std::array<Fitting, WuQiPanel::kRows> kFittings{{
    {280.0f, PlayerUIAnimationType::ui04},
    {415.0f, PlayerUIAnimationType::ui03},
    {580.0f, PlayerUIAnimationType::ui02},
}};
constexpr float kBackgroundWidth = 1007.0f;
constexpr float kRowsBottom = 345.0f;
constexpr float kPanelTopMargin = 10.0f;

GameDataManager& Manager() { return GameDataManager::Required(); }

std::string Short(const BigInteger& p_value) { return BigIntToString(p_value); }

std::string Localized(int32_t p_id) { return GetString(p_id); }

void SetText(engine::Text* p_text, std::string p_value) {
  if (p_text != nullptr) p_text->SetText(std::move(p_value));
}

void Shown(engine::GameObject* p_object, bool p_shown) { ViewPanel::SetShown(p_object, p_shown); }

engine::GameObject* ObjectOf(engine::Component* p_component) {
  return p_component != nullptr ? &p_component->GetGameObject() : nullptr;
}

void PlaySound(std::string_view p_name) { AudioManager::Required().Play(p_name); }

// Moves the ship to the pose that suits the panel's height; without a ship or its animation
// nothing happens.
void ShipTo(PlayerUIAnimationType p_type) {
  Player* const ship = PlayerManager::Required().player.Get();
  if (ship != nullptr && ship->uiAnimation) ship->uiAnimation->SetAnimation(p_type);
}

// A decimal text of the tables in short form; shown as it is when it is not a whole number.
std::string ShortText(const std::string& p_decimal) {
  const std::optional<BigInteger> value = BigInteger::Parse(p_decimal);
  return value ? Short(*value) : p_decimal;
}

// What property kind p_kind does at level p_level, as the row shows it.
std::string ValueText(const FuWuQiProperty& p_weapon, int32_t p_kind, int32_t p_level) {
  // These two kinds depend on the weapon's type as well as its level, so they come from the weapon
  // table. The remaining kinds read the gold table by level alone. A level with no row in its
  // table gives an empty text.
  if (p_kind == FuWuQiProperty::kFirepower || p_kind == FuWuQiProperty::kStrength) {
    const std::optional<ConfigFuWuQi> row = PlayerManager::Required().GetConfigWuQi(p_weapon.PROPERTY_TYPE, p_level);
    if (!row) return {};
    return ShortText(p_kind == FuWuQiProperty::kFirepower ? row->atk : row->shotSpeed);
  }
  const GoldConfig* const row = ConfigLoadManager::goldConfig().GetData(p_level);
  if (row == nullptr) return {};
  return Short(
      BigInteger(static_cast<int64_t>(p_kind == FuWuQiProperty::kGoldValue ? row->glod_value : row->glod_gain)));
}

}  // namespace

engine::GameObject* WuQiPanel::Find(const char* p_name) const {
  return engine::UiLayout::FindObject(GetGameObject(), p_name);
}

template <typename T>
T* WuQiPanel::Find(const char* p_name) const {
  return engine::UiLayout::Find<T>(GetGameObject(), p_name);
}

// Looks the widgets up by name below this object and wires the buttons. It has to run before the
// refresh methods can show anything, since they pass over widgets that were not found.
void WuQiPanel::Bind() {
  scroller = Find<engine::ScrollList>("scroller");
  group = Find<engine::ToggleGroup>("group");
  arrow = Find("arrow");
  for (int32_t i = 0; i < kRows; ++i) {
    const size_t row = static_cast<size_t>(i);
    text_property_lv[row] = engine::UiLayout::Find<engine::Text>(GetGameObject(), fmt::format("text_property_lv{}", i));
    text_property_count[row] =
        engine::UiLayout::Find<engine::Text>(GetGameObject(), fmt::format("text_property_count{}", i));
    bg_tiao_wuqi[row] = engine::UiLayout::FindObject(GetGameObject(), fmt::format("bg_tiao_wuqi{}", i));
    if (engine::GameObject* button =
            engine::UiLayout::FindObject(GetGameObject(), fmt::format("bt_property_up{}", i))) {
      bt_property_up[row] = button->GetOrAddComponent<Button_upgrade>();
      // The row number is captured by value, so each button keeps its own row after the loop has
      // moved on.
      bt_property_up[row]->SetCallback([this, i] { Property_up(i); });
      bt_property_up[row]->SetFreeCallback([this, i] { FreeUpgrade(i); });
    }
  }
  view_bg_wuqi = Find("view_bg_wuqi");
  text_wuqi_price = Find<engine::Text>("text_wuqi_price");
  bt_sell = Find("bt_sell");
  sellObj = Find("sellObj");
  bt_open_box = Find("bt_open_box");
  bt_open_box_level = Find("bt_open_box_level");
  text_open_box = Find<engine::Text>("text_open_box");
  text_open_box_level = Find<engine::Text>("text_open_box_level");
  text_open_box_level_lock = Find("text_open_box_level_lock");
  box_level_abount = Find("box_level_abount");
  text_box_levelAbount = Find<engine::Text>("text_box_levelAbount");
  ViewPanel::OnTap(bt_sell.Get(), [this] { ClickSellCallback(); });
  ViewPanel::OnTap(bt_open_box.Get(), [this] { BtBoxCallback(); });
  ViewPanel::OnTap(bt_open_box_level.Get(), [this] { BtBoxLevelCallback(); });
  // The list fills its items through BindCell, which reads the weapon pool as it stands at that
  // moment.
  if (scroller) scroller->SetItemBinder([this](engine::GameObject& p_item, int p_index) { BindCell(p_item, p_index); });
}

void WuQiPanel::BindCell(engine::GameObject& p_item, int p_index) {
  const GameDataManager& manager = Manager();
  // With five weapons owned, indices 0 to 4 are bound; index 5 leaves the item as it was.
  if (p_index < 0 || static_cast<size_t>(p_index) >= manager.gameData.FUWUQI_POOL.size()) return;
  p_item.SetName(fmt::format("Cell {}", p_index));
  // The component is added the first time an item is used and found again when the list re-binds
  // that item.
  WuQiCellView& cell = *p_item.GetOrAddComponent<WuQiCellView>();
  cell.SetData(p_index, group.Get(), manager.gameData.FUWUQI_POOL[static_cast<size_t>(p_index)],
               [this](int32_t p_dataIndex) { CellViewSelected(p_dataIndex); });
}

// The full refresh, for when the number of owned weapons changes, as after a sale or an opened
// box. The item count is set before the scroll so that the equipped weapon's index lies within the
// list. A change of level or of equipped weapon needs just RefreshWuQiProperty.
void WuQiPanel::RefreshWuQiView() {
  const GameDataManager& manager = Manager();
  const auto owned = static_cast<int32_t>(manager.gameData.FUWUQI_POOL.size());
  if (scroller) scroller->SetItemCount(owned);
  JumpIndex();
  RefreshWuQiProperty();
  // The last weapon cannot be offered for sale: the button is hidden at one owned and shown from
  // two.
  Shown(bt_sell.Get(), owned > 1);
  Shown(arrow.Get(), owned > kArrowAbove);
}

void WuQiPanel::JumpIndex() {
  const GameDataManager& manager = Manager();
  if (scroller) scroller->ScrollTo(manager.gameData.FUWUQI_ID, 0.5f, 0.5f, kJumpSeconds);
}

// Redraws the part of the panel that describes the equipped weapon. It also ends the three-star
// hint, by bringing the sell area back, hiding the hint's text and refilling the rows.
void WuQiPanel::RefreshWuQiProperty() {
  const GameDataManager& manager = Manager();
  const GameData& data = manager.gameData;
  const FuWuQiProperty* const weapon = WuQiInventory::Equipped(data);
  Shown(bt_open_box.Get(), data.BOX_COUNT() > 0);
  Shown(sellObj.Get(), true);
  Shown(box_level_abount.Get(), false);
  // RefreshRow dereferences the equipped weapon without a check, so the rows must not be reached
  // without one.
  if (weapon == nullptr) {
    engine::Log::Error("weapon panel: the equipped weapon {} is not among the {} owned", data.FUWUQI_ID,
                       data.FUWUQI_POOL.size());
    return;
  }
  SetText(text_wuqi_price.Get(), Short(weapon->PROPERTY_SELL_PRICE));
  const int32_t unlocked = data.UNLOCK_LEVEL_COUNT;
  // Rounds up to the next multiple of kThreeStarEvery, strictly above the present count. With a
  // step of 5, 12 unlocked levels give 12 - 2 + 5 = 15, and 15 give 20.
  SetText(text_box_levelAbount.Get(), fmt::format(fmt::runtime(Localized(kNextThreeStarText)),
                                                  unlocked - unlocked % kThreeStarEvery + kThreeStarEvery));
  const auto rows = static_cast<int32_t>(std::min<size_t>(weapon->hasProperty.size(), kRows));
  ShowRows(rows);
  for (int32_t i = 0; i < rows; ++i) {
    // The row is a position in the weapon's property list, while the kind says which property sits
    // there. The upgrade buttons pass the row, whereas label, value and price go by the kind.
    const int32_t kind = weapon->hasProperty[static_cast<size_t>(i)];
    RefreshRow(i, kind, WuQiInventory::Level(*weapon, kind));
  }
}

void WuQiPanel::ShowRows(int32_t p_count) {
  for (int32_t i = 0; i < kRows; ++i) {
    const size_t row = static_cast<size_t>(i);
    const bool shown = i < p_count;
    Shown(ObjectOf(text_property_lv[row].Get()), shown);
    Shown(ObjectOf(text_property_count[row].Get()), shown);
    Shown(ObjectOf(bt_property_up[row].Get()), shown);
    Shown(bg_tiao_wuqi[row].Get(), shown);
  }
  // A weapon without properties shows no rows but still gets the one-row size, the smallest there
  // is.
  Fit(std::max(p_count, 1));
}

// Sizes the background and the whole panel for a number of rows, then moves the ship to match.
// Counts outside 1 to kRows are clamped, which keeps the table index in range.
void WuQiPanel::Fit(int32_t p_rows) {
  const Fitting& fitting = kFittings[static_cast<size_t>(std::clamp(p_rows, 1, kRows) - 1)];
  if (view_bg_wuqi) {
    if (auto* rect = view_bg_wuqi->GetComponent<engine::RectTransform>())
      rect->SetSizeDelta({kBackgroundWidth, fitting.background});
  }
  if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) {
    // The width stays as laid out. For two rows the height is 345 + 415 + 10 = 770.
    rect->SetSizeDelta({rect->SizeDelta().x, kRowsBottom + fitting.background + kPanelTopMargin});
  }
  ShipTo(fitting.ship);
}

// Fills one row from the equipped weapon, which the caller must have found to exist.
void WuQiPanel::RefreshRow(int32_t p_row, int32_t p_kind, int32_t p_level) {
  const size_t row = static_cast<size_t>(p_row);
  const GameData& data = Manager().gameData;
  const FuWuQiProperty& weapon = *WuQiInventory::Equipped(data);
  // Kind 2 takes string 11; a kind outside the table falls back to string 0 instead of reading
  // past the array.
  const int32_t label =
      p_kind >= 0 && p_kind < WuQiInventory::kPropertyKinds ? kLabels[static_cast<size_t>(p_kind)] : 0;
  SetText(text_property_lv[row].Get(), Localized(label) + fmt::format("(Lv.{})", p_level));
  SetText(text_property_count[row].Get(), ValueText(weapon, p_kind, p_level));
  Button_upgrade* const button = bt_property_up[row].Get();
  if (button == nullptr) return;
  // No price means that the property cannot be bought further, so the button shows its max state
  // and the amount is just a filler.
  const std::optional<BigInteger> price = WuQiInventory::Price(weapon, p_kind);
  button->Set(price ? Button_upgrade::kPrice : Button_upgrade::kMax, price.value_or(BigInteger()));
}

void WuQiPanel::CellViewSelected(int32_t p_dataIndex) {
  ViewPanel::PlayTapSound();
  GameDataManager& manager = Manager();
  // A refused change leaves the panel as it is. After a successful one the list is neither
  // recounted nor scrolled, so it stays where the player tapped.
  if (!WuQiInventory::Equip(manager, p_dataIndex)) return;
  AfterChange();
  RefreshWuQiProperty();
}

void WuQiPanel::Property_up(int32_t p_index) {
  ViewPanel::PlayTapSound();
  GameDataManager& manager = Manager();
  // The effect and the sound belong to a completed purchase, but the redraw below runs whatever
  // the result.
  if (WuQiInventory::BuyUpgrade(manager, p_index) == WuQiInventory::Upgrade::Bought) {
    // The effect plays over the value that has just risen. The index is checked here because it
    // goes straight into the widget array.
    engine::Text* const at =
        p_index >= 0 && p_index < kRows ? text_property_count[static_cast<size_t>(p_index)].Get() : nullptr;
    if (at != nullptr) {
      EffectManager::Required().Play("MagicSoftmuzzleFire", View_main::WorldPointUnder(at->GetGameObject()), false);
    }
    PlaySound("Prop");
  }
  AfterChange();
  RefreshWuQiProperty();
}

// The same upgrade path without a price; it plays neither the tap sound nor the effect over the
// row.
void WuQiPanel::FreeUpgrade(int32_t p_index) {
  GameDataManager& manager = Manager();
  if (WuQiInventory::FreeUpgrade(manager, p_index) == WuQiInventory::Upgrade::Bought) PlaySound("Prop");
  AfterChange();
  RefreshWuQiProperty();
}

// Just opens the sell view; the weapon leaves the pool in SellAffirm.
void WuQiPanel::ClickSellCallback() {
  if (UIMananger& ui = UIMananger::Required(); ui.view_sell) ui.view_sell->Show();
}

void WuQiPanel::SellAffirm() {
  GameDataManager& manager = Manager();
  if (!WuQiInventory::SellEquipped(manager)) return;
  PlaySound("Sound_maichu");
  // The pool has changed, so the list needs its new count and the scroll has to find the weapon
  // now equipped.
  RefreshWuQiView();
  AfterChange();
}

void WuQiPanel::BtBoxCallback() {
  ViewPanel::PlayTapSound();
  const GameDataManager& manager = Manager();
  // Without a box there is nothing to win, so no video is asked for.
  if (manager.gameData.BOX_COUNT() <= 0) return;
  // The tap itself opens nothing: the box is opened by the callback handed over with the video
  // request.
  AdManager::AskRewardVideo(
      ADScene::rewardVideo_box, [this] { BoxAdfinish(); }, this);
}

void WuQiPanel::BtBoxLevelCallback() {
  ViewPanel::PlayTapSound();
  const GameDataManager& manager = Manager();
  // With no three-star box in stock, the tap explains when the next one comes instead of asking
  // for a video.
  if (manager.gameData.BOX_COUNT_3STAR() <= 0) {
    ShowThreeStarHint();
    return;
  }
  AdManager::AskRewardVideo(
      ADScene::rewardVideo_box, [this] { BoxLevelAdfinish(); }, this);
}

void WuQiPanel::BoxAdfinish() { OpenBox(false); }

void WuQiPanel::BoxLevelAdfinish() { OpenBox(true); }

// The weapon is owned and saved before the pop-up shows it: closing the pop-up loses nothing.
void WuQiPanel::OpenBox(bool p_threeStar) {
  GameDataManager& manager = Manager();
  const std::optional<FuWuQiProperty> weapon = WuQiInventory::OpenBox(
      manager, p_threeStar ? WuQiInventory::BoxKind::ThreeStar : WuQiInventory::BoxKind::Ordinary);
  // The stock was checked at the tap, before the video; if the inventory gives no weapon now,
  // neither pop-up nor refresh follows.
  if (!weapon) return;
  View_getWuQi::Required().Set(*weapon);
  RefreshWuQiView();
}

// Borrows the weapon rows to advertise a three-star weapon, with placeholders for its unknown
// properties. No game data changes, and the next RefreshWuQiProperty that finds the equipped
// weapon puts the real rows back.
void WuQiPanel::ShowThreeStarHint() {
  Shown(sellObj.Get(), false);
  Shown(box_level_abount.Get(), true);
  for (size_t row = 0; row < kRows; ++row) {
    Shown(ObjectOf(text_property_lv[row].Get()), true);
    Shown(ObjectOf(text_property_count[row].Get()), true);
    // There is no weapon behind these rows, so they must not offer an upgrade.
    Shown(ObjectOf(bt_property_up[row].Get()), false);
    Shown(bg_tiao_wuqi[row].Get(), true);
    SetText(text_property_lv[row].Get(), std::string(kUnknownLabel));
    SetText(text_property_count[row].Get(), std::string(kUnknownValue));
  }
  // The panel takes its full three-row height, even if the equipped weapon has fewer properties.
  Fit(kRows);
}

// Updates the counters on the two box buttons. The three-star one shows either its lock or its
// count: the lock at 0, the number from 1 upwards.
void WuQiPanel::EventBoxCallback() {
  const GameDataManager& manager = Manager();
  const GameData& data = manager.gameData;
  SetText(text_open_box.Get(), std::to_string(data.BOX_COUNT()));
  SetText(text_open_box_level.Get(), std::to_string(data.BOX_COUNT_3STAR()));
  Shown(text_open_box_level_lock.Get(), data.BOX_COUNT_3STAR() <= 0);
  Shown(ObjectOf(text_open_box_level.Get()), data.BOX_COUNT_3STAR() > 0);
}

// The main screen's equipped-weapon icon, gold and upgrade markers follow every change.
void WuQiPanel::AfterChange() {
  // The main screen may not exist, in which case there is nothing to bring up to date.
  if (View_main* main = View_main::Instance()) main->RefreshMainView();
}

}  // namespace game
