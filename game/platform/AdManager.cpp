// Rewarded videos and full-screen ads through the host.
#include "game/platform/AdManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/core/AudioManager.h"
#include "game/core/HostActivity.h"
#include "game/platform/AnalyticsManager.h"

#include <array>
#include <utility>

namespace game {

namespace {

// Indexed by the ADScene number, so the order and the count of 16 have to follow that enum:
// rewardVideo_reviveView is 6 and finds "revive", and both table occasions, 13 and 14, share
// "in001".
constexpr std::array<std::string_view, 16> kPlacements = {
    "",        "",       "offline", "level_gold", "weapon", "slime", "revive", "spin",
    "levelup", "dollar", "dollar",  "rateus",     "share",  "in001", "in001",  ""};

}  // namespace

void AdManager::Awake() {
  RegisterInstance(this);
  // Update compares the object name in each host message with this same constant.
  GetGameObject().SetName(std::string(kObjectName));
}

void AdManager::OnDestroy() { UnregisterInstance(this); }

// The host's reports arrive as messages between frames, on the main loop.
void AdManager::Update() {
  HostActivity* const host = HostActivity::Current();
  if (host == nullptr) return;
  for (const HostMessage& message : host->TakeMessages()) {
    // Both the object and the method must match; a message that fits neither report is logged and
    // dropped.
    if (message.object == kObjectName && message.method == "RewardVideoFinish") {
      RewardVideoFinish(message.arg);
    } else if (message.object == kObjectName && message.method == "RewardVideoClosed") {
      RewardVideoClosed(message.arg);
    } else {
      engine::Log::Warning("host message {}.{} has no receiver", message.object, message.method);
    }
  }
}

std::string AdManager::GetPlacementName(ADScene p_scene) {
  const int32_t index = static_cast<int32_t>(p_scene);
  // Keeps the array index in range and gives the two banners and openActive an empty name.
  if (index < 2 || index > 14) return {};
  return std::string(kPlacements[static_cast<size_t>(index)]);
}

void AdManager::ShowRewardVideo(ADScene p_scene, std::function<void()> p_callback, engine::Component* p_offer) {
  if (HostActivity::Current() == nullptr) {
    // This path leaves the stored reward, offer and scene untouched and sends no analytics event.
    if (p_callback) p_callback();  // no host, no ad: the reward is given at once
    return;
  }
  // Everything is stored before the host is asked, so its report finds the state in place. A new
  // request replaces a reward that is still waiting.
  rewardVideo_cache = p_scene;
  event_rewardVideo_finish = std::move(p_callback);
  offer_ = p_offer;
  // Remembered apart from offer_, which when empty cannot tell "no screen was named" from "the
  // screen is gone".
  offerGiven_ = p_offer != nullptr;
  isVideoing = true;
  if (CallHostActivity("CreateRewardVideo", {GetPlacementName(p_scene)})) return;
  // No video will come, so no report either.
  isVideoing = false;
  DropReward();
}

void AdManager::AskRewardVideo(ADScene p_scene, std::function<void()> p_callback, engine::Component* p_offer) {
  if (AdManager* const ads = Instance()) {
    ads->ShowRewardVideo(p_scene, std::move(p_callback), p_offer);
  } else if (p_callback) {
    p_callback();
  }
}

void AdManager::RewardVideoFinish(std::string_view /*p_null*/) {
  isVideoing = false;
  // Clock and sound are restored before the reward is looked at, so they come back even when it
  // was withdrawn.
  engine::Time::SetTimeScale(1.0f);
  AudioManager::Required().SetVolume(1.0f);
  if (!event_rewardVideo_finish) return;
  // The reward is moved out and the offer tested before DropReward clears both. Clearing before
  // the call also means a reward that asks for another video does not have its new request wiped.
  std::function<void()> reward = std::move(event_rewardVideo_finish);
  // A request without an offer counts as open; one whose offer is gone or inactive is dropped
  // unpaid.
  const bool offerOpen = !offerGiven_ || (offer_ && offer_->IsActiveAndEnabled());
  DropReward();
  if (!offerOpen) return;
  reward();
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->Event(rewardVideo_cache);
}

// The clock is left as it is: the screen that asked (the revive offer) may keep the level still.
void AdManager::RewardVideoClosed(std::string_view /*p_null*/) {
  isVideoing = false;
  AudioManager::Required().SetVolume(1.0f);
  DropReward();
}

void AdManager::WithdrawReward(const engine::Component* p_offer) {
  // Only the screen that asked can withdraw, so another one closing leaves the reward alone.
  // isVideoing stays set, as the video runs on until the host reports.
  if (offerGiven_ && offer_.Get() == p_offer) DropReward();
}

void AdManager::DropReward() {
  event_rewardVideo_finish = nullptr;
  offer_ = nullptr;
  offerGiven_ = false;
}

void AdManager::LoadInterstitial() { CallHostActivity("LoadInterstitial"); }

void AdManager::ShowInterstitial(ADScene p_scene) {
  CallHostActivity("CreateInterstitial", {GetPlacementName(p_scene)});
}

}  // namespace game
