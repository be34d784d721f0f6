// The core table, the bonus rules of the equipped core, and the core display on the ship.
#include "game/player/HeXin.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"

#include <algorithm>
#include <string_view>

namespace game {
namespace {

// Ids of the description texts in the string table, by core id.
constexpr std::array<int32_t, HeXinMgr::hexin_count> kTipTextIds{124, 118, 119, 120, 121, 122, 123};
// Fragment pictures by core id; cores 0 and 6 come without fragments.
constexpr std::array<std::string_view, HeXinMgr::hexin_count> kChipImages{
    "", "jinbi_piece", "zi_piece", "cheng_piece", "lv_piece", "huang_piece", ""};
// Fragments are only given for the cores up to this id.
constexpr int32_t kLastChipCore = 5;

bool ValidCore(int32_t p_id) { return p_id >= 0 && p_id < HeXinMgr::hexin_count; }

int32_t EquippedCore() { return GameDataManager::Required().gameData.HEXIN_ID(); }

bool Equipped(std::initializer_list<int32_t> p_cores) {
  return std::ranges::find(p_cores, EquippedCore()) != p_cores.end();
}

}  // namespace

int32_t HeXinMgr::GoldAdd() { return Equipped({1, 6}) ? 3 : 0; }

float HeXinMgr::RangeAdd() { return Equipped({2, 6}) ? 0.2f : 0.0f; }

int32_t HeXinMgr::ATKAdd() {
  const int32_t roll = engine::Random::Range(0, 100);
  return Equipped({3, 6}) && roll < 20 ? 50 : 0;
}

int32_t HeXinMgr::ReviveAdd() { return Equipped({4, 6}) ? 1 : 0; }

float HeXinMgr::EnemySpeedAdd() { return Equipped({4, 6}) ? 0.7f : 1.0f; }

// Read from the string table here: the root's text lookup sits above the ship's library.
std::string HeXinMgr::HeXin_tip(int32_t p_id) {
  if (!ValidCore(p_id)) return {};
  const StringConfig* row = ConfigLoadManager::stringConfig().GetData(kTipTextIds[static_cast<size_t>(p_id)]);
  if (row == nullptr) return {};
  switch (engine::Engine::Current().Language()) {
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
    case engine::SystemLanguage::ChineseTraditional:
      return row->chinese_text;
    default:
      return row->english_text;
  }
}

std::string HeXinMgr::GetChipImage(int32_t p_id) {
  return ValidCore(p_id) ? std::string(kChipImages[static_cast<size_t>(p_id)]) : std::string();
}

int32_t HeXinMgr::RandomHeXinChip() {
  const std::vector<int32_t>& owned = GameDataManager::Required().gameData.HEXIN_POOL;
  for (int32_t id = 0; id <= kLastChipCore; ++id) {
    if (std::ranges::find(owned, id) == owned.end()) return id;
  }
  return 0;
}

void HeXin::Awake() { SetHeXin(0); }

void HeXin::SetHeXin(int32_t p_index) {
  _index = p_index;
  for (size_t i = 0; i < objs.size(); ++i) {
    if (objs[i]) objs[i]->SetActive(static_cast<int32_t>(i) == p_index);
  }
  BuildAnimators();
}

// Once per set of displays: the animator in or below each core object.
void HeXin::BuildAnimators() {
  if (_animators.size() == objs.size()) return;
  _animators.clear();
  for (const engine::Ref<engine::GameObject>& obj : objs) {
    _animators.emplace_back(obj ? obj->GetComponentInChildren<engine::Animator>(true) : nullptr);
  }
}

void HeXin::ColorAnimation(bool p_enable) {
  if (_index < 0 || static_cast<size_t>(_index) >= _animators.size()) return;
  engine::Animator* animator = _animators[static_cast<size_t>(_index)].Get();
  if (animator == nullptr) return;
  animator->SetEnabled(p_enable);
  if (p_enable) return;
  // The animation tints the core; stopped, it is left in its normal colour.
  if (auto* sprite = animator->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(engine::Color::White());
}

}  // namespace game
