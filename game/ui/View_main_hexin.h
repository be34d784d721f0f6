// The cores tab of the main screen: the seven cores; a tap equips an owned core, or previews a
// locked one on the ship with its fragments and description. Closing it keeps the last owned core
// tapped (or the one equipped before): a preview is never equipped or saved.
#pragma once

#include "engine/Ref.h"
#include "game/ui/ViewPanel.h"

#include <cstdint>

namespace engine {
class GameObject;
class ScrollList;
class Text;
class ToggleGroup;
class UiImage;
}  // namespace engine

namespace game {

class View_main_hexin : public ViewPanel {
 public:
  static constexpr float kJumpSeconds = 1.0f;
  static constexpr int32_t kFragmentsText = 116;  // "Fragments {0}"
  static constexpr int32_t kLastCoreText = 117;   // how the last core comes

  static View_main_hexin* Instance() { return _instance; }

  engine::Ref<engine::ScrollList> scroller;
  engine::Ref<engine::ToggleGroup> group;
  engine::Ref<engine::Text> tip;
  engine::Ref<engine::Text> count_chip;
  engine::Ref<engine::UiImage> objChipIcon;
  int32_t _recordID = 0;  // the owned core to equip when the tab closes

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  bool OnBackKey() override;

  void JumpIndex();
  void CellViewSelected(int32_t p_dataIndex);

 private:
  void BindCell(engine::GameObject& p_item, int p_index);
  void ShowFragments(int32_t p_id);

  static inline View_main_hexin* _instance = nullptr;
  int32_t shown_ = 0;  // the core on the ship now: the last tapped, owned or not
};

}  // namespace game
