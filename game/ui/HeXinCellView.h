// One cell of the cores tab: the core, its lock while not owned, lit when it is the one shown.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
class ToggleGroup;
}  // namespace engine

namespace game {

class HeXin;
class Toggle_Self;

class HeXinCellView : public engine::Behaviour {
 public:
  std::function<void(int32_t)> _event_click;
  engine::Ref<Toggle_Self> toggle;
  engine::Ref<HeXin> icon_heXin;
  engine::Ref<engine::GameObject> objLock;
  int32_t _dataIndex_cache = -1;

  // Binds the cell's widgets (from the list item's layout) and subscribes its tap.
  void Awake() override;
  // p_lit: the core the tab shows now.
  void SetData(int32_t p_dataIndex, engine::ToggleGroup* p_group, bool p_lit, std::function<void(int32_t)> p_event);
  void onClick();
};

}  // namespace game
