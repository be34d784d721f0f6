// The three bosses' templates, placed by the boss levels' scenes.
#pragma once

#include <string_view>

namespace game {

class BossTemplates {
 public:
  static constexpr std::string_view kBoss01 = "LevelPrefab/Boss01";
  static constexpr std::string_view kBoss02 = "LevelPrefab/Boss02";
  static constexpr std::string_view kBoss05 = "LevelPrefab/Boss05";
  // World units.
  static constexpr float kBodyRadius = 1.6f;

  static void RegisterAll();
};

}  // namespace game
