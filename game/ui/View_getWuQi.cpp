// The reward pop-up's goods, its weapon reveal, the opening box and its pop-in.
#include "game/ui/View_getWuQi.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/AudioManager.h"
#include "game/core/BigNumberText.h"
#include "game/data/FuWuQiProperty.h"
#include "game/player/HeXin.h"
#include "game/ui/WuQiIcon.h"

#include <fmt/format.h>

namespace game {

namespace {

// Shows a reward as goods or as a weapon. The goods setters meet in ShowGoods; a weapon is
// revealed at once by Set_fuWuQi, or after the box has played in OpenBox by Set. Show has to come
// before the parts are switched on, because OnEnable switches them off. opening_ holds the running
// box coroutine, 0 for none, and readyAt_ the real time before which taps are ignored.
constexpr std::string_view kGoldPicture = "Image/jinbi";
constexpr std::string_view kMoneyPicture = "Image/event_point";
constexpr std::string_view kBoxPicture = "Image/xiangzi";
constexpr std::string_view kIdleBox = "green2";
constexpr std::string_view kOpeningBox = "green";
constexpr engine::Vector3 kPopInFrom{0.1f, 0.1f, 0.1f};
constexpr engine::Vector3 kFullSize{1.0f, 1.0f, 1.0f};
constexpr engine::Vector3 kBoxShake{0.18f, 0.18f, 0.0f};

void PlaySound(std::string_view p_name) { AudioManager::Required().Play(p_name); }

std::string ShortForm(const BigInteger& p_value) { return BigIntToString(p_value); }

}  // namespace

void View_getWuQi::Awake() {
  RegisterInstance(this);
  panel_ = Widget("panel");
  obj_goods = Widget("obj_goods");
  icon_goods = Widget<engine::UiImage>("icon_goods");
  count_goods = Widget<engine::Text>("count_goods");
  obj_star = Widget("obj_star");
  objEffect = Widget("objEffect");
  obj_wuQi = Widget("obj_wuQi");
  if (engine::GameObject* weapon = Widget("icon")) icon = weapon->GetOrAddComponent<WuQiIcon>();
  // stars0 is the mark for one property, stars1 for two and so on; ShowWeaponMark relies on this
  // order.
  for (size_t i = 0; i < stars.size(); ++i) stars[i] = Widget(fmt::format("stars{}", i));
  BindBox();
  // The whole pop-up takes the tap, and ClickCallback decides whether it counts.
  OnTap(&GetGameObject(), [this] { ClickCallback(); });
  Hide();
}

// The box's animations: it idles until a reveal plays the opening once.
void View_getWuQi::BindBox() {
  obj_box = Widget("obj_box");
  if (!obj_box) return;
  boxAnimator = obj_box->GetOrAddComponent<engine::SkeletonAnimation>();
  boxAnimator->AddAnimation(std::string(kIdleBox), kBoxShakeSeconds);
  boxAnimator->AddAnimation(std::string(kOpeningBox), kBoxShakeSeconds + kBoxBurstSeconds);
}

void View_getWuQi::OnDestroy() { UnregisterInstance(this); }

// In real time, so that it pops in also while the game clock stands still.
void View_getWuQi::OnEnable() {
  // A setter switches on just the parts it needs, so whatever the last showing left on has to go
  // off first.
  for (engine::GameObject* part : {obj_goods.Get(), obj_box.Get(), obj_wuQi.Get(), obj_star.Get(), objEffect.Get()}) {
    SetShown(part, false);
  }
  if (boxAnimator) boxAnimator->SetAnimation(0, kIdleBox, true);
  opening_ = 0;
  // Read from the real clock, as the tween below is, so taps stay ignored for the length of the
  // pop-in even at time scale 0.
  readyAt_ = engine::Time::RealTime() + kPopInSeconds;
  if (!panel_) return;
  engine::Transform& panel = panel_->GetTransform();
  // A pop-in cut short by an early hide could otherwise go on scaling the panel against the new
  // one.
  engine::Tween::Kill(panel);
  panel.SetLocalScale(kPopInFrom);
  engine::Tween::Scale(panel, kFullSize, kPopInSeconds).SetEase(engine::Ease::OutBounce).SetUpdate(true);
}

void View_getWuQi::Set_gold(const BigInteger& p_count) { ShowGoods(kGoldPicture, "x" + ShortForm(p_count), false); }

void View_getWuQi::Set_money(int64_t p_points) { ShowGoods(kMoneyPicture, fmt::format("x{}", p_points), false); }

void View_getWuQi::Set_box(int32_t p_count, bool star3) { ShowGoods(kBoxPicture, fmt::format("x{}", p_count), star3); }

void View_getWuQi::Set_Chip(int32_t p_id) {
  const std::string picture = HeXinMgr::GetChipImage(p_id);
  // A missing name is only logged: the pop-up still opens with its count.
  if (picture.empty()) engine::Log::Warning("reward pop-up: core {} has no fragment picture", p_id);
  ShowGoods("Image/" + picture, "x1", false);
}

// A second reward while the pop-up is open replaces the goods shown, star mark included.
void View_getWuQi::ShowGoods(std::string_view p_picture, std::string p_count, bool p_star3) {
  PlaySound("Sound_open");
  Show();
  SetShown(obj_goods.Get(), true);
  SetShown(obj_star.Get(), p_star3);
  if (count_goods) count_goods->SetText(std::move(p_count));
  if (!icon_goods) return;
  const engine::Sprite* picture =
      engine::Resources::Exists(p_picture) ? engine::Resources::FindSprite(p_picture) : nullptr;
  if (picture != nullptr) {
    icon_goods->SetSprite(*picture);
  } else {
    engine::Log::Warning("reward pop-up: no picture {}", p_picture);
  }
}

// Back counts as a tap, and returns true even when ClickCallback refuses to close.
bool View_getWuQi::OnBackKey() {
  ClickCallback();
  return true;
}

void View_getWuQi::Set_fuWuQi(const FuWuQiProperty& p_data) {
  PlaySound("Sound_open");
  Show();
  SetShown(obj_wuQi.Get(), true);
  ShowWeaponMark(p_data);
}

void View_getWuQi::Set(const FuWuQiProperty& p_data) {
  // Mark and icon are set ahead of the box, so the weapon is ready when OpenBox reveals it.
  ShowWeaponMark(p_data);
  Show();
  SetShown(obj_box.Get(), true);
  // OnEnable has done this for a fresh showing, but on a pop-up that is already open the last
  // weapon may still be visible and would show beside the closed box.
  SetShown(obj_wuQi.Get(), false);
  // An earlier box still playing would otherwise reveal the weapon in the middle of the new
  // opening.
  if (opening_ != 0) StopCoroutine(opening_);
  opening_ = StartCoroutine(OpenBox());
}

// Exactly the star mark of the weapon's property count; a weapon without properties shows none.
void View_getWuQi::ShowWeaponMark(const FuWuQiProperty& p_data) {
  const size_t count = p_data.hasProperty.size();
  // Three properties show stars[2] alone, since 2 + 1 == 3. A count of 0, or one above the number
  // of marks, matches no index and hides them all.
  for (size_t i = 0; i < stars.size(); ++i) SetShown(stars[i].Get(), i + 1 == count);
  if (icon) icon->SetIcon(p_data.PROPERTY_TYPE);
}

engine::Routine View_getWuQi::OpenBox() {
  if (boxAnimator) {
    boxAnimator->SetStartingAnimation(std::string(kOpeningBox), false);
    boxAnimator->Initialize();
  }
  if (obj_box) {
    engine::Tween::ShakeScale(obj_box->GetTransform(), kBoxShakeSeconds, kBoxShake).SetUpdate(true);
  }
  PlaySound("zbloading");
  // These waits run in real time like the shake: at time scale 0 a wait on the game clock would
  // not end and the weapon would stay hidden.
  co_await engine::WaitRealtime(kBoxShakeSeconds);
  SetShown(objEffect.Get(), true);
  co_await engine::WaitRealtime(kBoxBurstSeconds);
  PlaySound("Sound_open");
  SetShown(obj_box.Get(), false);
  SetShown(obj_wuQi.Get(), true);
  // Frees the handle, so the next Set does not try to stop a coroutine that has finished.
  opening_ = 0;
}

void View_getWuQi::ClickCallback() {
  if (engine::Time::RealTime() < readyAt_) return;
  // After Set on a fresh showing neither part is active until OpenBox switches the weapon on, so a
  // tap cannot close the pop-up while the box is opening.
  const bool contentShown = (obj_goods && obj_goods->ActiveSelf()) || (obj_wuQi && obj_wuQi->ActiveSelf());
  if (contentShown) Hide();
}

}  // namespace game
