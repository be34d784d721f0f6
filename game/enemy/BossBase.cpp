// The bosses' shared life: asleep in the scene, awake on the boss event, dying, recycled.
#include "game/enemy/BossBase.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/NavAgent.h"
#include "engine/platform/Random.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/core/AudioManager.h"
#include "game/core/Delegate.h"
#include "game/core/EffectManager.h"
#include "game/enemy/EnemyManager.h"
#include "game/level/LevelManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

#include <array>

namespace game {
namespace {

constexpr float kWalkSpeed = 1.0f;
// Ten explosions 0.2 seconds apart make Bomb last about 2 seconds, each within 2 units of the boss
// along x and z.
constexpr int kBombs = 10;
constexpr float kBombEvery = 0.2f;
constexpr float kBombSpread = 2.0f;

struct AnimationRow {
  std::string_view name;
  bool loop;
};

// By BOSSANIMATION value.
constexpr std::array<AnimationRow, 6> kAnimations = {{
    {"wait", true},
    {"boss comeing", false},
    {"Standby", true},
    {"die", false},
    {"Normal Atk", true},
    {"power Atk", true},
}};

}  // namespace

// A block's operations and the boss's own.
const engine::Operation* BossBase::FindOperation(std::string_view name) const {
  // Recycle has to be listed here because Death schedules it by name.
  static constexpr engine::Operation kOwn[] = {{"Recycle", &engine::CallOperation<&BossBase::Recycle>}};
  const engine::Operation* const own = FindIn(kOwn, name);
  return own != nullptr ? own : Enemy::FindOperation(name);
}

void BossBase::Awake() {
  Enemy::Awake();
  // A skeleton already assigned is kept; the search runs just when there is none.
  if (!skeletonAnimation) skeletonAnimation = GetGameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (!skeletonAnimation) {
    engine::Log::Warning("boss '{}' has no skeleton: it plays no animation", GetGameObject().Name());
  }
  LevelManager::Required().event_boss_come.AddListener(Delegate<>(this, &BossBase::OnBossCome), false);
}

void BossBase::OnDestroy() {
  // The scene's teardown may have taken the level manager first.
  if (LevelManager* level = LevelManager::Instance()) {
    // The delegate must name the same object and method as the one added in Awake to match it.
    level->event_boss_come.RemoveListener(Delegate<>(this, &BossBase::OnBossCome));
  }
}

// Asleep: no contacts, standing still, not yet among the blocks in play.
void BossBase::Start() {
  Set(EnemyType::Boss, 1, StartHp(), engine::Vector3::Zero(), kLayer, nullptr);
  ShowBody(false);
  if (engine::NavAgent* agent = mAgent.Get()) {
    agent->SetSpeed(kWalkSpeed);
    // WalkToTarget does nothing while the agent is disabled, so the boss stands still until
    // Activate enables it.
    agent->SetEnabled(false);
  }
  StopAttacks();
  AnimationPlay(BOSSANIMATION::Init);
}

// Hidden (recycled or cleared with the level): out of play, nothing it scheduled may act any more.
void BossBase::OnDisable() {
  Enemy::OnDisable();
  aiActive = false;
  ai_ = 0;  // its routines end with the hiding
  target = nullptr;
  CancelInvoke("Recycle");
  // The override cancels what the particular boss has scheduled; Recycle belongs to this class and
  // is cancelled separately above.
  StopAttacks();
}

BigInteger BossBase::StartHp() const {
  const std::string text = LevelManager::Required().levelConfig().blood_total;
  // The boss gets three times the level's figure: a blood_total of \"1000\" gives 3000 hit points.
  // Text that does not parse is treated like \"1\".
  if (const auto total = BigInteger::Parse(text)) return *total * 3;
  engine::Log::Warning("boss '{}': the level's blood_total '{}' is no number; it starts with 3 hit points",
                       GetGameObject().Name(), text);
  return BigInteger(3);
}

void BossBase::ShowBody(bool p_shown) {
  if (engine::GameObject* body = _bodyCollider.Get()) body->SetActive(p_shown);
}

void BossBase::OnBossCome() { Activate(); }

void BossBase::Activate() {
  // Ignores the event when hidden, already awake or out of hit points. Without the aiActive test,
  // a second event would add the boss to the enemies and the level's count twice and start a
  // second attack routine.
  if (!GetGameObject().ActiveInHierarchy() || aiActive || _hp <= 0) return;
  // Set before AI() starts, because the attack routines give up when they find it false.
  aiActive = true;
  StopAttacks();
  engine::Log::Info("接收激活");
  EnemyManager::Required().AddEnemy(this);
  // It now leaves play like any block, so the level expects its removal too.
  LevelManager::Required().AddEnemyTotalCount(1);
  AnimationPlay(BOSSANIMATION::Come);
  if (!ComeSound().empty()) PlaySound(ComeSound());
  ShowBody(true);
  if (engine::NavAgent* agent = mAgent.Get()) agent->SetEnabled(true);
  // The handle is kept so that Death can stop the attack cycle; 0 stands for none.
  ai_ = StartCoroutine(AI());
}

void BossBase::AnimationPlay(BOSSANIMATION p_animation) {
  const auto index = static_cast<size_t>(p_animation);
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  // The enum value is the index into kAnimations, so the two must keep the same order. A value
  // past the table, or a boss without a skeleton, plays nothing.
  if (skeleton == nullptr || index >= kAnimations.size()) return;
  skeleton->SetAnimation(0, kAnimations[index].name, kAnimations[index].loop);
}

// A dying boss stops walking; the fifth boss keeps a target it never walks to, so clearing it changes
// nothing there.
void BossBase::Death() {
  target = nullptr;
  aiActive = false;
  AnimationPlay(BOSSANIMATION::Die);
  // Runs apart from the attack routine, so stopping ai_ below does not end the explosions.
  StartCoroutine(Bomb());
  // The object stays in the scene for this delay, which leaves time for the death animation and
  // the explosions; hiding it at once would end its routines.
  Invoke("Recycle", kRecycleDelay);
  PlaySound(DeathSound());
  StopAttacks();
  // With the body hidden, the dying boss makes no more contacts.
  ShowBody(false);
  if (ai_ != 0) StopCoroutine(ai_);
  ai_ = 0;
  engine::Log::Info("关闭");
}

engine::Routine BossBase::AttackOpening(float p_firstWait) {
  co_await engine::Wait(p_firstWait);
  AnimationPlay(BOSSANIMATION::Wait);
  co_await engine::Wait(2.0f);
  // From here WalkToTarget has a goal, so a boss that uses it walks for 4 seconds before its first
  // attack. With a first wait of 3 seconds, that attack comes after 3 + 2 + 4 = 9 seconds.
  target = ShipObject();
  // Leaves this routine alone; the AI() that awaits it goes on and must test aiActive itself.
  if (!aiActive) co_return;
  co_await engine::Wait(4.0f);
}

engine::Routine BossBase::Bomb() {
  for (int i = 0; i < kBombs; ++i) {
    const engine::Vector3 offset{engine::Random::Range(-kBombSpread, kBombSpread), 0.0f,
                                 engine::Random::Range(-kBombSpread, kBombSpread)};
    PlayEffect("bomb", GetTransform().Position() + offset);
    co_await engine::Wait(kBombEvery);
  }
}

void BossBase::Recycle() {
  // Recycle may also be reached other than by its timer, so a pending call is dropped to keep it
  // from running again later.
  CancelInvoke("Recycle");
  // An object already switched off has left play, so it is not handed back a second time.
  if (!GetGameObject().ActiveSelf()) return;
  aiActive = false;
  StopAttacks();
  EnemyManager::Required().Recycle(this);
}

// Used by scheduled steps such as those of Boss02: they need the boss awake and the level running
// at the moment they fire, not when they were scheduled.
bool BossBase::Acting() const { return aiActive && LevelManager::Required().leveling; }

// Like every block, it stops while the level does not run.
void BossBase::WalkToTarget() {
  const engine::GameObject* goal = target.Get();
  engine::NavAgent* agent = mAgent.Get();
  // Any of these can be missing in normal play: the target is null before the opening has picked
  // the ship and again after death.
  if (goal == nullptr || agent == nullptr || !agent->Enabled() || !LevelManager::Required().leveling) return;
  // Set anew on each call, so the boss follows a moving ship.
  agent->SetDestination(goal->GetTransform().Position());
}

void BossBase::CallIn(engine::Vector3 p_pos, const engine::Vector3* p_dir) const {
  LevelManager& level = LevelManager::Required();
  const EnemyManager& enemies = EnemyManager::Required();
  if (level._enemyTypePool.empty()) {
    engine::Log::Warning("boss '{}': the level has no enemy types; no block called in", GetGameObject().Name());
    return;
  }
  // The count is compared before and after to learn whether a block really appeared. Raising the
  // level's total without one would make it expect a removal that does not come.
  const int32_t before = enemies.activeEnemyCount();
  if (p_dir != nullptr) {
    level.CreateEnemy(p_pos, *p_dir);
  } else {
    // With no direction given, the choice is left to the level's shorter overload.
    level.CreateEnemy(p_pos);
  }
  if (enemies.activeEnemyCount() > before) level.AddEnemyTotalCount(1);
}

engine::GameObject* BossBase::ShipObject() {
  Player* ship = PlayerManager::Required().player.Get();
  // Without a ship the target stays null, and WalkToTarget leaves the boss where it is.
  return ship != nullptr ? &ship->GetGameObject() : nullptr;
}

void BossBase::PlaySound(std::string_view p_name) { AudioManager::Required().Play(p_name, 1.0f); }

void BossBase::PlayEffect(std::string_view p_name, engine::Vector3 p_pos) {
  EffectManager::Required().Play(p_name, p_pos, false);
}

}  // namespace game
