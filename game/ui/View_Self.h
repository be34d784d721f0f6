// The sell confirmation of the equipped weapon: yes sells it, no (or back) keeps it.
#pragma once

#include "engine/Ref.h"
#include "game/ui/ViewPanel.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class View_Self : public ViewPanel {
 public:
  engine::Ref<engine::GameObject> btYes;
  engine::Ref<engine::GameObject> btNo;
  engine::Ref<engine::Text> text_price;

  void Awake() override;
  // Names the price the weapon sells for.
  void OnEnable() override;
  void BtYesCallback();
  void BtNoCallback();
  // Back answers no.
  bool OnBackKey() override;
};

}  // namespace game
