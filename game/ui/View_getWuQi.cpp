// The reward pop-up's goods and its pop-in.
#include "game/ui/View_getWuQi.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/AudioManager.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr std::string_view kMoneyPicture = "Image/cash";
constexpr std::string_view kBoxPicture = "Image/xiangzi";
constexpr engine::Vector3 kPopInFrom{0.1f, 0.1f, 0.1f};
constexpr engine::Vector3 kFullSize{1.0f, 1.0f, 1.0f};

}  // namespace

void View_getWuQi::Awake() {
  RegisterInstance(this);
  panel_ = Widget("panel");
  obj_goods = Widget("obj_goods");
  icon_goods = Widget<engine::UiImage>("icon_goods");
  count_goods = Widget<engine::Text>("count_goods");
  obj_star = Widget("obj_star");
  OnTap(&GetGameObject(), [this] { ClickCallback(); });
  Hide();
}

void View_getWuQi::OnDestroy() { UnregisterInstance(this); }

// In real time, so that it pops in also while the game clock stands still.
void View_getWuQi::OnEnable() {
  SetShown(obj_goods.Get(), false);
  SetShown(obj_star.Get(), false);
  readyAt_ = engine::Time::RealTime() + kPopInSeconds;
  if (!panel_) return;
  engine::Transform& panel = panel_->GetTransform();
  engine::Tween::Kill(panel);
  panel.SetLocalScale(kPopInFrom);
  engine::Tween::Scale(panel, kFullSize, kPopInSeconds).SetEase(engine::Ease::OutBounce).SetUpdate(true);
}

void View_getWuQi::Set_money(float p_count) { ShowGoods(kMoneyPicture, fmt::format("${:.2f}", p_count), false); }

void View_getWuQi::Set_box(int32_t p_count, bool star3) { ShowGoods(kBoxPicture, fmt::format("+{}", p_count), star3); }

// A second reward while the pop-up is open replaces the goods shown, star mark included.
void View_getWuQi::ShowGoods(std::string_view p_picture, std::string p_count, bool p_star3) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play("Sound_open");
  Show();
  SetShown(obj_goods.Get(), true);
  SetShown(obj_star.Get(), p_star3);
  if (count_goods) count_goods->SetText(std::move(p_count));
  if (!icon_goods) return;
  if (const engine::Sprite* picture = engine::Resources::FindSprite(p_picture)) {
    icon_goods->SetSprite(*picture);
  } else {
    engine::Log::Warning("reward pop-up: no picture {}", p_picture);
  }
}

bool View_getWuQi::OnBackKey() {
  ClickCallback();
  return true;
}

void View_getWuQi::ClickCallback() {
  if (engine::Time::RealTime() < readyAt_) return;
  if (obj_goods && obj_goods->ActiveSelf()) Hide();
}

}  // namespace game
