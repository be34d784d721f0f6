// One cell of the cores tab: the core, its lock while not owned, lit when it is the one shown.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
class ToggleGroup;
}  // namespace engine

namespace game {

class Toggle_Self;

class HeXinCellView : public engine::Behaviour {
 public:
  std::function<void(int32_t)> _event_click;
  engine::Ref<Toggle_Self> toggle;
  // The core pictures, one per core id; the cell shows its own. (Plain objects rather than a ship's
  // core display, whose own start would show core 0 in a cell bound before it woke.)
  std::vector<engine::Ref<engine::GameObject>> cores;
  engine::Ref<engine::GameObject> objLock;
  int32_t _dataIndex_cache = -1;

  // Binds the cell's widgets (from the list item's layout) and subscribes its tap.
  void Awake() override;
  // p_lit: the core the tab shows now.
  void SetData(int32_t p_dataIndex, engine::ToggleGroup* p_group, bool p_lit, std::function<void(int32_t)> p_event);
  void onClick();

 private:
  void BindWidgets();
  bool bound_ = false;
};

}  // namespace game
