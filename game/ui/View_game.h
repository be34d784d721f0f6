// The in-game screen: the level's progress bar and line, what the level has paid so far, the level
// numbers and strip, the warnings before special waves and the settings button that pauses play.
#pragma once

#include "engine/Ref.h"
#include "game/ui/ViewPanel.h"

#include <cstdint>
#include <span>

namespace engine {
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class ViewLevelTag;

class View_game : public ViewPanel {
 public:
  static constexpr int32_t kProgressText = 21;  // "Left:"
  static constexpr int32_t kWaveText = 44;      // "A big wave is coming!"
  static constexpr int32_t kBossText = 45;      // "The boss is coming!"
  static constexpr float kPromptSeconds = 3.0f;

  static View_game* Instance() { return _instance; }

  engine::Ref<engine::UiImage> prograssBar;  // share of the level's blocks still to destroy
  engine::Ref<engine::Text> text_gold_count;
  engine::Ref<engine::Text> text_enemy_count;  // the progress line
  engine::Ref<engine::Text> text_box_count;
  engine::Ref<engine::Text> text_money_count;
  // Each text's parent is its badge.
  engine::Ref<engine::Text> text_level_current;
  engine::Ref<engine::Text> text_level_last;
  engine::Ref<engine::Text> text_level_next;
  engine::Ref<ViewLevelTag> levelTag;
  engine::Ref<engine::GameObject> boxTag;  // on the level whose win gives a three-star box
  engine::Ref<engine::GameObject> bossWarning;
  // Each text's parent is its prompt's panel.
  engine::Ref<engine::Text> text_prompt_boss;
  engine::Ref<engine::Text> text_prompt_wave;
  engine::Ref<engine::GameObject> objPrompt_smallBoss;
  engine::Ref<engine::GameObject> objprompt_gold;
  engine::Ref<engine::GameObject> bt_set;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // The warning of the last wave, by the level's type; with p_isboss the boss text.
  void ShowPrompt(bool p_isboss);
  void HidePrompt();

  void Event_gold_callback();
  void Event_box_callback();
  void Event_money_callback();
  void event_enemy_callback();
  void Event_last_wave_callback(int32_t p_isboss);
  void Click_Set_Callback();
  // Back pauses the level on the settings panel, as the pause button does.
  bool OnBackKey() override;

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  void BindWidgets();
  void SubscribeToLevel();
  void FitBossWarning();
  void ShowMoney(float p_money);
  void ShowLevel(int32_t p_level);
  void ShowLevelNumbers(int32_t p_level);
  void PlaceBoxTag(int32_t p_level);

  static inline View_game* _instance = nullptr;
  int32_t shownLevel_ = 0;  // the level the strip and the badge show
};

}  // namespace game
