// The templates of the thirteen enemy blocks and of the two link lines.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class EnemyTemplates {
 public:
  static constexpr std::string_view kHpLineTemplate = "Enemy/HpLineRender";
  static constexpr std::string_view kBuffLineTemplate = "Enemy/BuffLineRender";
  // World units, before the block's scale.
  static constexpr float kBodyRadius = 0.6f;
  static constexpr float kWarningRadius = 2.0f;

  // "Enemy/Enemy001" … "Enemy/Enemy013", "Enemy/HpLineRender", "Enemy/BuffLineRender".
  static void RegisterAll();
  // The hit-point label "text/Text" under a block's "p": `fontSize` canvas pixels high on a block of
  // scale 1, growing and shrinking with the block, with a dark outline that reads on every body
  // colour. The world text shrinks a long number to the label's width.
  static void AddLabel(engine::GameObject& p, float fontSize);
};

}  // namespace game
