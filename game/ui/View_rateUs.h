// The rate offer: open the game's page in the app store, then take 99 event points by watching a
// rewarded video.
#pragma once

#include "engine/Ref.h"
#include "game/ui/ViewPanel.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class View_rateUs : public ViewPanel {
 public:
  static constexpr float kReward = 0.99f;
  static constexpr std::string_view kStoreAddressKey = "rate_url";

  engine::Ref<engine::GameObject> btClose;
  engine::Ref<engine::GameObject> btGet;
  engine::Ref<engine::GameObject> btRate;

  // The store page: the "rate_url" setting, else the game's own page.
  static std::string StoreAddress();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ClickCloseCallback();
  bool OnBackKey() override;
  void ClickRateCallback();
  void ClickGetCallback();
  void ADfinish_GetMoney_Callback();
};

}  // namespace game
