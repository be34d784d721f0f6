// The second boss: marks six spots across the field, sets them on fire and calls in a block at each.
#pragma once

#include "engine/Ref.h"
#include "engine/math/Vector.h"
#include "game/enemy/BossBase.h"

#include <array>
#include <span>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class Boss02 : public BossBase {
 public:
  static constexpr int kSpots = 6;
  // How long a fire spot burns.
  static constexpr float kFireSeconds = 1.0f;
  // The template's group of fire spots, moved out to the boss's parent so that they stay where they burn.
  static constexpr std::string_view kFires = "fires";

  // The marked spots of the current attack.
  std::array<engine::Vector3, kSpots> t_posCache{};
  // The fire spots' objects, named so that the ship is hurt by touching them.
  std::array<engine::Ref<engine::GameObject>, kSpots> fires;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Warning();
  void HuoZhu();
  void CreateEnemy();
  void EndFire();

 protected:
  const engine::Operation* FindOperation(std::string_view name) const override;
  engine::Routine AI() override;
  std::string_view ComeSound() const override { return "B02_1"; }
  std::string_view DeathSound() const override { return "B02_4"; }
  void StopAttacks() override;

 private:
  void FindFires();
};

}  // namespace game
