// One level from entry to exit: progress, the end check, hits, revives, win and loss.
#pragma once

#include "engine/Behaviour.h"
#include "game/core/BigInteger.h"
#include "game/core/FreeEventListener.h"
#include "game/core/SingleInstance.h"
#include "game/data/LevelConfig.h"

namespace game {

class LevelManager : public engine::Behaviour, public SingleInstance<LevelManager> {
 public:
  FreeEventListener event_get_gold_count;
  BigInteger _get_gold_count;  // gold collected in the level

  void Awake() override;
  void OnDestroy() override;

  // The level's table row.
  const LevelConfig& levelConfig() const { return _levelConfig; }
  void SetlevelConfig(const LevelConfig& value) { _levelConfig = value; }

  // A gold coin reached the in-game gold counter.
  void AddGold(const BigInteger& p_count);

 private:
  LevelConfig _levelConfig;
};

}  // namespace game
