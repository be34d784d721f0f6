// The start-up sequence. It knows every manager, so it sits on top of all game folders (game_root).
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/core/AudioManager.h"
#include "game/core/EffectManager.h"
#include "game/core/God.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/enemy/EnemyManager.h"
#include "game/level/EnemyDeathRewards.h"
#include "game/level/LevelManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/player/PropManager.h"

namespace game {

void God::Awake() {
  CallHostActivity("SetSplash");
  engine::Input::SetMultiTouchEnabled(false);
  engine::Time::SetTargetFrameRate(60);
  engine::Engine::Current().SetRunInBackground(true);
  _instance = this;
  GameValues::Awake();
  AddManagers();
  const ConfigLoadResult tables = ConfigLoadManager::LoadLocalConfig();
  if (!tables.ok) {
    // The game cannot run without its tables: stop here, and let the program end with the reason.
    startupFailure_ = tables.Message();
    engine::Log::Error("{}", startupFailure_);
    engine::Engine::Current().RequestQuit();
    return;
  }
  AudioManager::Required().PlayBG("bgmusic");
  BuildShip();
}

// The player's ship stands on the main screen with its equipped weapon from the start.
void God::BuildShip() {
  PlayerManager& players = PlayerManager::Required();
  Player* const ship = players.Create(PlayerType::Player1, PlayerUIAnimation::POSITION_PLAYER_Normal);
  if (ship == nullptr) {
    engine::Log::Error("the ship template \"{}{}\" is missing", PlayerManager::_playerPath,
                       PlayerManager::TemplateName(PlayerType::Player1));
    return;
  }
  players.RefreshWuQi();
  if (ship->uiAnimation) ship->uiAnimation->SetAnimation(PlayerUIAnimationType::normal);
}

// Each manager registers itself inside the add; the save data therefore exists after the audio,
// effect, power-up, enemy and player managers and before the level manager. The death rewards, which
// listen to the enemy manager, come just before the level manager.
void God::AddManagers() {
  engine::GameObject& root = GetGameObject();
  root.AddComponent<AudioManager>();
  root.AddComponent<EffectManager>();
  root.AddComponent<PropManager>();
  root.AddComponent<EnemyManager>();
  root.AddComponent<PlayerManager>();
  root.AddComponent<GameDataManager>();
  root.AddComponent<EnemyDeathRewards>();
  root.AddComponent<LevelManager>();
}

}  // namespace game
