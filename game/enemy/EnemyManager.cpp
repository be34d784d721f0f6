// Building, pooling and counting enemy blocks, and the pools of their link lines.
#include "game/enemy/EnemyManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/physics/NavAgent.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyBuffLine.h"
#include "game/enemy/EnemyHpLine.h"
#include "game/enemy/EnemyTemplates.h"
#include "game/level/LevelManager.h"
#include "game/level/Path_Camera.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {
namespace {

// Takes blocks and link lines from pools, or builds them from templates when a pool has none, and
// lists the blocks in play in _enemysCache. Create places, shows and starts a block; Recycle pools
// it, counts the departure and asks the level to check for its end once the list empties.
// ClearAllEnemy pools without counting. The object's name ties this together: it is the template,
// the pool's key and the test for whether a block can be reused.
constexpr std::array<std::string_view, 13> kTemplateNames = {
    "Enemy001", "Enemy002", "Enemy003", "Enemy004", "Enemy005", "Enemy006", "Enemy007",
    "Enemy008", "Enemy009", "Enemy010", "Enemy011", "Enemy012", "Enemy013",
};
// By template, the most blocks found in play at once (the pool's size) over the 400 table levels:
// three soaks of 500 levels from a strong save (seeds 1 to 3) and campaigns from a new save, the
// largest for each template.
constexpr std::array<size_t, 13> kReservedBlocks = {29, 20, 14, 16, 23, 19, 24, 37, 19, 21, 30, 55, 29};

// Link lines of each kind built with the blocks: above the most drawn at once in the benchmark's crowd of
// 400 blocks (23 heal lines, 16 hit-point lines).
constexpr size_t kReservedLinks = 48;

template <typename Link>
Link* BuildLink(std::string_view templatePath) {
  engine::GameObject* object = engine::Resources::Instantiate(templatePath);
  if (object == nullptr) {
    engine::Log::Error("link template '{}' is missing; no link drawn", templatePath);
    return nullptr;
  }
  return object->AddComponent<Link>();
}

// A link from its pool, shown again, or a new one from its template.
template <typename Link>
Link* TakeOrBuildLink(LinkPool<Link>& pool, std::string_view templatePath) {
  if (Link* const link = pool.Take()) {
    link->GetGameObject().SetActive(true);
    return link;
  }
  return BuildLink<Link>(templatePath);
}

template <typename Link>
void ReserveLinks(LinkPool<Link>& pool, std::string_view templatePath) {
  for (size_t i = 0; i < kReservedLinks; ++i) {
    Link* const link = BuildLink<Link>(templatePath);
    // A missing template ends the loop at once; otherwise the same error would be logged 48 times.
    if (link == nullptr) return;
    link->Prepare();
    link->GetGameObject().SetActive(false);
    pool.Put(link);
  }
}

}  // namespace

void EnemyManager::Awake() { RegisterInstance(this); }

void EnemyManager::OnDestroy() { UnregisterInstance(this); }

std::string_view EnemyManager::TemplateName(EnemyType p_type) {
  // Type 1 maps to index 0 and type 13 to index 12; anything else gives an empty name, which
  // Create refuses.
  const int32_t index = static_cast<int32_t>(p_type) - 1;
  if (index < 0 || index >= static_cast<int32_t>(kTemplateNames.size())) return {};
  return kTemplateNames[static_cast<size_t>(index)];
}

Enemy* EnemyManager::Create(EnemyType p_type, engine::Vector3 p_pos, int32_t p_bigLv, const BigInteger& p_hp,
                            engine::Vector3 p_direction, const std::vector<engine::Vector3>* p_path) {
  const std::string_view name = TemplateName(p_type);
  if (name.empty()) {
    engine::Log::Error("no enemy block of type {}: only types 1 to 13 have templates", static_cast<int32_t>(p_type));
    return nullptr;
  }
  Enemy* enemy = _enemyPool.TakeFirst(name);
  if (enemy != nullptr) {
    // Moved while still hidden, so that the block does not come back to life at its old place.
    Teleport(enemy->GetGameObject(), p_pos);
    enemy->GetGameObject().SetActive(true);
  } else {
    enemy = Build(name, p_pos);
    if (enemy == nullptr) return nullptr;
  }
  // A block's drawing order is fixed in its first life; a reserved block has not had one yet.
  const bool firstLife = !enemy->Inited();
  enemy->Set(p_type, p_bigLv, p_hp, p_direction, _orderInLayer, p_path);
  // Each first life uses up three orders: a block set at 30 leaves 33 for the next new one. A
  // reused block does not advance the counter.
  if (firstLife) _orderInLayer += 3;  // body, ornament, label
  _enemysCache.emplace_back(enemy);
  return enemy;
}

Enemy* EnemyManager::Build(std::string_view p_name, engine::Vector3 p_pos) {
  engine::GameObject* object = engine::Resources::Instantiate(std::string(_enemyPath) + std::string(p_name));
  if (object == nullptr) {
    engine::Log::Error("enemy template '{}{}' is missing; no block created", _enemyPath, p_name);
    return nullptr;
  }
  // Pool and IsOutOfPlay look a block up by this name, so renaming it later would cut it off from
  // its pool.
  object->SetName(std::string(p_name));
  Teleport(*object, p_pos);
  Enemy* const enemy = object->AddComponent<Enemy>();
  enemy->PrepareFirstLife();
  // Only the template name is known here, so the healer is recognised by it.
  if (p_name == TemplateName(EnemyType::Enemy02)) enemy->ReserveHealReach();
  return enemy;
}

// With the agent off, so that it does not walk there.
void EnemyManager::Teleport(engine::GameObject& p_object, engine::Vector3 p_pos) {
  engine::NavAgent* agent = p_object.GetComponent<engine::NavAgent>();
  if (agent != nullptr) agent->SetEnabled(false);
  p_object.GetTransform().SetPosition(p_pos);
  if (agent != nullptr) agent->SetEnabled(true);
}

void EnemyManager::Recycle(Enemy* p_enemy) {
  // A block already out of play is ignored, so recycling it twice counts one departure.
  if (p_enemy == nullptr || IsOutOfPlay(*p_enemy)) return;
  Pool(*p_enemy);
  // Counted before the end check below, so that the level sees the final number. A block missing
  // from the list is still counted but does not prompt that check.
  CountDeparture();
  const auto found = std::find(_enemysCache.begin(), _enemysCache.end(), p_enemy);
  if (found == _enemysCache.end()) return;
  _enemysCache.erase(found);
  if (_enemysCache.empty()) LevelManager::Required().CheckAllEnemyDeath();
}

void EnemyManager::ClearAllEnemy() {
  // Clearing is not killing: no departure is counted and no end check is asked for. Entries whose
  // block is gone are simply dropped.
  while (!_enemysCache.empty()) {
    Enemy* const last = _enemysCache.back().Get();
    _enemysCache.pop_back();
    if (last != nullptr && !IsOutOfPlay(*last)) Pool(*last);
  }
}

void EnemyManager::AddEnemy(Enemy* p_enemy) {
  // A second entry would outlast the single erase in Recycle, and the list would then not empty
  // when the block leaves.
  if (p_enemy == nullptr || std::find(_enemysCache.begin(), _enemysCache.end(), p_enemy) != _enemysCache.end()) return;
  _enemysCache.emplace_back(p_enemy);
}

void EnemyManager::Pool(Enemy& p_enemy) {
  const PlayerManager& players = PlayerManager::Required();
  // Both ships must drop the block first, or its slowing and their record of it would carry over
  // into its next life. The second ship may be absent.
  for (Player* ship : {players.player.Get(), players.player_2.Get()}) {
    if (ship == nullptr) continue;
    ship->RemoveSpeedLimit(&p_enemy);
    ship->ForgetEnemy(&p_enemy);
  }
  // Done before the block is hidden, so that the blocks it holds are not hidden along with it.
  p_enemy.ReleaseCaptured();
  engine::Tween::Kill(p_enemy.GetTransform());
  // Only blocks named after a template are detached and pooled; others keep their parent and are
  // just hidden.
  const bool reusable = IsTemplateName(p_enemy.GetGameObject().Name());
  if (reusable) p_enemy.GetTransform().SetParent(nullptr, true);
  p_enemy.SetCaptured(false);
  p_enemy.GetGameObject().SetActive(false);
  if (reusable) _enemyPool.Of(p_enemy.GetGameObject().Name()).push_back(&p_enemy);
}

void EnemyManager::ReserveBlocks() {
  if (_reserved) return;
  _reserved = true;
  ReserveLinks(_hpLinePool, EnemyTemplates::kHpLineTemplate);
  ReserveLinks(_buffLinePool, EnemyTemplates::kBuffLineTemplate);
  for (size_t i = 0; i < kTemplateNames.size(); ++i) {
    PoolByName<Enemy>::List& list = _enemyPool.Of(kTemplateNames[i]);
    // Tops the list up instead of adding a full set: with 5 blocks already pooled and 29 wanted,
    // 24 are built.
    while (list.size() < kReservedBlocks[i]) {
      Enemy* const enemy = Build(kTemplateNames[i], engine::Vector3::Zero());
      // A missing template stops the whole reservation; blocks not reserved are built by Create
      // when needed.
      if (enemy == nullptr) return;
      enemy->GetGameObject().SetActive(false);
      list.push_back(enemy);
    }
  }
}

bool EnemyManager::IsOutOfPlay(const Enemy& p_enemy) const {
  const std::string& name = p_enemy.GetGameObject().Name();
  // A block without a template name has no pool, so being switched off is what marks it as gone. A
  // template block is judged by its pool list alone: hidden but not pooled, it still counts as in
  // play.
  if (!IsTemplateName(name)) return !p_enemy.GetGameObject().ActiveSelf();
  const PoolByName<Enemy>::List* list = _enemyPool.Find(name);
  return list != nullptr && std::find(list->begin(), list->end(), &p_enemy) != list->end();
}

bool EnemyManager::IsTemplateName(std::string_view p_name) {
  return std::find(kTemplateNames.begin(), kTemplateNames.end(), p_name) != kTemplateNames.end();
}

// Every departure counts as a kill for the level's progress and the camera's next stop.
void EnemyManager::CountDeparture() {
  LevelManager& level = LevelManager::Required();
  level.Setenemy_count_death(level.enemy_count_death() + 1);
  // The camera path belongs to the level's scene: none between levels.
  Path_Camera* camera = Path_Camera::Instance();
  // Tested for equality, as the count rises by one at a time: with a stop at 12, the twelfth
  // departure moves the camera and the thirteenth does not repeat it.
  if (camera != nullptr && level.enemy_count_death() == camera->enemyCount_nextCamera) camera->Next(false);
}

engine::Vector3 EnemyManager::GetRandomDirection(bool p_down) {
  // An even draw for the side: below 25 gives negative x, the rest positive. Keeping x at least
  // 0.3 and z at least 0.5 from zero avoids headings straight along an axis. The result is not
  // normalised; its length runs from about 0.58 to 1.41.
  const float a = engine::Random::Range(0.0f, 50.0f);
  const float x = a < 25.0f ? engine::Random::Range(-1.0f, -0.3f) : engine::Random::Range(0.3f, 1.0f);
  const float z = p_down ? engine::Random::Range(-1.0f, -0.5f) : engine::Random::Range(0.5f, 1.0f);
  return {x, 0.0f, z};
}

EnemyHpLine* EnemyManager::CreateHpLine(engine::Transform& p_pointA, engine::Transform& p_pointB, float p_distance) {
  EnemyHpLine* line = TakeOrBuildLink(_hpLinePool, EnemyTemplates::kHpLineTemplate);
  // The line stays idle until Set gives it its ends, since EnemyLink's Update returns early
  // without a first one.
  if (line != nullptr) line->Set(p_pointA, p_pointB, p_distance);
  return line;
}

EnemyBuffLine* EnemyManager::CreateBuffLine(engine::Transform& p_pointA, engine::Transform& p_pointB,
                                            float p_distance) {
  EnemyBuffLine* line = TakeOrBuildLink(_buffLinePool, EnemyTemplates::kBuffLineTemplate);
  if (line != nullptr) line->Set(p_pointA, p_pointB, p_distance);
  return line;
}

// Reached through EnemyLink::Recycle, which has already dropped the ends and hidden the line;
// calling this directly would pool a line that is still drawn.
void EnemyManager::RecycleHpLine(EnemyHpLine* p_hpLine) { _hpLinePool.Put(p_hpLine); }

void EnemyManager::RecycleBuffLine(EnemyBuffLine* p_buffLine) { _buffLinePool.Put(p_buffLine); }

}  // namespace game
