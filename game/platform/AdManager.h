// The game's one way to ads: it asks the host for rewarded videos and full-screen ads by placement
// name, keeps the reward of the video on screen until the host reports it earned, then pays it and
// tells analytics. The host reports a video closed without its reward too.
#pragma once

#include "engine/Ref.h"
#include "game/core/BehaviourBase.h"
#include "game/core/SingleInstance.h"
#include "game/platform/ADScene.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace game {

class AdManager : public BehaviourBase, public SingleInstance<AdManager> {
 public:
  // The host reports to the scene object of this name.
  static constexpr std::string_view kObjectName = "AdManager";

  std::function<void()> event_rewardVideo_finish;
  ADScene rewardVideo_cache = ADScene::banner_mainView;
  // A rewarded video is on screen: from the request to the host's report, finished or closed.
  bool isVideoing = false;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static std::string GetPlacementName(ADScene p_scene);
  // The reward runs only if the player earns it, and only while `p_offer` (the screen that asked)
  // is still shown: a late report never pays on another screen.
  void ShowRewardVideo(ADScene p_scene, std::function<void()> p_callback, engine::Component* p_offer = nullptr);
  // What the screens call: through the ad manager, or, in a scene without one, the reward at once
  // (as without a host).
  static void AskRewardVideo(ADScene p_scene, std::function<void()> p_callback, engine::Component* p_offer);
  void RewardVideoFinish(std::string_view p_null);
  // The host's report of a video closed early or not shown: no reward.
  void RewardVideoClosed(std::string_view p_null);
  // The screen that asked is closing: its reward will not be paid.
  void WithdrawReward(const engine::Component* p_offer);
  void LoadInterstitial();
  void ShowInterstitial(ADScene p_scene);
  // Banners are not shown on any platform the game runs on.
  void LoadBanner(ADScene /*p_scene*/) {}
  void DestroyBanner(ADScene /*p_scene*/) {}

 private:
  void DropReward();

  engine::Ref<engine::Component> offer_;
  bool offerGiven_ = false;
};

}  // namespace game
