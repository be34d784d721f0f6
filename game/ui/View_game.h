// The in-game screen as far as the level flow drives it: the wave and boss warnings, the buff bars.
#pragma once

#include "game/player/PropType.h"
#include "game/ui/ViewPanel.h"

#include <cstdint>
#include <vector>

namespace game {

class View_game : public ViewPanel {
 public:
  static View_game* Instance() { return _instance; }

  void Awake() override;
  void OnDestroy() override;
  // The warning of the last wave; with p_isboss the boss warning.
  void ShowPrompt(bool p_isboss);
  // The HUD bar of a power-up restarts full.
  void AddBuff(PropType p_type);
  int32_t promptCount() const { return promptCount_; }
  bool lastPromptBoss() const { return lastPromptBoss_; }
  int32_t buffCount() const { return buffCount_; }
  PropType lastBuff() const { return lastBuff_; }

 private:
  static inline View_game* _instance = nullptr;
  int32_t promptCount_ = 0;
  bool lastPromptBoss_ = false;
  int32_t buffCount_ = 0;
  PropType lastBuff_ = PropType::HuoLi_QiangHua;
};

}  // namespace game
