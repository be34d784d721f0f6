// The weapon cell's binding and tap.
#include "game/ui/WuQiCellView.h"

#include "engine/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "game/data/FuWuQiProperty.h"
#include "game/data/GameDataManager.h"
#include "game/player/WuQiInventory.h"
#include "game/ui/Toggle_Self.h"
#include "game/ui/WuQiIcon.h"

#include <fmt/format.h>

namespace game {

// Shows one owned weapon in a list item and reports taps on it by its index in the weapon pool.
// Widgets are bound once, while SetData may run many times on the same cell, so each call
// overwrites what the previous weapon left: stars, light, icon, mark and callback. A tap uses the
// index stored by the latest SetData.
void WuQiCellView::Awake() { BindWidgets(); }

// Also from the first SetData: a cell made while its list wakes may be bound before its own Awake.
void WuQiCellView::BindWidgets() {
  if (bound_) return;
  // Binding twice would subscribe the tap again, since both Awake and SetData come through here.
  bound_ = true;
  engine::GameObject& cell = GetGameObject();
  toggle = Toggle_Self::BindCell(cell, [this] { onClick(); });
  if (engine::GameObject* picture = engine::UiLayout::FindObject(cell, "cell_icon"))
    icon = picture->GetOrAddComponent<WuQiIcon>();
  newTag = engine::UiLayout::FindObject(cell, "cell_new");
  for (size_t i = 0; i < stars.size(); ++i)
    stars[i] = engine::UiLayout::FindObject(cell, fmt::format("cell_star{}", i));
}

void WuQiCellView::SetData(int32_t p_dataIndex, engine::ToggleGroup* p_group, const FuWuQiProperty& p_data,
                           std::function<void(int32_t)> p_event) {
  BindWidgets();
  const GameData& record = GameDataManager::Required().gameData;
  // One star per property: a weapon with two lights stars 0 and 1 and turns star 2 off.
  for (size_t i = 0; i < stars.size(); ++i) {
    if (stars[i]) stars[i]->SetActive(i < p_data.hasProperty.size());
  }
  _dataIndex_cache = p_dataIndex;
  if (toggle) toggle->SetLitInGroup(record.FUWUQI_ID == p_dataIndex, p_group);
  if (icon) icon->SetIcon(p_data.PROPERTY_TYPE);
  if (newTag) newTag->SetActive(WuQiInventory::IsNew(record, p_dataIndex));
  _event_click = std::move(p_event);
}

void WuQiCellView::onClick() {
  if (WuQiInventory::ClearNewMark(GameDataManager::Required().gameData, _dataIndex_cache)) {
    if (newTag) newTag->SetActive(false);
  }
  if (_event_click) _event_click(_dataIndex_cache);
}

}  // namespace game
