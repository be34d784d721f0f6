// The core box's offer, its video and its opening.
#include "game/ui/View_box_hexin.h"

#include "engine/GameObject.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioManager.h"
#include "game/data/GameDataManager.h"
#include "game/platform/AdManager.h"
#include "game/player/HeXinCollection.h"
#include "game/ui/View_getWuQi.h"

#include <string>

namespace game {

namespace {

// Takes the box from offer to reward. OnEnable resets the widgets and starts the delay for the
// close button; a paid video lands in BoxAdfinish, which books the fragment first and then starts
// Animation, whose last step hides this panel and hands the same id to the reward pop-up. These
// steps share opened_: cleared on each showing and set by the payout, it stops a second video, a
// second payout and a late close button.
constexpr std::string_view kIdle = "red2";
constexpr std::string_view kOpening = "red";
constexpr engine::Vector3 kShake{0.18f, 0.18f, 0.0f};

void PlaySound(std::string_view p_name) { AudioManager::Required().Play(p_name); }

}  // namespace

std::span<const engine::Operation> View_box_hexin::Operations() const {
  static constexpr engine::Operation kOperations[] = {
      {"ShowClose", &engine::CallOperation<&View_box_hexin::ShowClose>}};
  return kOperations;
}

void View_box_hexin::Awake() {
  objNormal = Widget("objNormal");
  objBox = Widget("objBox");
  btClose = Widget("btClose");
  btOpen = Widget("btOpen");
  objEffect = Widget("objEffect");
  if (objBox) {
    boxAnimator = objBox->GetOrAddComponent<engine::SkeletonAnimation>();
    boxAnimator->AddAnimation(std::string(kIdle), kShakeSeconds);
    // As long as the two waits in Animation together: 0.8 + 0.6 = 1.4 seconds.
    boxAnimator->AddAnimation(std::string(kOpening), kShakeSeconds + kBurstSeconds);
  }
  OnTap(btClose.Get(), [this] { ClickCloseCallback(); });
  OnTap(btOpen.Get(), [this] { ClickOpenCallback(); });
}

void View_box_hexin::OnEnable() {
  opened_ = false;
  SetShown(objEffect.Get(), false);
  SetShown(objNormal.Get(), true);
  SetShown(objBox.Get(), true);
  SetShown(btClose.Get(), false);
  SetShown(btOpen.Get(), true);
  if (boxAnimator) {
    boxAnimator->Initialize();
    boxAnimator->SetAnimation(0, kIdle, true);
  }
  // A call still pending from an earlier showing would bring the close button up before this
  // showing's two seconds are over.
  CancelInvoke("ShowClose");
  Invoke("ShowClose", kRefuseAfter);
}

void View_box_hexin::ShowClose() {
  if (!opened_) SetShown(btClose.Get(), true);
}

void View_box_hexin::ClickCloseCallback() {
  PlayTapSound();
  Hide();
}

bool View_box_hexin::OnBackKey() {
  if (btClose && btClose->ActiveSelf()) ClickCloseCallback();
  return true;  // not refused yet, or opening: back waits
}

void View_box_hexin::ClickOpenCallback() {
  PlayTapSound();
  if (opened_) return;
  AdManager::AskRewardVideo(
      ADScene::rewardVideo_box_chip, [this] { BoxAdfinish(); }, this);
}

void View_box_hexin::BoxAdfinish() {
  // The video ends well after the tap, so the panel may be hidden or already opened by now; this
  // call then credits nothing.
  if (opened_ || !IsShown()) return;
  opened_ = true;
  SetShown(btClose.Get(), false);
  SetShown(btOpen.Get(), false);
  const std::optional<int32_t> id = HeXinCollection::OpenCoreBox(GameDataManager::Required());
  if (!id) {
    Hide();
    return;
  }
  StartCoroutine(Animation(*id));
}

engine::Routine View_box_hexin::Animation(int32_t p_id) {
  if (boxAnimator) boxAnimator->SetAnimation(0, kOpening, false);
  if (objBox) engine::Tween::ShakeScale(objBox->GetTransform(), kShakeSeconds, kShake);
  PlaySound("zbloading");
  co_await engine::Wait(kShakeSeconds);
  SetShown(objEffect.Get(), true);
  co_await engine::Wait(kBurstSeconds);
  PlaySound("Sound_open");
  // No co_await stands between Hide and the pop-up, so the hand-over happens in one step of the
  // coroutine.
  Hide();
  View_getWuQi::Required().Set_Chip(p_id);
}

}  // namespace game
