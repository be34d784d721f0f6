// What the three bosses share: a block of type Boss that stands in its level's scene asleep, wakes on
// the level's boss event, runs its attack cycle and dies with a burst of explosions.
#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "game/enemy/Enemy.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

enum class BOSSANIMATION : int32_t { Init = 0, Come = 1, Wait = 2, Die = 3, NormalAtk = 4, PowerAtk = 5 };

class BossBase : public Enemy {
 public:
  // Sorting order of the boss's body sprites.
  static constexpr int32_t kLayer = 200;
  static constexpr float kRecycleDelay = 2.0f;

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  // True while the attack cycle may act.
  bool aiActive = false;
  // What the boss walks to, or null.
  engine::Ref<engine::GameObject> target;

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Death() override;
  // Wakes the boss: only an active, living boss that is still asleep.
  virtual void Activate();
  void AnimationPlay(BOSSANIMATION p_animation);
  engine::Routine Bomb();
  // Out of play through the enemy pool; a boss already out of play is left alone.
  void Recycle();

  // Awake and the level running: the attack steps act only then.
  bool Acting() const;

 protected:
  const engine::Operation* FindOperation(std::string_view name) const override;

  virtual engine::Routine AI() = 0;
  // How every attack cycle opens, awaited in the cycle's turn: after p_firstWait the boss stands by,
  // takes the ship as its target two seconds later and, still awake, waits four more seconds.
  engine::Routine AttackOpening(float p_firstWait);
  // "" for none.
  virtual std::string_view ComeSound() const = 0;
  virtual std::string_view DeathSound() const = 0;
  // Cancels the pending attack steps and puts away whatever an attack shows.
  virtual void StopAttacks() {}

  // The per-frame step of the bosses that walk to their target.
  void WalkToTarget();
  // One block of the level's types called in at `p_pos`, counted into the level's expected removals;
  // without a direction it draws one.
  void CallIn(engine::Vector3 p_pos, const engine::Vector3* p_dir) const;
  // The player's own ship, or null.
  static engine::GameObject* ShipObject();
  static void PlaySound(std::string_view p_name);
  static void PlayEffect(std::string_view p_name, engine::Vector3 p_pos);

 private:
  void OnBossCome();
  BigInteger StartHp() const;
  void ShowBody(bool p_shown);

  engine::RoutineId ai_ = 0;
};

}  // namespace game
