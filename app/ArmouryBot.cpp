// Which weapon-panel or core-box widget the bot taps next.
#include "ArmouryBot.h"

#include "WidgetLookup.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameDataManager.h"
#include "game/player/ShipUpgrades.h"
#include "game/player/WuQiInventory.h"
#include "game/ui/View_box_hexin.h"
#include "game/ui/View_main.h"

#include <fmt/format.h>

#include <optional>

namespace app {

namespace {

engine::GameObject* Visible(const engine::GameObject& p_screen, std::string_view p_path) {
  engine::GameObject* widget = FindWidget(p_screen, p_path);
  return widget != nullptr && widget->ActiveInHierarchy() ? widget : nullptr;
}

bool PanelOpen(const game::View_main& p_main) { return p_main.viewFuWuQi && p_main.viewFuWuQi->ActiveInHierarchy(); }

// A weapon property row, when it is the cheapest upgrade of all and the gold pays for it.
std::optional<int32_t> PropertyToBuy(const game::GameData& p_data) {
  const game::FuWuQiProperty* const weapon = game::WuQiInventory::Equipped(p_data);
  if (weapon == nullptr) return std::nullopt;
  const std::optional<game::WuQiInventory::Step> step = game::WuQiInventory::CheapestUpgrade(*weapon);
  if (!step || p_data.GOLD_COUNT() < step->price) return std::nullopt;
  const std::optional<game::ShipUpgrades::Offer> ship = game::ShipUpgrades().Cheaper(p_data);
  if (ship && ship->price < step->price) return std::nullopt;
  return step->row;
}

// The cell of weapon p_index when the list shows its middle, so a tap there lands on it.
engine::GameObject* TappableCell(const game::View_main& p_main, int32_t p_index) {
  engine::GameObject* const cell = Visible(p_main.GetGameObject(), fmt::format("Cell {}/cell_frame", p_index));
  const engine::GameObject* const list = Visible(p_main.GetGameObject(), "scroller");
  if (cell == nullptr || list == nullptr) return nullptr;
  const engine::Rect at = engine::RectTransform::PlacementOf(*cell).rect;
  return engine::RectTransform::PlacementOf(*list).rect.Contains((at.min + at.max) * 0.5f) ? cell : nullptr;
}

// Towards weapon p_target by taps only: its cell when the list shows it; else the shown cell
// nearest to it (equipping that one); else, with the equipped cell already the nearest, the start
// area, which closes the panel, so that opening it again centres the list on the equipped weapon.
engine::GameObject* TowardsCell(const game::View_main& p_main, const game::GameData& p_data, int32_t p_target) {
  if (engine::GameObject* cell = TappableCell(p_main, p_target)) return cell;
  const int32_t step = p_target > p_data.FUWUQI_ID ? 1 : -1;
  engine::GameObject* nearest = nullptr;
  for (int32_t i = p_data.FUWUQI_ID + step; i != p_target; i += step) {
    if (engine::GameObject* cell = TappableCell(p_main, i)) nearest = cell;
  }
  return nearest != nullptr ? nearest : Visible(p_main.GetGameObject(), "startObj");
}

}  // namespace

engine::GameObject* CoreBoxTarget(const game::View_box_hexin& p_box) {
  if (engine::GameObject* open = Visible(p_box.GetGameObject(), "btOpen")) return open;
  return nullptr;
}

engine::GameObject* ArmouryTarget(const engine::Ref<game::View_main>& p_main) {
  if (!p_main) return nullptr;
  const game::GameData& data = game::GameDataManager::Required().gameData;
  const int32_t strongest = game::WuQiInventory::Strongest(data);
  const std::optional<int32_t> property = PropertyToBuy(data);
  const bool work =
      data.BOX_COUNT() > 0 || data.BOX_COUNT_3STAR() > 0 || strongest != data.FUWUQI_ID || property.has_value();
  if (!work) return nullptr;
  const engine::GameObject& screen = p_main->GetGameObject();
  if (!PanelOpen(*p_main)) return Visible(screen, "bt_wuQi");
  if (data.BOX_COUNT() > 0) return Visible(screen, "bt_open_box");
  if (data.BOX_COUNT_3STAR() > 0) return Visible(screen, "bt_open_box_level");
  if (strongest != data.FUWUQI_ID) return TowardsCell(*p_main, data, strongest);
  return Visible(screen, fmt::format("bt_property_up{}/Button_price", *property));
}

}  // namespace app
