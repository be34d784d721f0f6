// The core cell's binding and tap.
#include "game/ui/HeXinCellView.h"

#include "engine/GameObject.h"
#include "engine/ui/UiLayout.h"
#include "game/data/GameDataManager.h"
#include "game/player/HeXin.h"
#include "game/player/HeXinCollection.h"
#include "game/ui/Toggle_Self.h"

#include <fmt/format.h>

namespace game {

void HeXinCellView::Awake() { BindWidgets(); }

// Also from the first SetData: a cell made while its list wakes may be bound before its own Awake.
void HeXinCellView::BindWidgets() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject& cell = GetGameObject();
  toggle = Toggle_Self::BindCell(cell, [this] { onClick(); });
  for (int32_t id = 0; id < HeXinMgr::hexin_count; ++id)
    cores.emplace_back(engine::UiLayout::FindObject(cell, fmt::format("cell_hexin{}", id)));
  objLock = engine::UiLayout::FindObject(cell, "cell_lock");
}

void HeXinCellView::SetData(int32_t p_dataIndex, engine::ToggleGroup* p_group, bool p_lit,
                            std::function<void(int32_t)> p_event) {
  BindWidgets();
  _dataIndex_cache = p_dataIndex;
  if (toggle) toggle->SetLitInGroup(p_lit, p_group);
  for (size_t id = 0; id < cores.size(); ++id) {
    if (cores[id]) cores[id]->SetActive(static_cast<int32_t>(id) == p_dataIndex);
  }
  if (objLock) objLock->SetActive(!HeXinCollection::Owns(GameDataManager::Required().gameData, p_dataIndex));
  _event_click = std::move(p_event);
}

void HeXinCellView::onClick() {
  if (_event_click) _event_click(_dataIndex_cache);
}

}  // namespace game
