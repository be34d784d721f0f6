// The short message pops in from small and hides itself.
#include "game/ui/View_prompt.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

std::span<const engine::Operation> View_prompt::Operations() const {
  static constexpr engine::Operation kOperations[] = {{"Hide", &engine::CallOperation<&ViewPanel::Hide>}};
  return kOperations;
}

void View_prompt::Awake() {
  RegisterInstance(this);
  Hide();
}

void View_prompt::ShowDialog(const std::string& p_text) {
  if (!_text) _text = GetGameObject().GetComponentInChildren<engine::Text>(true);
  if (_text) _text->SetText(p_text);
  Show();
  engine::Transform& self = GetTransform();
  engine::Tween::Kill(self);
  self.SetLocalScale(size);
  engine::Tween::Scale(self, engine::Vector3::One(), time).SetEase(easyType);
  // A second message keeps its full time on screen.
  CancelInvoke("Hide");
  Invoke("Hide", kShownSeconds);
}

}  // namespace game
