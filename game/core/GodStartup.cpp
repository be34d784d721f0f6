// The start-up sequence. It knows every manager, so it sits on top of all game folders (game_root).
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/core/AudioManager.h"
#include "game/core/EffectManager.h"
#include "game/core/God.h"
#include "game/enemy/EnemyManager.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PropManager.h"

namespace game {

void God::Awake() {
  CallHostActivity("SetSplash");
  engine::Input::SetMultiTouchEnabled(false);
  engine::Time::SetTargetFrameRate(60);
  engine::Engine::Current().SetRunInBackground(true);
  _instance = this;
  AddManagers();
}

// Each manager registers itself inside the add; the save data therefore exists after the audio,
// effect, power-up, enemy and player managers and before the level manager.
void God::AddManagers() {
  engine::GameObject& root = GetGameObject();
  root.AddComponent<AudioManager>();
  root.AddComponent<EffectManager>();
  root.AddComponent<PropManager>();
  root.AddComponent<EnemyManager>();
  root.AddComponent<PlayerManager>();
  root.AddComponent<LevelManager>();
}

}  // namespace game
