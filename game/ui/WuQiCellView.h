// One cell of the weapon list: the weapon's icon, its stars, the "new" mark, lit when equipped.
// The list re-binds pooled cells to other weapons as it scrolls.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <array>
#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
class ToggleGroup;
}  // namespace engine

namespace game {

class FuWuQiProperty;
class Toggle_Self;
class WuQiIcon;

class WuQiCellView : public engine::Behaviour {
 public:
  std::function<void(int32_t)> _event_click;
  engine::Ref<Toggle_Self> toggle;
  engine::Ref<WuQiIcon> icon;
  engine::Ref<engine::GameObject> newTag;
  std::array<engine::Ref<engine::GameObject>, 3> stars;
  int32_t _dataIndex_cache = -1;

  // Binds the cell's widgets (from the list item's layout) and subscribes its tap.
  void Awake() override;
  void SetData(int32_t p_dataIndex, engine::ToggleGroup* p_group, const FuWuQiProperty& p_data,
               std::function<void(int32_t)> p_event);
  // A tap: the "new" mark goes, then the owner hears which weapon was tapped.
  void onClick();

 private:
  void BindWidgets();
  bool bound_ = false;
};

}  // namespace game
