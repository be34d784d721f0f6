// The reward pop-up: shows what the player has just received. The granting screen or rule has
// already credited and saved it, so closing the pop-up early loses nothing. A tap anywhere on it
// closes it once its content shows.
#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/core/BigInteger.h"
#include "game/core/SingleInstance.h"
#include "game/ui/ViewPanel.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class SkeletonAnimation;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class FuWuQiProperty;
class WuQiIcon;

class View_getWuQi : public ViewPanel, public SingleInstance<View_getWuQi> {
 public:
  // The pop-in, in real time: a tap before it ends is ignored.
  static constexpr float kPopInSeconds = 0.2f;
  // A weapon box shakes, then bursts, then shows its weapon (real time: the game clock may stand).
  static constexpr float kBoxShakeSeconds = 0.8f;
  static constexpr float kBoxBurstSeconds = 0.6f;

  engine::Ref<engine::GameObject> obj_goods;
  engine::Ref<engine::UiImage> icon_goods;
  engine::Ref<engine::Text> count_goods;
  engine::Ref<engine::GameObject> obj_star;  // shown only with a three-star box
  engine::Ref<engine::GameObject> obj_box;   // the weapon box while it opens
  engine::Ref<engine::SkeletonAnimation> boxAnimator;
  engine::Ref<engine::GameObject> objEffect;
  engine::Ref<engine::GameObject> obj_wuQi;  // the weapon: its icon and its stars
  engine::Ref<WuQiIcon> icon;
  // stars[n - 1] is the mark of a weapon with n properties.
  std::array<engine::Ref<engine::GameObject>, 3> stars;

  // When created: registers, binds its widgets and hides itself.
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // p_count gold, "x1.5K".
  void Set_gold(const BigInteger& p_count);
  // p_points event points, "x33", with the event's picture: what was credited, after the cap.
  void Set_money(int64_t p_points);
  // p_count boxes, "x2", with the three-star mark when star3.
  void Set_box(int32_t p_count, bool star3);
  // One fragment of core p_id, "x1".
  void Set_Chip(int32_t p_id);
  // The weapon at once.
  void Set_fuWuQi(const FuWuQiProperty& p_data);
  // A weapon box that opens and then shows the weapon.
  void Set(const FuWuQiProperty& p_data);
  void ClickCallback();
  bool OnBackKey() override;

 private:
  void ShowGoods(std::string_view p_picture, std::string p_count, bool p_star3);
  void ShowWeaponMark(const FuWuQiProperty& p_data);
  engine::Routine OpenBox();
  void BindBox();

  engine::Ref<engine::GameObject> panel_;
  double readyAt_ = 0.0;  // real time at which the pop-in ends
  engine::RoutineId opening_ = 0;
};

}  // namespace game
