// The templates of the thirteen enemy blocks and of the two link lines.
#pragma once

#include <string_view>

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
};

}  // namespace game
