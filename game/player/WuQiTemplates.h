// The auxiliary weapon templates "WuQi/WuQi001" … "WuQi/WuQi010" and their bullet templates.
#pragma once

#include <string>
#include <string_view>

namespace game {

class WuQiTemplates {
 public:
  static void RegisterAll();
  // The resource path of a weapon bullet's template; its object name is the bullet's name.
  static std::string BulletTemplate(std::string_view mark, std::string_view what);
};

}  // namespace game
