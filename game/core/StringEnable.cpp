// Writing a localized text into its widget.
#include "game/core/StringEnable.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/God.h"

namespace game {

void StringEnable::OnEnable() {
  if (shownOnce_) UpdateString();
}

void StringEnable::UpdateString() {
  shownOnce_ = true;
  if (!_text) _text = GetComponent<engine::Text>();
  if (!_text || God::Instance() == nullptr) return;
  _text->SetText(God::Instance()->GetString(id));
}

}  // namespace game
