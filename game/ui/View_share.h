// The share offer: share the game, then take 33 event points by watching a rewarded video. The collect
// button comes once a share sheet has opened and the game has the focus again.
#pragma once

#include "engine/Ref.h"
#include "game/ui/ViewPanel.h"

#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {

class View_share : public ViewPanel {
 public:
  static constexpr float kReward = 0.33f;
  static constexpr float kDelay = 2.0f;
  // Until the sheet has opened and the focus is back, Delay looks again this often.
  static constexpr float kRecheck = 0.25f;
  static constexpr int32_t kLinkCopiedText = 280;  // "Link copied: paste it to share"

  engine::Ref<engine::GameObject> btClose;
  engine::Ref<engine::GameObject> btShare;
  engine::Ref<engine::GameObject> btGet;

  // The share manager's word to the player when the link went to the clipboard.
  static void PromptLinkCopied();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ClickCloseCallback();
  bool OnBackKey() override;
  void ClickShareCallback();
  void ClickGetCallback();
  void ADfinish_GetMoney_Callback();
  void Delay();

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  int sheetsBefore_ = 0;  // the share manager's sheets when share was tapped
};

}  // namespace game
