// Assembles the game's scene: the root first, then what the screens' scene puts around it.
#include "game/core/GameScene.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/core/God.h"
#include "game/ui/ScreenScene.h"

#include <fmt/format.h>

#include <string>

namespace game {

void GameScene::RegisterResources() { ScreenScene::RegisterResources(); }

God& GameScene::Build() {
  God& god = *engine::Engine::Current().GetScene().CreateObject("God").AddComponent<God>();
  if (!god.StartupFailure().empty()) return god;
  const std::string broken = ScreenScene::Build();
  if (!broken.empty()) god.FailStartup(fmt::format("the screen layout {} cannot be built (see the log)", broken));
  return god;
}

}  // namespace game
