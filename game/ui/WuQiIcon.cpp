// Weapon icons by type, each sprite looked up once.
#include "game/ui/WuQiIcon.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr int32_t kWeaponTypes = 10;

}  // namespace

std::string WuQiIcon::IconPath(int32_t p_type) {
  if (p_type < 0 || p_type >= kWeaponTypes) return "Image/";
  return fmt::format("Image/f{}", p_type + 1);
}

const engine::Sprite& WuQiIcon::CachedSprite(int32_t p_type) {
  const auto cached = _iconCache.find(p_type);
  if (cached != _iconCache.end()) return cached->second;
  const std::string path = IconPath(p_type);
  const engine::Sprite* const found = engine::Resources::Exists(path) ? engine::Resources::FindSprite(path) : nullptr;
  if (found == nullptr) engine::Log::Warning("weapon icon: no sprite '{}' for type {}", path, p_type);
  // A missing picture is remembered too: the icon then shows a plain image.
  return _iconCache.emplace(p_type, found != nullptr ? *found : engine::Sprite{}).first->second;
}

void WuQiIcon::SetIcon(int32_t p_type) {
  if (!_icon) _icon = GetGameObject().GetComponentInChildren<engine::UiImage>(true);
  if (!_icon) return;
  _icon->SetSprite(CachedSprite(p_type));
}

}  // namespace game
