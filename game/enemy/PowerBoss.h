// A boss that calls in a fan of blocks from one spot and has a power attack object (Boss01, Boss05).
#pragma once

#include "engine/Ref.h"
#include "game/enemy/BossBase.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class PowerBoss : public BossBase {
 public:
  // Children the template gives every such boss; the scene may set the fields instead.
  static constexpr std::string_view kCreateSpot = "pos_createE";
  static constexpr std::string_view kDirs = "dirs";

  // Where called-in blocks appear.
  engine::Ref<engine::GameObject> pos_createE;
  // One block per entry, moving along the entry's forward direction.
  std::vector<engine::Ref<engine::GameObject>> dirs;
  // The power attack, shown only while it strikes.
  engine::Ref<engine::GameObject> power;

  void Awake() override;
  void CreateEnemy();

 protected:
  const engine::Operation* FindOperation(std::string_view name) const override;
  void StopAttacks() override;
  void ShowPower(bool p_shown) const;

 private:
  void FindParts();
};

}  // namespace game
