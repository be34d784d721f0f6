// The screens a level brings up: it listens to the level manager's events and shows or hides the
// screen manager's panels (tutorial pages, the revive offer, the way home or to the result).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <cstdint>

namespace game {

class UIMananger;

class LevelScreens : public engine::Behaviour {
 public:
  // Beside the screen manager, listening to the level manager (logged when there is none).
  static void Attach(UIMananger& ui);

 private:
  void TutorialDue(int32_t p_lv);
  void ReviveOffered(int32_t p_onReviveScreen);
  void LevelLeft(int32_t p_home);
  void ResultReady();

  engine::Ref<UIMananger> ui_;
};

}  // namespace game
