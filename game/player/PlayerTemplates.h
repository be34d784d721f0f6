// The ship and power-up templates: "Player/PlayerWithShot", "Player/PlayerWithShot_player2" and
// "Prop/Prop001" … "Prop/PropMoney".
#pragma once

namespace game {

class PlayerTemplates {
 public:
  static void RegisterAll();
};

}  // namespace game
