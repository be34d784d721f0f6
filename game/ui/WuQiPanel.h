// The main screen's weapon panel: the list of owned weapons, the equipped weapon's property rows
// with their upgrade buttons, its sell price and sell button, and the two weapon-box buttons. The
// rules are WuQiInventory's; the panel shows them and asks.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <array>
#include <cstdint>

namespace engine {
class GameObject;
class ScrollList;
class Text;
class ToggleGroup;
}  // namespace engine

namespace game {

class Button_upgrade;

class WuQiPanel : public engine::Behaviour {
 public:
  static constexpr int32_t kRows = 3;
  static constexpr float kCellSize = 170.0f;
  static constexpr int32_t kArrowAbove = 5;  // weapons owned before the list hints that it scrolls
  static constexpr int32_t kThreeStarEvery = 50;
  static constexpr int32_t kNextThreeStarText = 62;
  static constexpr float kJumpSeconds = 1.0f;

  engine::Ref<engine::ScrollList> scroller;
  engine::Ref<engine::ToggleGroup> group;
  engine::Ref<engine::GameObject> arrow;
  std::array<engine::Ref<engine::Text>, kRows> text_property_lv;
  std::array<engine::Ref<engine::Text>, kRows> text_property_count;
  std::array<engine::Ref<Button_upgrade>, kRows> bt_property_up;
  std::array<engine::Ref<engine::GameObject>, kRows> bg_tiao_wuqi;
  engine::Ref<engine::GameObject> view_bg_wuqi;
  engine::Ref<engine::Text> text_wuqi_price;
  engine::Ref<engine::GameObject> bt_sell;
  engine::Ref<engine::GameObject> sellObj;
  engine::Ref<engine::GameObject> bt_open_box;
  engine::Ref<engine::GameObject> bt_open_box_level;
  engine::Ref<engine::Text> text_open_box;
  engine::Ref<engine::Text> text_open_box_level;
  engine::Ref<engine::GameObject> text_open_box_level_lock;
  engine::Ref<engine::GameObject> box_level_abount;
  engine::Ref<engine::Text> text_box_levelAbount;

  // Binds the widgets below the panel's object and wires its buttons (once, by the main screen,
  // while the panel may still be hidden).
  void Bind();

  void RefreshWuQiView();
  void RefreshWuQiProperty();
  void JumpIndex();
  void CellViewSelected(int32_t p_dataIndex);
  void Property_up(int32_t p_index);
  void SellAffirm();
  void ClickSellCallback();
  void BtBoxCallback();
  void BtBoxLevelCallback();
  void BoxAdfinish();
  void BoxLevelAdfinish();
  // The box counts on the two box buttons.
  void EventBoxCallback();

 private:
  engine::GameObject* Find(const char* p_name) const;
  template <typename T>
  T* Find(const char* p_name) const;
  void BindCell(engine::GameObject& p_item, int p_index);
  void ShowRows(int32_t p_count);
  // The panel's height and the ship's place for p_rows property rows.
  void Fit(int32_t p_rows);
  void RefreshRow(int32_t p_row, int32_t p_kind, int32_t p_level);
  void FreeUpgrade(int32_t p_index);
  void OpenBox(bool p_threeStar);
  // The three-star button without a three-star box: when the next one comes, rows of question marks.
  void ShowThreeStarHint();
  static void AfterChange();
};

}  // namespace game
