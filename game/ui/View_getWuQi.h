// The reward pop-up: shows what the player has just received (the granting screen credits it). A tap
// anywhere on it closes it once its content shows.
#pragma once

#include "engine/Ref.h"
#include "game/core/SingleInstance.h"
#include "game/ui/ViewPanel.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class View_getWuQi : public ViewPanel, public SingleInstance<View_getWuQi> {
 public:
  // The pop-in, in real time: a tap before it ends is ignored.
  static constexpr float kPopInSeconds = 0.2f;

  engine::Ref<engine::GameObject> obj_goods;
  engine::Ref<engine::UiImage> icon_goods;
  engine::Ref<engine::Text> count_goods;
  engine::Ref<engine::GameObject> obj_star;  // shown only with a three-star box

  // When created: registers, binds its widgets and hides itself.
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // p_count dollars, "$0.33".
  void Set_money(float p_count);
  // p_count boxes, "+2", with the three-star mark when star3.
  void Set_box(int32_t p_count, bool star3);
  void ClickCallback();
  bool OnBackKey() override;

 private:
  void ShowGoods(std::string_view p_picture, std::string p_count, bool p_star3);

  engine::Ref<engine::GameObject> panel_;
  double readyAt_ = 0.0;  // real time at which the pop-in ends
};

}  // namespace game
