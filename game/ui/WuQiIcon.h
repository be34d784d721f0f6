// The picture of a weapon type, in the first image widget on its object or below it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class UiImage;
}

namespace game {

class WuQiIcon : public engine::Behaviour {
 public:
  // "Image/f1" for WuQI01 … "Image/f10" for WuQI10; "Image/" alone for any other value.
  static std::string IconPath(int32_t p_type);

  void SetIcon(int32_t p_type);

 private:
  // Kept by value: a sprite the resources forget (a test's next world) leaves no dangling entry.
  static const engine::Sprite& CachedSprite(int32_t p_type);

  engine::Ref<engine::UiImage> _icon;
  static inline std::map<int32_t, engine::Sprite> _iconCache;
};

}  // namespace game
