// The short message: a line that pops in and goes again after a moment.
#pragma once

#include "engine/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "game/core/SingleInstance.h"
#include "game/ui/ViewPanel.h"

#include <span>
#include <string>

namespace engine {
class Text;
}

namespace game {

class View_prompt : public ViewPanel, public SingleInstance<View_prompt> {
 public:
  static constexpr float kShownSeconds = 1.5f;
  // "Progress cannot be saved", shown when the save data says a save failed.
  static constexpr int32_t kSaveFailedText = 480;

  engine::Ease easyType = engine::Ease::OutBounce;
  float time = 0.2f;
  engine::Vector3 size{0.1f, 0.1f, 0.1f};

  void Awake() override;
  void OnDestroy() override { UnregisterInstance(this); }
  void ShowDialog(const std::string& p_text);
  void ShowSaveFailed();

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  engine::Ref<engine::Text> _text;
};

}  // namespace game
