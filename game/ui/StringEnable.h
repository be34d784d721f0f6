// Shows one localized text in the text widget of its object.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <cstdint>

namespace engine {
class Text;
}

namespace game {

class StringEnable : public engine::Behaviour {
 public:
  int32_t id = 0;
  // The widget it writes; the text widget of its own object when not set.
  engine::Ref<engine::Text> _text;

  // Layout files give a text widget its localized text with stringId="N".
  static void RegisterLayoutAttribute();

  void UpdateString();
  void Start() override { UpdateString(); }
  // Shown again: the text is written anew.
  void OnEnable() override;

 private:
  bool shownOnce_ = false;
};

}  // namespace game
