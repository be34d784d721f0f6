// What one engine has registered by path: templates, sprites and clips.
#pragma once

#include "engine/Ref.h"
#include "engine/Resources.h"

#include <map>
#include <string>

namespace engine {

struct ResourceRegistry {
  std::map<std::string, Resources::Builder, std::less<>> templates;
  std::map<std::string, Sprite, std::less<>> sprites;
  std::map<std::string, AudioClip, std::less<>> clips;
  // An inactive holder that new copies are built under, so nothing in them wakes before the end.
  Ref<GameObject> workbench;
};

}  // namespace engine
