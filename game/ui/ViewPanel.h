// A screen panel of the one scene, shown and hidden whole.
#pragma once

#include "engine/Behaviour.h"

namespace game {

class ViewPanel : public engine::Behaviour {
 public:
  void Show();
  void Hide();
  bool IsShown() const;
};

}  // namespace game
