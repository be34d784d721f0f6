// The short message pops in from small and hides itself.
#include "game/ui/View_prompt.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/data/GameStrings.h"
#include "game/data/GameDataManager.h"

namespace game {

std::span<const engine::Operation> View_prompt::Operations() const {
  static constexpr engine::Operation kOperations[] = {{"Hide", &engine::CallOperation<&ViewPanel::Hide>}};
  return kOperations;
}

void View_prompt::Awake() {
  RegisterInstance(this);
  GameDataManager& data = GameDataManager::Required();
  data.event_save_failed.AddListener(Delegate<>(this, &View_prompt::ShowSaveFailed), false);
  Hide();
  // The first save of a new player runs before the screens exist: a failure then is told now.
  if (data.SaveFailures() > 0) ShowSaveFailed();
}

void View_prompt::ShowSaveFailed() { ShowDialog(GetString(kSaveFailedText)); }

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
