// The start-up sequence: the engine options, then the world (WorldScene), so it sits on top of all game
// folders (game_root).
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/core/God.h"
#include "game/level/WorldScene.h"

namespace game {

void God::Awake() {
  CallHostActivity("SetSplash");
  engine::Input::SetMultiTouchEnabled(false);
  engine::Time::SetTargetFrameRate(60);
  engine::Engine::Current().SetRunInBackground(true);
  _instance = this;
  GameValues::Awake();
  const ConfigLoadResult tables = WorldScene::Start(GetGameObject());
  if (!tables.ok) {
    // The game cannot run without its tables: stop here, and let the program end with the reason.
    startupFailure_ = tables.Message();
    engine::Log::Error("{}", startupFailure_);
    engine::Engine::Current().RequestQuit();
  }
}

}  // namespace game
